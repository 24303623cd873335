#!/usr/bin/env bash
# The desktop files, checked as the desktop's own tools read them.
# Usage: desktop_test.sh entry DESKTOP_FILE
#        desktop_test.sh metainfo METAINFO_FILE VERSION DATE
#        desktop_test.sh icons ICON_DIR SIZE...
#        desktop_test.sh installed BUILD_DIR DATA_FILE SIZE...
set -euo pipefail

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Width and height from a PNG's header chunk, which follows the 8-byte signature.
png_size() {
    local bytes
    read -ra bytes <<<"$(od -An -v -tu1 -N24 "$1" | tr '\n' ' ')"
    [[ "${bytes[*]:0:8}" == "137 80 78 71 13 10 26 10" && "${bytes[*]:12:4}" == "73 72 68 82" ]] ||
        fail "$1 is not a PNG"
    local width=$(((bytes[16] << 24) | (bytes[17] << 16) | (bytes[18] << 8) | bytes[19]))
    local height=$(((bytes[20] << 24) | (bytes[21] << 16) | (bytes[22] << 8) | bytes[23]))
    echo "${width}x${height}"
}

check_entry() {
    local report
    report=$(desktop-file-validate "$1" 2>&1) || fail "desktop-file-validate rejects $1: $report"
    [[ -z "$report" ]] || fail "desktop-file-validate has remarks on $1: $report"
    echo "desktop-file-validate accepts $1 without remarks"
}

# appstreamcli fails on errors and warnings; infos are shown but pass.
check_metainfo() {
    local file=$1 version=$2 date=$3
    appstreamcli validate --no-net "$file" || fail "appstreamcli rejects $file"
    grep -qF "<release version=\"$version\" date=\"$date\"/>" "$file" ||
        fail "$file does not give the release $version of $date"
    grep -q '@[A-Z_]*@' "$file" && fail "$file keeps an unconfigured placeholder"
    echo "appstreamcli accepts $file, release $version of $date"
}

check_icons() {
    local dir=$1 size png actual
    shift
    for size in "$@"; do
        png="$dir/hicolor/${size}x${size}/apps/org.chromat.Chromat.png"
        [[ -f "$png" ]] || fail "no $png"
        actual=$(png_size "$png")
        [[ "$actual" == "${size}x${size}" ]] || fail "$png is $actual, not ${size}x${size}"
    done
    echo "the icon is there in $*"
}

# Installs into a private prefix and asks the desktop's own tools, over that prefix only, what
# a LODESTAR.DAT is and which program opens it.
check_installed() {
    local build=$1 data=$2 share file size name type handlers
    shift 2
    root=$(mktemp -d)
    trap 'rm -rf "$root"' EXIT
    cmake --install "$build" --prefix "$root/usr" >/dev/null
    share="$root/usr/share"
    for file in applications/org.chromat.Chromat.desktop metainfo/org.chromat.Chromat.metainfo.xml \
        mime/packages/org.chromat.Chromat.xml \
        icons/hicolor/scalable/apps/org.chromat.Chromat.svg; do
        [[ -f "$share/$file" ]] || fail "share/$file was not installed"
    done
    for size in "$@"; do
        file="icons/hicolor/${size}x${size}/apps/org.chromat.Chromat.png"
        [[ -f "$share/$file" ]] || fail "share/$file was not installed"
    done
    echo "the desktop files are installed in $share"
    # The metainfo as the software centres read it, beside the entry it launches.
    appstreamcli validate-tree --no-net "$root/usr" || fail "appstreamcli rejects the installed tree"

    export XDG_DATA_DIRS="$share" XDG_DATA_HOME="$root/home" XDG_CONFIG_HOME="$root/config"
    export XDG_CONFIG_DIRS="$root/config" XDG_CACHE_HOME="$root/cache" GIO_USE_VFS=local
    export PATH="$root/usr/bin:$PATH"
    update-mime-database "$share/mime"
    update-desktop-database "$share/applications"
    mkdir -p "$root/files"
    for name in LODESTAR.DAT lodestar.dat Lodestar.Dat other.dat; do
        cp "$data" "$root/files/$name"
        type=$(gio info -a standard::content-type "$root/files/$name" |
            sed -n 's/^ *standard::content-type: //p')
        if [[ "$name" == other.dat ]]; then
            [[ "$type" != application/x-lodestar-data ]] || fail "$name is taken for a data library"
        else
            [[ "$type" == application/x-lodestar-data ]] || fail "$name is of type '$type'"
        fi
    done
    echo "LODESTAR.DAT in any case is application/x-lodestar-data"
    handlers=$(gio mime application/x-lodestar-data)
    grep -q '^Default application.*org\.chromat\.Chromat\.desktop' <<<"$handlers" ||
        fail "Chromat is not offered for application/x-lodestar-data: $handlers"
    echo "Chromat opens application/x-lodestar-data"
}

check=$1
shift
case "$check" in
    entry) check_entry "$@" ;;
    metainfo) check_metainfo "$@" ;;
    icons) check_icons "$@" ;;
    installed) check_installed "$@" ;;
    *) fail "no check $check" ;;
esac
