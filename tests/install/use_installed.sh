#!/usr/bin/env bash
# Uses an installed Chromat as a user would: a Lodestar directory made by the installed
# chromat-dat, a scheme saved there by the installed chromat, help from the installed help file,
# and the completions from where bash-completion looks. Leaves the help page it saw in
# WORK/installed.png.
# Usage: use_installed.sh PREFIX WORK
set -euo pipefail

prefix=$1
work=$2
chromat="$prefix/bin/chromat"
chromat_dat="$prefix/bin/chromat-dat"
help="$prefix/share/chromat/CHROMAT.HLP"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

"$chromat" --version | grep -q '^chromat [0-9]' || fail "chromat shows no version"
"$chromat_dat" --version | grep -q '^chromat-dat [0-9]' || fail "chromat-dat shows no version"

boot="$work/boot"
mkdir "$boot"
"$chromat_dat" build "$boot/LODESTAR.DAT" >/dev/null
printf 'LODESTAR /V\r\n' >"$boot/lodestar.str"
cp "$boot/LODESTAR.DAT" "$work/LODESTAR.DAT.built"
printf 'key Alt+d\nkey Alt+s\nexit\n' >"$work/save.script"
(cd "$work" && "$chromat" --script save.script boot/LODESTAR.DAT) || fail "the scripted run failed"
cmp -s "$work/LODESTAR.DAT.built" "$boot/LODESTAR.DAT" && fail "Default and Save changed nothing"
"$chromat_dat" check "$boot/LODESTAR.DAT" >/dev/null || fail "the saved data file does not check"
echo "the installed chromat saved a scheme into a library of the installed chromat-dat"

# Help is the installed file: named by --help, and its page is not the empty one of a program
# without its help file.
"$chromat" --help | grep -qxF "                 $help" || fail "chromat --help does not name $help"
printf 'key Alt+h\nshot help.png\nexit\n' >"$work/help.script"
(cd "$work" && "$chromat" --script help.script boot && mv help.png installed.png)
mkdir "$work/alone"
cp "$chromat" "$work/alone/chromat"
(cd "$work" && alone/chromat --script help.script boot)
cmp -s "$work/installed.png" "$work/help.png" && fail "help shows the page of no help file"
echo "the installed chromat shows the help page of $help"

bash "$(dirname "$0")/../completion/completion_test.sh" \
    "$prefix/share/bash-completion/completions" "$chromat_dat" ||
    fail "the installed completions do not complete"
