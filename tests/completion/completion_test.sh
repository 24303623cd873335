#!/usr/bin/env bash
# Completes command lines with the bash completions of chromat-dat and chromat, in a directory
# of fixtures, and compares what they offer with a table.
# Usage: completion_test.sh COMPLETIONS_DIR [CHROMAT_DAT]
#   COMPLETIONS_DIR holds the files chromat-dat and chromat (completions/ of the source tree, or
#   where they are installed); CHROMAT_DAT is the program whose help and list the completion
#   reads (by default chromat-dat on PATH).
set -o pipefail

completions=$(realpath "$1")
program=$(command -v "${2:-chromat-dat}") || {
    echo "FAIL: no chromat-dat" >&2
    exit 1
}
program=$(realpath "$program")
framework=/usr/share/bash-completion/bash_completion
[[ -f $framework ]] || {
    echo "FAIL: $framework is missing (scripts/install-deps installs bash-completion)" >&2
    exit 1
}

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

source "$framework"
for command in chromat-dat chromat; do
    source "$completions/$command" || fail "$completions/$command does not load"
    complete -p "$command" | grep -q -- "-F _[a-z_]* $command\$" ||
        fail "no completion function for $command: $(complete -p "$command" 2>&1)"
done

fixture=$(mktemp -d)
trap 'rm -rf "$fixture"' EXIT
mkdir -p "$fixture/bin" "$fixture/work/boot/inner"
ln -s "$program" "$fixture/bin/chromat-dat"
PATH=$fixture/bin:$PATH
cd "$fixture/work" || exit 1
touch -- -old.dat lodestar.dat notes.txt shot.png boot/LODESTAR.DAT boot/notes.txt
chromat-dat build lib.dat || exit 1

# What the completion offers at the end of LINE, sorted. The words are split as the shell
# splits them for completion: at blanks, and around the '=' of a long option.
offered() {
    local line=$1 word
    local -a words
    read -ra words <<<"$line"
    [[ $line == *' ' ]] && words+=("")
    COMP_WORDS=()
    for word in "${words[@]}"; do
        if [[ $word == --?*=* ]]; then
            COMP_WORDS+=("${word%%=*}" "=")
            word=${word#*=}
            [[ $word ]] && COMP_WORDS+=("$word")
        else
            COMP_WORDS+=("$word")
        fi
    done
    COMP_LINE=$line
    COMP_POINT=${#line}
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    local function
    function=$(complete -p "${COMP_WORDS[0]}" | sed -n 's/.* -F \([^ ]*\) .*/\1/p')
    "$function" "${COMP_WORDS[0]}" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    ((${#COMPREPLY[@]})) && printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort | paste -sd' '
}

files='-old.dat boot lib.dat lodestar.dat notes.txt shot.png'
modes='18 25 26 27 34 35 36'
entries='ICON00.SPR ICON01.SPR ICON02.SPR ICON03.SPR ICON04.SPR SYSTM12.CFF SYSTM12B.CFF VI'
while IFS='|' read -r line expected; do
    actual=$(offered "$line")
    [[ $actual == "$expected" ]] || fail "'$line' offers '$actual', not '$expected'"
done <<EOF_TABLE
chromat-dat |--help --version build check extract lint list preview scheme show
chromat-dat sch|scheme
chromat-dat --version |
chromat-dat list |$files
chromat-dat list lib.dat |
chromat-dat check lib.dat -|
chromat-dat show -|-old.dat
chromat-dat show -old.dat |
chromat-dat lint lib.dat -|
chromat-dat scheme |export import show
chromat-dat scheme show lib.dat -|
chromat-dat scheme export lib.dat -|-o
chromat-dat scheme export lib.dat -o |- $files
chromat-dat scheme import lib.dat -|-
chromat-dat scheme import lib.dat t.txt |
chromat-dat build |- $files
chromat-dat build out.dat |--mode
chromat-dat build out.dat --mode |$modes
chromat-dat build out.dat --mode=3|34 35 36
chromat-dat build out.dat --mode 18 |
chromat-dat preview lib.dat |--all-modes --mode -o
chromat-dat preview lib.dat -o |- boot shot.png
chromat-dat preview lib.dat --all-modes -|-o
chromat-dat preview lib.dat --mode 18 -|-o
chromat-dat preview lib.dat -o x.png --mode |$modes
chromat-dat extract lib.dat |$entries
chromat-dat extract lib.dat sys|SYSTM12.CFF SYSTM12B.CFF
chromat-dat extract lib.dat vi |- $files
chromat-dat extract lib.dat vi out -|--force
chromat-dat extract lib.dat --mode=|
chromat-dat extract notes.txt |
chromat-dat extract \$(touch\${IFS}run) |
chromat --sca|--scale
chromat --sc|--scale --script
chromat -|-- --fullscreen --help --scale --script --version
chromat --fullscreen -|-- --scale
chromat --script s.txt -|--
chromat --help |
chromat |boot lodestar.dat
chromat boot/|boot/LODESTAR.DAT boot/inner
chromat -- |boot lodestar.dat
chromat boot |--fullscreen --scale --script
chromat --scale |1 10 11 12 13 14 15 16 2 3 4 5 6 7 8 9
chromat --scale=1|1 10 11 12 13 14 15 16
chromat --script |$files
EOF_TABLE
# Completing reads the words of the line; it never runs them.
[[ -e run ]] && fail "completing ran a command substitution of the line"

((failures == 0)) || exit 1
echo "the completions of chromat-dat and chromat offer what the table lists"
