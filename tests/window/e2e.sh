#!/usr/bin/env bash
# Runs the real program in a real X window under Xvfb and drives it with X input, as a user
# would, on the demo directory (640x480x256): a colour change saved with the keys, the window's
# close button after a change, typing under a German keyboard layout, changes of video mode.
# Usage: e2e.sh CHROMAT CHROMAT_DAT DEMO_DIR
set -euo pipefail

# Xvfb has no GPU, so the program draws into the window's own pixels and never loads Mesa (whose
# unloaded driver leaves blocks LeakSanitizer cannot name). SDL_RENDER_DRIVER=opengl in the
# environment tries the GPU's way instead.

chromat=$(realpath "$1")
chromat_dat=$(realpath "$2")
demo=$(realpath "$3")
here=$(dirname "$(realpath "$0")")
work=$(mktemp -d)
xvfb_pid=""
app_pid=""

cleanup() {
    [[ -n "$app_pid" ]] && kill "$app_pid" 2>/dev/null || true
    [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    [[ -f "$work/run/stderr.txt" ]] && sed 's/^/  chromat: /' "$work/run/stderr.txt" >&2
    exit 1
}

# A screen on which a 640 x 480 window fits at scale 2.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1400x1050x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
    [[ -s "$work/display" ]] && break
    sleep 0.1
done
[[ -s "$work/display" ]] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(head -1 "$work/display")"

# Starts chromat in a fresh copy of the demo directory and waits for its window.
start() {
    rm -rf "$work/run"
    cp -r "$demo" "$work/run"
    (cd "$work/run" && exec "$chromat" "$@" >stdout.txt 2>stderr.txt) &
    app_pid=$!
    find_window
    # The first frame is presented once the program has started its display; by then SDL has
    # also replaced the window it opened first when it chose its renderer.
    sleep 1
    find_window
    xdotool windowfocus --sync "$window"
    # The pointer goes outside the window, so that the window shows the screen without it.
    for _ in $(seq 20); do
        xdotool mousemove 1 1
        [[ "$(xdotool getmouselocation)" == "x:1 y:1 "* ]] && break
        sleep 0.1
    done
    [[ "$(xdotool getmouselocation)" == "x:1 y:1 "* ]] || fail "the pointer cannot be moved"
    eval "$(xdotool getwindowgeometry --shell "$window")"
    win_x=$X win_y=$Y win_w=$WIDTH win_h=$HEIGHT
}

# The program's mapped window, in $window; that of a program just ended may not be gone yet.
find_window() {
    window=""
    for _ in $(seq 100); do
        window=$(xdotool search --onlyvisible --pid "$app_pid" --name '^Chromat$' 2>/dev/null |
            tail -1) || true
        [[ -n "$window" ]] && return
        kill -0 "$app_pid" 2>/dev/null || fail "chromat ended before its window opened"
        sleep 0.1
    done
    fail "no window named Chromat; process $(grep State /proc/"$app_pid"/status 2>&1)," \
        "windows: $(xwininfo -root -tree 2>&1 | grep -c -i chromat), Xvfb: $(tail -3 "$work/xvfb.log")"
}

keys() {
    for k in "$@"; do
        xdotool key --delay 0 "$k"
        sleep 0.15
    done
}

# click_mode X Y: clicks the editor's pixel (X, Y) at scale 2, a mode button, and waits until the
# window leaves its 1280 pixels of width; WIDTH and HEIGHT then hold its size.
click_mode() {
    xdotool mousemove --window "$window" $(($1 * 2)) $(($2 * 2)) click 1
    for _ in $(seq 50); do
        eval "$(xdotool getwindowgeometry --shell "$window")"
        [[ "$WIDTH" != 1280 ]] && break
        sleep 0.2
    done
}

# Waits for chromat to end and puts its exit status in $status.
finish() {
    status=0
    for _ in $(seq 100); do
        kill -0 "$app_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$app_pid" 2>/dev/null && fail "chromat is still running"
    wait "$app_pid" || status=$?
    app_pid=""
}

# The colour shown at screen pixel (x, y), read from the X screen through the window's scale.
shown() {
    local scale=$((win_w / 640))
    local px=$((win_x + $1 * scale + scale / 2)) py=$((win_y + $2 * scale + scale / 2))
    xwd -root -silent | convert xwd:- -format "%[hex:p{$px,$py}]" info: | cut -c1-6
}

# Waits up to 10 seconds for pixel (x, y) to show the colour given; prints what it shows.
await_shown() {
    local seen=""
    for _ in $(seq 50); do
        seen=$(shown "$1" "$2")
        [[ "${seen^^}" == "${3^^}" ]] && break
        sleep 0.2
    done
    echo "$seen"
}

# Waits up to 10 seconds for the window to show what the PNG given shows, scaled to 640 x 480
# into the second file; prints how many pixels differ.
await_screen() {
    local differ=""
    for _ in $(seq 25); do
        xwd -root -silent | convert xwd:- -crop "${win_w}x${win_h}+${win_x}+${win_y}" +repage \
            -sample 640x480 "$2"
        differ=$(compare -metric AE "$2" "$1" null: 2>&1) || true
        [[ "$differ" == "0" ]] && break
        sleep 0.4
    done
    echo "$differ"
}

vi_value() {
    "$chromat_dat" show "$work/run/LODESTAR.DAT" | awk -v role="$1" '$2 == role { print $(NF-1) }'
}

# scripted NAME LINE...: runs the script of the LINEs in a fresh copy of the demo, $work/NAME.
scripted() {
    local dir=$work/$1
    shift
    mkdir -p "$dir"
    cp "$demo"/* "$dir/"
    printf '%s\n' "$@" >"$dir/script.txt"
    (cd "$dir" && "$chromat" --script script.txt) || fail "the scripted run failed"
}

# mode_switch X Y MODE SIZE START_FAULT MODE_FAULT [ARG...]: starts chromat with the ARGs, expects
# 640x480 at scale 2, clicks the mode button at the editor's (X, Y), expects a window of SIZE for
# MODE, and quits without saving. The FAULTs are the failures for a wrong first and second size.
mode_switch() {
    local x=$1 y=$2 mode=$3 size=$4 start_fault=$5 mode_fault=$6
    shift 6
    start "$@"
    echo "640x480x256: window ${win_w}x${win_h} (expected 1280x960)"
    [[ "$win_w" == 1280 && "$win_h" == 960 ]] || fail "$start_fault"
    click_mode "$x" "$y"
    echo "$mode: window ${WIDTH}x${HEIGHT} (expected $size)"
    [[ "${WIDTH}x${HEIGHT}" == "$size" ]] || fail "$mode_fault"
    xdotool mousemove 1 1
    keys Escape n
    finish
    echo "exit status $status (expected 0)"
    [[ "$status" == "0" ]] || fail "exit status $status"
}

echo "== Alt+C, a cell by the arrow keys, Enter, Alt+S, Esc"
start
# On a 1400 x 1050 screen the largest whole scale of 640 x 480 that fits is 2.
[[ "$win_w" == 1280 && "$win_h" == 960 ]] || fail "window is ${win_w}x${win_h}, not 640x480 at 2"
echo "window ${win_w}x${win_h} at ($win_x,$win_y), scale $((win_w / 640))"
before=$(await_shown 40 240 555555)
# The grid opens with the cursor on the current colour, 8.
keys alt+c Left Left Left Left Return alt+s
after=$(await_shown 40 240 AA0000)
keys Escape
finish
desktop=$(vi_value Desktop)
echo "desktop pixel (40,240): before $before, after $after (expected AA0000)"
echo "saved Desktop value: $desktop (expected 4); exit status: $status (expected 0)"
[[ "${before^^}" == "555555" ]] || fail "the desktop was not drawn in the demo's colour"
[[ "${after^^}" == "AA0000" ]] || fail "the new desktop colour is not shown"
[[ "$desktop" == "4" ]] || fail "the saved vi does not hold the new colour"
[[ "$status" == "0" ]] || fail "exit status $status"

echo "== the window's close button after a change"
# What the question looks like, from a scripted run of the same steps.
scripted scripted "key Alt+d" close "shot question.png" "key y"
saved_default=$("$chromat_dat" show "$work/scripted/LODESTAR.DAT" | awk '$2 == "Desktop" { print $(NF-1) }')
start
keys alt+d
python3 "$here/wm_close.py" "$window"
differ=$(await_screen "$work/scripted/question.png" "$work/question.png")
kill -0 "$app_pid" 2>/dev/null || fail "chromat quit on the close button without asking"
echo "question box: $differ of 307200 pixels differ from the scripted run's shot (expected 0)"
[[ "$differ" == "0" ]] || fail "the window does not show the question \"Save Changed Data?\""
keys Escape
sleep 0.3
kill -0 "$app_pid" 2>/dev/null || fail "Esc on the question quit the program"
[[ "$(vi_value Desktop)" == "8" ]] || fail "the change was saved before it was asked for"
python3 "$here/wm_close.py" "$window"
sleep 0.5
keys y
finish
echo "after Yes: exit status $status (expected 0), saved Desktop value $(vi_value Desktop)" \
    "(expected $saved_default, as the scripted run saved)"
[[ "$status" == "0" ]] || fail "exit status $status"
cmp -s "$work/run/LODESTAR.DAT" "$work/scripted/LODESTAR.DAT" ||
    fail "Yes did not save the same data as the scripted run"

echo "== a German keyboard layout: y, z, ß and AltGr characters in the export name, Alt+S"
setxkbmap de || fail "setxkbmap de failed"
start
keys alt+d alt+e
xdotool type --delay 100 'yzß@{'
sleep 0.3
keys Return alt+s
sleep 0.3
keys Escape
finish
setxkbmap us
exported=$(cd "$work/run" && ls -- *@* 2>/dev/null || true)
echo "export file: '$exported' (expected 'yzß@{'); saved Desktop value $(vi_value Desktop)" \
    "(expected $saved_default); exit status $status (expected 0)"
[[ "$exported" == "yzß@{" ]] || fail "the export name was not typed as on the German layout"
[[ "$(vi_value Desktop)" == "$saved_default" ]] || fail "Alt+S did not save"
[[ "$status" == "0" ]] || fail "exit status $status"
"$chromat_dat" extract "$work/run/LODESTAR.DAT" vi "$work/vi.bin" >/dev/null
cmp -s <(head -c 63 "$work/vi.bin") "$work/run/yzß@{" ||
    fail "the export file does not hold the 63 bytes of the scheme"
echo "export file holds the 63 bytes of the saved scheme"

echo "== the demo starts in 640x480x256; a click on 1024x768x64K restarts it there, at scale 1"
# The radio button "1024x768x64K" of the editor's Mode group; 1024 x 768 at scale 2 would not fit
# the 1400 x 1050 screen.
mode_switch 383 293 1024x768x64K 1024x768 "the demo does not start at 640x480 at scale 2" \
    "the window did not follow the mode at scale 1"

echo "== Shift held over Left in the export name selects, as in a scripted run"
scripted selected "key Alt+e" 'type "abcdef"' "key Shift+Left" "key Shift+Left" 'type "Z"' \
    "key Enter" exit
start
keys alt+e
xdotool type --delay 100 'abcdef'
xdotool keydown shift
sleep 0.2
keys Left Left
xdotool keyup shift
sleep 0.2
xdotool type --delay 100 'Z'
sleep 0.3
keys Return Escape
finish
window_name=$(cd "$work/run" && ls -- abc* 2>/dev/null || true)
script_name=$(cd "$work/selected" && ls -- abc* 2>/dev/null || true)
echo "export file: '$window_name' in the window, '$script_name' in the script (expected 'abcdZ')"
[[ "$window_name" == "abcdZ" && "$script_name" == "abcdZ" ]] ||
    fail "Shift+Left did not select the same text in the window and in the script"
[[ "$status" == "0" ]] || fail "exit status $status"

echo "== --scale 2 is kept across a change of video mode"
# The radio button "800x600x256" of the editor's Mode group.
mode_switch 283 277 800x600x256 1600x1200 "the window is not at scale 2" \
    "the scale changed with the mode" --scale 2

echo "== a drag of the editor by its title bar and a click in the role list, with the mouse"
scripted dragged "drag 300 60 220 110" "click 170 250" "shot dragged.png" exit
start
xdotool mousemove --window "$window" $((300 * 2)) $((60 * 2)) mousedown 1
for step in $(seq 10); do
    xdotool mousemove --window "$window" $(((300 - 8 * step) * 2)) $(((60 + 5 * step) * 2))
    sleep 0.05
done
xdotool mouseup 1
sleep 0.3
xdotool mousemove --window "$window" $((170 * 2)) $((250 * 2)) click 1
sleep 0.3
xdotool mousemove 1 1
differ=$(await_screen "$work/dragged/dragged.png" "$work/dragged.png")
echo "after the drag: $differ of 307200 pixels differ from the scripted run's shot (expected 0)"
[[ "$differ" == "0" ]] || fail "the window does not show what the scripted run shows"
keys Escape
finish
[[ "$status" == "0" ]] || fail "exit status $status"

echo "== SIGTERM ends the program, even with a question open, and writes nothing"
start
keys alt+d
python3 "$here/wm_close.py" "$window"
sleep 0.5
kill -TERM "$app_pid"
finish
echo "after SIGTERM: exit status $status (expected 143)"
[[ "$status" == "143" ]] || fail "SIGTERM did not end the program"
cmp -s "$demo/LODESTAR.DAT" "$work/run/LODESTAR.DAT" || fail "SIGTERM changed LODESTAR.DAT"

echo "== --fullscreen covers the screen with the picture at the largest whole scale, centred"
start --fullscreen
echo "window ${win_w}x${win_h} at ($win_x,$win_y) (expected 1400x1050 at (0,0))"
[[ "$win_w" == 1400 && "$win_h" == 1050 && "$win_x" == 0 && "$win_y" == 0 ]] ||
    fail "the window does not cover the screen"
# The 640 x 480 picture at scale 2, centred: shown() reads through the window's geometry.
win_x=$(((1400 - 1280) / 2)) win_y=$(((1050 - 960) / 2)) win_w=1280 win_h=960
strip=$(convert "$work/scripted/question.png" -format "%[hex:p{300,475}]" info: | cut -c1-6)
desktop_shown=$(await_shown 40 240 555555)
strip_shown=$(await_shown 300 475 "$strip")
echo "desktop pixel (40,240) at scale 2, centred: $desktop_shown (expected 555555);" \
    "status strip (300,475): $strip_shown (expected $strip)"
[[ "${desktop_shown^^}" == "555555" && "${strip_shown^^}" == "${strip^^}" ]] ||
    fail "the picture is not centred at scale 2"
keys Escape
finish
[[ "$status" == "0" ]] || fail "exit status $status"
