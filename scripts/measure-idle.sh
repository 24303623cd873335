#!/usr/bin/env bash
# Measures how much CPU Chromat uses in a window while nothing happens.
#
#   scripts/measure-idle.sh CHROMAT DIRECTORY [SECONDS] [MAX_PERCENT]
#
# Starts Xvfb on a free display, runs CHROMAT in DIRECTORY there, waits for its window, and
# counts the user + system time it uses over SECONDS (default 10). Prints the figure as a
# percentage of one core and fails when it is above MAX_PERCENT (default 1).
set -euo pipefail

if [[ $# -lt 2 || $# -gt 4 ]]; then
    echo "usage: $0 CHROMAT DIRECTORY [SECONDS] [MAX_PERCENT]" >&2
    exit 2
fi
chromat=$(realpath "$1")
directory=$2
seconds=${3:-10}
max_percent=${4:-1}

for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "$0: $tool is not installed" >&2; exit 2; }
done

work=$(mktemp -d)
xvfb_pid=
chromat_pid=
# SDL turns SIGTERM into a request to close the window, which the program may answer with a
# question; so a process still there after two seconds is killed.
stop() {
    local pid=$1
    [[ -n $pid ]] || return 0
    kill "$pid" 2>/dev/null || return 0
    for _ in $(seq 20); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}
cleanup() {
    stop "$chromat_pid"
    stop "$xvfb_pid"
    rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number to the descriptor.
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [[ -s $work/display ]] && break
    sleep 0.1
done
[[ -s $work/display ]] || { echo "$0: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 2; }
export DISPLAY=":$(head -n1 "$work/display")"

(cd "$directory" && exec "$chromat") >"$work/chromat.log" 2>&1 &
chromat_pid=$!
if ! timeout 10 xdotool search --sync --onlyvisible --name '^Chromat$' >/dev/null; then
    echo "$0: no Chromat window appeared" >&2
    cat "$work/chromat.log" >&2
    exit 2
fi
sleep 1  # let start-up drawing finish

cpu_ticks() {
    # Fields 14 and 15 of /proc/PID/stat, counted after the command name, which may hold spaces.
    local stat
    stat=$(<"/proc/$chromat_pid/stat")
    stat=${stat##*) }
    read -r -a fields <<<"$stat"
    echo $((fields[11] + fields[12]))
}

before=$(cpu_ticks)
sleep "$seconds"
kill -0 "$chromat_pid" 2>/dev/null || { echo "$0: Chromat ended during the measurement" >&2; exit 2; }
after=$(cpu_ticks)

hertz=$(getconf CLK_TCK)
percent=$(awk -v t=$((after - before)) -v hz="$hertz" -v s="$seconds" \
    'BEGIN { printf "%.2f", 100 * t / hz / s }')
echo "idle CPU: ${percent} % of one core over ${seconds} s ($((after - before)) ticks at ${hertz} Hz)"
awk -v p="$percent" -v m="$max_percent" 'BEGIN { exit !(p <= m) }' || {
    echo "$0: above the limit of ${max_percent} %" >&2
    exit 1
}
