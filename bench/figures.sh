#!/usr/bin/env bash
# Every performance figure of Chromat, each as a ratio to its anchor measured in the same run.
#
#   bench/figures.sh BUILD_DIR
#
# BUILD_DIR is a Release build with the benchmarks (cmake -DCMAKE_BUILD_TYPE=Release). Runs
# chromat_bench five times over and takes the medians, then the start-up and peak memory
# scripts beside this one, and the idle measurement when Xvfb and xdotool are installed.
set -euo pipefail

if [[ $# -ne 1 ]]; then
    echo "usage: $0 BUILD_DIR" >&2
    exit 2
fi
build=$(realpath "$1")
here=$(dirname "$(realpath "$0")")

"$build/chromat_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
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
               "BM_MemsetWholeScreen", "1.1")
        figure("full repaint 640 x 480 x 256 / memset of the screen", "BM_FullRepaint/25",
               "BM_MemsetScreen/25", "2")
        figure("full repaint 1024 x 768 x 64K / memset of the screen", "BM_FullRepaint/36",
               "BM_MemsetScreen/36", "2")
        figure("colour field (8192 lines) / FillRect of 256 x 256", "BM_ColourField",
               "BM_FillRect256", "3")
        figure("findInFile, 64 MB, no match / grep -c -F -i", "BM_HelpFindNoMatch",
               "BM_GrepNoMatch", "3")
        figure("loadPage of the last page / read of the file", "BM_HelpLoadLastPage",
               "BM_ReadFileOnce", "3")
    }'

"$here/startup.sh" "$build/chromat" "$build/demo"
"$here/peak_memory.sh" "$build/chromat" "$build/chromat-dat" || true
if command -v Xvfb >/dev/null && command -v xdotool >/dev/null; then
    "$here/../scripts/measure-idle.sh" "$build/chromat" "$build/demo" 10 0.5 || true
else
    echo "idle CPU: not measured (Xvfb and xdotool are not installed)"
fi
