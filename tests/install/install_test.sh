#!/usr/bin/env bash
# Installs the build into a temporary prefix and runs the installed program from there.
# Usage: install_test.sh BUILD_DIR
set -euo pipefail

build=$(realpath "$1")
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

# bash-completion loads a completion on first use from the share/ directories it is given.
for command in chromat-dat chromat; do
    loaded=$(XDG_DATA_DIRS="$prefix/share" bash -c 'source /usr/share/bash-completion/bash_completion
        __load_completion "$1" && shopt -s extdebug &&
        declare -F "$(complete -p "$1" | sed "s/.* -F \([^ ]*\) .*/\1/")"' _ "$command")
    [[ $loaded == *" $prefix/share/bash-completion/completions/$command" ]] ||
        fail "bash-completion does not load $command's completion from $prefix: $loaded"
done
echo "bash-completion loads the installed completions"

# What a user does with it; then its help page is the build's own.
work="$prefix/work"
mkdir "$work"
bash "$(dirname "$0")/use_installed.sh" "$prefix" "$work"
(cd "$work" && "$build/chromat" --script help.script boot && mv help.png built.png)
cmp -s "$work/installed.png" "$work/built.png" ||
    fail "the installed program's help page differs from the build's"
echo "the installed chromat shows the same help page as the build's"
