#!/usr/bin/env bash
# Start-up to the first frame against the anchor `chromat --version`, timed in the same run.
#
#   bench/startup.sh CHROMAT DIRECTORY [RUNS]
#
# Runs `CHROMAT --script` with a script that is only `exit` (the editor is drawn once, then the
# first poll ends the program) and `CHROMAT --version` RUNS times each (default 50), one after
# the other, in DIRECTORY, and prints the median wall time of each and their ratio. With
# valgrind installed it also prints the instructions each executes, as callgrind counts them.
set -euo pipefail

if [[ $# -lt 2 || $# -gt 3 ]]; then
    echo "usage: $0 CHROMAT DIRECTORY [RUNS]" >&2
    exit 2
fi
chromat=$(realpath "$1")
directory=$2
runs=${3:-50}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo exit >"$work/exit.txt"

now_ns() { date +%s%N; }
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

cd "$directory"
for _ in $(seq "$runs"); do
    start=$(now_ns)
    "$chromat" --script "$work/exit.txt" >/dev/null
    echo $(($(now_ns) - start)) >>"$work/start"
    start=$(now_ns)
    "$chromat" --version >/dev/null
    echo $(($(now_ns) - start)) >>"$work/version"
done
started=$(median <"$work/start")
version=$(median <"$work/version")
awk -v s="$started" -v v="$version" 'BEGIN {
    printf "start-up to the first frame: %.2f ms, --version: %.2f ms, ratio %.2f (goal <= 1.5)\n",
           s / 1e6, v / 1e6, s / v }'

if command -v valgrind >/dev/null; then
    count() {
        valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.out" "$chromat" "$@" \
            2>&1 >/dev/null | awk '/Collected :/ { print $4 }'
    }
    started=$(count --script "$work/exit.txt")
    version=$(count --version)
    awk -v s="$started" -v v="$version" 'BEGIN {
        printf "instructions (callgrind): start-up %d, --version %d, ratio %.2f\n", s, v, s / v }'
fi
