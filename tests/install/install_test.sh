#!/usr/bin/env bash
# Installs the build into a temporary prefix and runs the installed program from there.
# Usage: install_test.sh BUILD_DIR DEMO_DIR
set -euo pipefail

build=$(realpath "$1")
demo=$(realpath "$2")
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cmake --install "$build" --prefix "$prefix" >/dev/null
for file in bin/chromat bin/chromat-dat share/chromat/CHROMAT.HLP share/man/man1/chromat.1.gz \
    share/man/man1/chromat-dat.1.gz; do
    [[ -f "$prefix/$file" ]] || fail "$file was not installed"
    echo "installed $file"
done

# The completions lie where bash-completion looks under the prefix, and complete from there.
bash "$(dirname "$0")/../completion/completion_test.sh" \
    "$prefix/share/bash-completion/completions" "$prefix/bin/chromat-dat" ||
    fail "the installed completions do not complete"
# bash-completion loads a completion on first use from the share/ directories it is given.
for command in chromat-dat chromat; do
    loaded=$(XDG_DATA_DIRS="$prefix/share" bash -c 'source /usr/share/bash-completion/bash_completion
        __load_completion "$1" && shopt -s extdebug &&
        declare -F "$(complete -p "$1" | sed "s/.* -F \([^ ]*\) .*/\1/")"' _ "$command")
    [[ $loaded == *" $prefix/share/bash-completion/completions/$command" ]] ||
        fail "bash-completion does not load $command's completion from $prefix: $loaded"
done
echo "bash-completion loads the installed completions"

help=$("$prefix/bin/chromat" --help)
grep -qF "$prefix/share/chromat/CHROMAT.HLP" <<<"$help" ||
    fail "the installed program does not name its installed help file: $help"
grep -qF "missing" <<<"$help" && fail "the installed program does not find its help file"
echo "the installed chromat finds its help at $prefix/share/chromat/CHROMAT.HLP"
"$prefix/bin/chromat" --version | grep -q '^chromat [0-9]' || fail "no version"
"$prefix/bin/chromat-dat" --version | grep -q '^chromat-dat [0-9]' || fail "no version"

# The installed program edits a Lodestar directory of its own.
cp -r "$demo" "$prefix/boot"
printf 'key Alt+d\nkey Alt+s\nexit\n' >"$prefix/boot/script.txt"
(cd "$prefix/boot" && "$prefix/bin/chromat" --script script.txt) || fail "the scripted run failed"
cmp -s "$demo/LODESTAR.DAT" "$prefix/boot/LODESTAR.DAT" && fail "Default and Save changed nothing"
"$prefix/bin/chromat-dat" check "$prefix/boot/LODESTAR.DAT" >/dev/null ||
    fail "the saved data file does not check"
echo "the installed chromat saved a scheme that chromat-dat checks"

# Help shows the installed help file: the same page as the build's own program shows, and not
# the empty page of a program without a help file.
printf 'key Alt+h\nshot help.png\nexit\n' >"$prefix/boot/help.txt"
(cd "$prefix/boot" && "$prefix/bin/chromat" --script help.txt && mv help.png installed.png)
(cd "$prefix/boot" && "$build/chromat" --script help.txt && mv help.png built.png)
mkdir -p "$prefix/alone/bin"
cp "$build/chromat" "$prefix/alone/bin/chromat"
(cd "$prefix/boot" && "$prefix/alone/bin/chromat" --script help.txt && mv help.png alone.png)
cmp -s "$prefix/boot/installed.png" "$prefix/boot/built.png" ||
    fail "the installed program's help page differs from the build's"
cmp -s "$prefix/boot/installed.png" "$prefix/boot/alone.png" &&
    fail "the installed program's help page is the empty one of a program without help"
echo "the installed chromat shows the help page of its installed help file"
