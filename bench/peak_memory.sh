#!/usr/bin/env bash
# The peak resident memory of a scripted session in 1024 x 768 x 64K (mode 36).
#
#   bench/peak_memory.sh CHROMAT CHROMAT_DAT [MAX_MB]
#
# Builds a Lodestar directory in mode 36 with CHROMAT_DAT, runs a session on it (the editor, the
# RGB dialog with its colour field, a pick in it, a screenshot, Esc, a move of the role list)
# under GNU time, and prints the largest resident set. Fails above MAX_MB (default 16).
set -euo pipefail

if [[ $# -lt 2 || $# -gt 3 ]]; then
    echo "usage: $0 CHROMAT CHROMAT_DAT [MAX_MB]" >&2
    exit 2
fi
chromat=$(realpath "$1")
chromat_dat=$(realpath "$2")
max_mb=${3:-16}
[[ -x /usr/bin/time ]] || { echo "$0: GNU time (/usr/bin/time) is not installed" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$chromat_dat" build "$work/LODESTAR.DAT" --mode 36 >/dev/null
printf 'LODESTAR /T:10\r\n' >"$work/lodestar.str"
cat >"$work/session.txt" <<'SCRIPT'
expect-mode 36
key Alt+C
pass 5
click 400 300
shot rgb.png
key Esc
key Down
key Down
shot editor.png
exit
SCRIPT
(cd "$work" && /usr/bin/time -f '%M' -o "$work/rss" "$chromat" --script session.txt) || {
    echo "$0: the session failed" >&2
    exit 2
}
kb=$(tail -n1 "$work/rss")
awk -v kb="$kb" -v m="$max_mb" 'BEGIN {
    printf "peak resident memory in mode 36: %.1f MB (goal <= %d MB)\n", kb / 1024, m
    exit !(kb <= m * 1024) }' || { echo "$0: above the limit" >&2; exit 1; }
