#!/usr/bin/env bash
# The figures a user of the window feels, measured in the real window under Xvfb, each beside
# its anchor from the same run.
#
#   bench/window.sh BUILD_DIR [RUNS]
#
# BUILD_DIR is a Release build (it needs chromat and chromat-dat). Builds, beside the run, a
# bare SDL window program (bare_window.c: the same window size, shown the same way) and a
# preloaded logger of frames, clicks and resizes (present_log.c). Then prints:
# - start-up to the first presented frame, and the peak resident memory at that frame, of
#   Chromat and of the bare window, medians of RUNS (default 20) runs taken alternately;
# - a mode switch in the window: from the click on 800x600x256 to the first frame at 800 x 600,
#   and how many times the window was resized for it (median of RUNS);
# - per state (editor, colour dialog, help, error screen; the bare window beside them): wake-ups
#   a second (context switches of all the process's threads) and CPU (scheduler run time) over
#   SECONDS (default 10, from $SECONDS_PER_STATE), and the peak resident memory so far;
# - the cost of a frame of a one-row change and of a full change at scales 1 to 3
#   (chromat_bench's BM_WindowFrame, on a larger screen of its own) beside the bare upload of
#   the same rectangle (BM_BareWindowUpload), medians of 5.
set -euo pipefail

if [[ $# -lt 1 || $# -gt 2 ]]; then
    echo "usage: $0 BUILD_DIR [RUNS]" >&2
    exit 2
fi
build=$(realpath "$1")
runs=${2:-20}
seconds=${SECONDS_PER_STATE:-10}
here=$(dirname "$(realpath "$0")")
for tool in Xvfb xdotool cc pkg-config; do
    command -v "$tool" >/dev/null || { echo "$0: $tool is not installed" >&2; exit 2; }
done

work=$(mktemp -d)
xvfb_pid=
app_pid=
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
    stop "$app_pid"
    stop "$xvfb_pid"
    rm -rf "$work"
}
trap cleanup EXIT

cc -O2 -shared -fPIC -o "$work/present_log.so" "$here/window/present_log.c" \
    $(pkg-config --cflags sdl2) -ldl
cc -O2 -o "$work/bare_window" "$here/window/bare_window.c" $(pkg-config --cflags --libs sdl2)

# start_xvfb SIZE: an X server with one screen of SIZE (WxHxD), as DISPLAY.
start_xvfb() {
    rm -f "$work/display"
    Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [[ -s $work/display ]] && break
        sleep 0.1
    done
    [[ -s $work/display ]] || { echo "$0: Xvfb did not start" >&2; exit 2; }
    export DISPLAY=":$(head -n1 "$work/display")"
}

# A screen like a laptop's: the 640 x 480 modes get scale 2, 800 x 600 scale 1.
start_xvfb 1920x1080x24

# The demo Lodestar directory, in mode 25 (640 x 480 x 256), and a copy whose font is damaged,
# which ends on the blinking error screen.
cp -r "$build/demo" "$work/lodestar"
mkdir "$work/broken"
cp "$work/lodestar/"* "$work/broken/"
offset=$("$build/chromat-dat" list "$work/broken/LODESTAR.DAT" | awk '$1 == "SYSTM12.CFF" { print $2 }')
head -c 64 /dev/zero | tr '\0' '\377' |
    dd of="$work/broken/LODESTAR.DAT" bs=1 seek="$offset" conv=notrunc status=none

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
now_ns() { date +%s%N; }

# Runs a program until its first frame; appends the milliseconds to it and the peak KB.
first_frame() {
    local out=$1 dir=$2
    shift 2
    rm -f "$work/log"
    local start
    start=$(now_ns)
    (cd "$dir" && PRESENT_LOG="$work/log" PRESENT_QUIT=1 LD_PRELOAD="$work/present_log.so" \
        timeout 20 "$@" >/dev/null 2>&1) || true
    awk -v s="$start" '$1 == "present" && !t { t = ($2 - s) / 1e6 } $1 == "hwm" { k = $3 }
        END { print t; print k >"/dev/stderr" }' "$work/log" >>"$out.ms" 2>>"$out.kb"
}
for _ in $(seq "$runs"); do
    first_frame "$work/chromat" "$work/lodestar" "$build/chromat"
    first_frame "$work/bare" "$work/lodestar" "$work/bare_window" 640 480 2
done
for what in chromat bare; do
    printf -v "${what}_ms" '%s' "$(median <"$work/$what.ms")"
    printf -v "${what}_kb" '%s' "$(median <"$work/$what.kb")"
done
awk -v c="$chromat_ms" -v b="$bare_ms" 'BEGIN {
    printf "start-up to the first frame: %.1f ms, bare window %.1f ms: %.2f x (goal <= 1.2 x)\n",
           c, b, c / b }'
awk -v c="$chromat_kb" -v b="$bare_kb" 'BEGIN {
    printf "peak resident at the first frame: %.1f MB, bare window %.1f MB: %.2f x\n",
           c / 1024, b / 1024, c / b }'

