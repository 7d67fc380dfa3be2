#!/usr/bin/env bash
# Starts the program under a virtual X display and saves a picture of the
# window to docs/form.png (or the file given). With --preview it fills in a
# teacher with the mouse and the keyboard, presses F5 and saves the form with
# its menu bar and the preview beside it to docs/form-preview.png (or the file
# given). Installs Xvfb, ImageMagick, xwininfo and xdotool, with the build's
# own packages, when they are missing.
set -euo pipefail
cd "$(dirname "$0")/.."
preview=
if [ "${1:-}" = --preview ]; then
    preview=1
    shift
fi
out=${1:-docs/form${preview:+-preview}.png}

scripts/setup.sh xvfb imagemagick x11-utils xdotool
# PROGRAM names a program built elsewhere; otherwise the build is brought up to date
if [ -n "${PROGRAM:-}" ]; then
    program=$PROGRAM
else
    scripts/build.sh
    program=${BUILD_DIR:-build}/app/tarifikatsiya
fi

work=$(mktemp -d)
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number once it is ready; the
# screen is wide enough for the preview beside the form
Xvfb -displayfd 3 -screen 0 1600x800x24 -dpi 96 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "screenshot: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=:$(head -n1 "$work/display")

mkdir "$work/data"
QT_QPA_PLATFORM=xcb "$program" --dir "$work/data" >"$work/program.log" 2>&1 &
pids+=($!)

# the id of the top-level window with this title, once it is shown
window_of() {
    for _ in $(seq 100); do
        id=$(xwininfo -root -tree 2>/dev/null | awk -v t="\"$1\"" 'index($0, t) {print $1; exit}')
        [ -n "$id" ] && xwininfo -id "$id" | grep -q IsViewable && { echo "$id"; return; }
        sleep 0.1
    done
    echo "screenshot: the window \"$1\" did not appear" >&2
    cat "$work/program.log" >&2
    exit 1
}
# left top width height of a window on the screen
geometry_of() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
                             /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'
}

window=$(window_of "Тарифікація")
sleep 1  # let it paint
if [ -z "$preview" ]; then
    mkdir -p "$(dirname "$out")"
    import -window "$window" "$out"
    echo "saved $out"
    exit 0
fi

read -r left top width height < <(geometry_of "$window")
menu=$((height - 699))  # the client area is 10485 twips, 699 pixels at 96 dpi
# a click at twips from the client area's corner (a box's mark, a text's middle)
click() {
    xdotool mousemove $((left + $1 / 15)) $((top + menu + $2 / 15)) click 1
    sleep 0.2
}
type_text() {
    xdotool type --delay 30 "$1"
    sleep 0.2
}
click 3900 1770 && type_text "Петренко Ольга Іванівна"  # Text2
click 7680 2190                                          # Check20, the senior teacher
click 7680 2910                                          # Check34, the class teacher
click 3360 5700                                          # Check5, mathematics
click 5630 5700 && type_text "18"                        # Text28, its stage II
click 7190 5700 && type_text "18"                        # Text55, its checking
xdotool key F5
preview_window=$(window_of "Перегляд")
sleep 1
read -r p_left p_top p_width p_height < <(geometry_of "$preview_window")
right=$((p_left + p_width > left + width ? p_left + p_width : left + width))
bottom=$((p_top + p_height > top + height ? p_top + p_height : top + height))
mkdir -p "$(dirname "$out")"
import -window root -crop "$((right - left))x$((bottom - top))+$left+$top" +repage "$out"
echo "saved $out"
