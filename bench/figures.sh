#!/usr/bin/env bash
# Every performance figure of Chromat, each as a ratio to its anchor measured in the same run.
#
#   bench/figures.sh BUILD_DIR
#
# BUILD_DIR is a Release build with the benchmarks (cmake -DCMAKE_BUILD_TYPE=Release). Runs
# chromat_bench five times over and takes the medians, then the start-up and peak memory
# scripts beside this one, and the figures of the real window (window.sh) when Xvfb and
# xdotool are installed.
set -euo pipefail

if [[ $# -ne 1 ]]; then
    echo "usage: $0 BUILD_DIR" >&2
    exit 2
fi
build=$(realpath "$1")
here=$(dirname "$(realpath "$0")")

"$build/chromat_bench" --benchmark_filter='-Window' --benchmark_repetitions=5 \
    --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true \
    --benchmark_format=csv 2>/dev/null | awk -F, '
    $1 ~ /_median"?$/ {
        name = $1; gsub(/"/, "", name); sub(/_median$/, "", name); sub(/\/real_time$/, "", name)
        t[name] = $3; u[name] = $5
        if (u[name] == "ns") { t[name] /= 1000; u[name] = "us" }
    }
    function figure(what, value, anchor, goal) {
        printf "%-58s %8.2f %s / %8.2f %s = %5.2f x (goal <= %s x)\n", what, t[value], u[value],
               t[anchor], u[anchor], t[value] / t[anchor], goal
    }
    END {
        figure("FillRect of 1024 x 768 / memset", "BM_FillRectWholeScreen",
               "BM_MemsetWholeScreen", "1.05")
        figure("full repaint 640 x 480 x 256 / memset of the screen", "BM_FullRepaint/25",
               "BM_MemsetScreen/25", "2")
        figure("full repaint 1024 x 768 x 64K / memset of the screen", "BM_FullRepaint/36",
               "BM_MemsetScreen/36", "2")
        figure("colour field 256 x 256 / bare loop of the same stores", "BM_ColourField",
               "BM_ColourFieldBareLoop", "2")
        for (mb = 1; mb <= 64; mb *= 4) {
            figure("findInFile, " mb " MB, no match / read() of the file", \
                   "BM_HelpFindNoMatch/" mb, "BM_ReadFileOnce/" mb, "1.5")
            figure("loadPage of the last page, " mb " MB / read() of the file", \
                   "BM_HelpLoadLastPage/" mb, "BM_ReadFileOnce/" mb, "1.5")
        }
        figure("findInFile, 64 MB, no match / grep -c -F -i", "BM_HelpFindNoMatch/64",
               "BM_GrepNoMatch/64", "3")
        printf "%-58s %8.2f %s (the anchor of the mode switch in the window)\n", \
               "mode switch, the rebuild alone (headless)", t["BM_ModeSwitch"], u["BM_ModeSwitch"]
    }'

"$here/startup.sh" "$build/chromat" "$build/demo"
"$here/peak_memory.sh" "$build/chromat" "$build/chromat-dat" || true
if command -v Xvfb >/dev/null && command -v xdotool >/dev/null; then
    "$here/window.sh" "$build"
else
    echo "window figures: not measured (Xvfb and xdotool are not installed)"
fi