# Starts a program in the background with the logger and waits for its window.
launch() {
    local dir=$1 name=$2
    shift 2
    rm -f "$work/log"
    (cd "$dir" && PRESENT_LOG="$work/log" LD_PRELOAD="$work/present_log.so" exec "$@" \
        >/dev/null 2>&1) &
    app_pid=$!
    window=
    for _ in $(seq 100); do
        window=$(xdotool search --onlyvisible --pid "$app_pid" --name "$name" 2>/dev/null |
            tail -n1) || true
        [[ -n $window ]] && grep -q '^present' "$work/log" 2>/dev/null && break
        sleep 0.1
    done
    [[ -n $window ]] || { echo "$0: no window from $*" >&2; exit 2; }
    xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
    # The system pointer away from the window, so that no motion reaches it.
    xdotool mousemove 1900 1060
    sleep 0.3
}

# The mode switch: the click on 800x600x256 to the first frame of that size.
for _ in $(seq "$runs"); do
    launch "$work/lodestar" '^Chromat$' "$build/chromat"
    xdotool mousemove --window "$window" $((283 * 2)) $((277 * 2)) click 1
    for _ in $(seq 50); do
        grep -q '^present [0-9]* 800 600' "$work/log" && break
        sleep 0.1
    done
    awk '$1 == "button" && $3 == 0 && !up { up = $2 }
        up && $1 == "resize" { resizes++ }
        up && $1 == "present" && $3 == 800 && !t { t = ($2 - up) / 1e6 }
        END { print t; print resizes + 0 >"/dev/stderr" }' "$work/log" \
        >>"$work/switch.ms" 2>>"$work/switch.resizes"
    cp "$work/log" "$work/switch.log"
    stop "$app_pid"
    app_pid=
done
[[ -n ${KEEP_SWITCH_LOG:-} ]] && cp "$work/switch.log" "$KEEP_SWITCH_LOG"
awk -v t="$(median <"$work/switch.ms")" -v r="$(median <"$work/switch.resizes")" 'BEGIN {
    printf "mode switch, click to the new frame: %.2f ms, %d window resize(s)\n", t, r }'

# Wake-ups and CPU of every thread of the program over the given seconds.
sample() {
    local ctx=0 run=0 task
    for task in /proc/"$app_pid"/task/*; do
        ctx=$((ctx + $(awk '/ctxt_switches/ { n += $2 } END { print n }' "$task/status")))
        run=$((run + $(cut -d' ' -f1 "$task/schedstat")))
    done
    echo "$ctx $run"
}
measure() {
    local state=$1 before after
    before=$(sample)
    sleep "$seconds"
    after=$(sample)
    local hwm
    hwm=$(awk '/VmHWM/ { print $2 }' /proc/"$app_pid"/status)
    awk -v b="$before" -v a="$after" -v s="$seconds" -v h="$hwm" -v n="$state" 'BEGIN {
        split(b, x, " "); split(a, y, " ")
        printf "%-14s %6.2f wake-ups/s, CPU %6.3f %% of a core, peak resident %.1f MB\n",
               n, (y[1] - x[1]) / s, (y[2] - x[2]) / (s * 1e9) * 100, h / 1024 }'
}

launch "$work/lodestar" '^bare$' "$work/bare_window" 640 480 2
measure "bare window"
stop "$app_pid"
launch "$work/lodestar" '^Chromat$' "$build/chromat"
measure editor
xdotool key alt+c
sleep 0.5
measure "colour dialog"
xdotool key Escape
sleep 0.5
xdotool key alt+h
sleep 0.5
measure help
stop "$app_pid"
launch "$work/broken" '^Chromat$' "$build/chromat"
measure "error screen"
stop "$app_pid"
app_pid=
stop "$xvfb_pid"

# Frames at scale 3 need a screen of 1920 x 1440.
start_xvfb 2048x1536x24
"$build/chromat_bench" --benchmark_filter='WindowFrame|BareWindowUpload' \
    --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true \
    --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null | awk -F, '
    $1 ~ /_median"?$/ { name = $1; gsub(/"/, "", name); sub(/_median$/, "", name); t[name] = $3 }
    END {
        for (rows = 1; rows <= 480; rows += 479) {
            for (scale = 1; scale <= 3; ++scale) {
                now = t["BM_WindowFrame/0/" scale "/" rows]
                before = t["BM_WindowFrame/1/" scale "/" rows]
                bare = t["BM_BareWindowUpload/" scale "/" rows]
                printf "frame of %s at scale %d: %7.1f us, bare upload %7.1f us: %5.2f x", \
                       rows == 1 ? "a one-row change" : "a full change  ", scale, now, bare, \
                       now / bare
                printf " (whole texture through SDL'"'"'s renderer: %7.1f us)\n", before
            }
        }
    }'
