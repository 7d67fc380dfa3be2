#!/usr/bin/env bash
# Starts the program under a virtual X display and saves a picture of the
# window to docs/form.png (or the file given). With --preview it fills in a
# teacher with the mouse and the keyboard, presses F5 and saves the form with
# its menu bar and the preview beside it to docs/form-preview.png (or the file
# given). The screen is a school laptop's, 1366 x 768, with openbox keeping 40
# pixels at the bottom for a taskbar. Installs Xvfb, openbox, ImageMagick,
# xwininfo and xdotool, with the build's own packages, when they are missing.
set -euo pipefail
cd "$(dirname "$0")/.."
# --preview: a teacher typed in and the preview; --status: two teachers
# added with the keyboard alone, the status line after the add; --marks: a
# number box holding "1,5", marked, its reading in the status line, and the
# preview naming it above the block
preview= mode=
case "${1:-}" in
    --preview) preview=1 mode=preview; shift ;;
    --status) preview=1 mode=status; shift ;;
    --marks) preview=1 mode=marks; shift ;;
esac
case $mode in
    status) default=docs/status-line.png ;;
    marks) default=docs/preview-number-mark.png ;;
    *) default=docs/form${preview:+-preview}.png ;;
esac
out=${1:-$default}

scripts/setup.sh xvfb openbox imagemagick x11-utils xdotool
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

# Xvfb picks a free display and writes its number once it is ready
Xvfb -displayfd 3 -screen 0 1366x768x24 -dpi 96 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "screenshot: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=:$(head -n1 "$work/display")
cat >"$work/rc.xml" <<'EOF'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <margins><top>0</top><bottom>40</bottom><left>0</left><right>0</right></margins>
</openbox_config>
EOF
openbox --sm-disable --config-file "$work/rc.xml" >"$work/openbox.log" 2>&1 &
pids+=($!)
sleep 1

mkdir "$work/data"
XDG_CONFIG_HOME=$work/config QT_QPA_PLATFORM=xcb "$program" --dir "$work/data" >"$work/program.log" 2>&1 &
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

window=$(window_of "Тарифікація")
sleep 1  # let it paint
if [ -z "$preview" ]; then
    mkdir -p "$(dirname "$out")"
    import -window root "$out"
    echo "saved $out"
    exit 0
fi

# the keyboard walks the form's focus order from Text1, where the focus starts
tab() { xdotool key --delay 30 $(printf 'Tab %.0s' $(seq "$1")); sleep 0.1; }
type_text() {
    xdotool type --delay 30 "$1"
    sleep 0.2
}
shoot() {
    sleep 1
    mkdir -p "$(dirname "$out")"
    import -window root "$out"
    echo "saved $out"
    exit 0
}
if [ "$mode" = status ]; then
    type_text "ЗОШ № 5"                        # Text1, selected at start
    xdotool key ctrl+shift+n && sleep 0.5      # the list begun; the keyboard in Text2
    type_text "Іваненко Іван Іванович"
    xdotool key ctrl+Return && sleep 0.5
    type_text "Петренко Ольга Іванівна"
    xdotool key ctrl+Return
    shoot
fi
if [ "$mode" = marks ]; then
    tab 2 && type_text "Петренко Ольга Іванівна"  # Text2
    tab 11 && xdotool key space                      # Check2, the first subject
    tab 1 && type_text "1,5"                         # Text10, its stage I
    sleep 0.5 && xdotool key F5
    shoot
fi
tab 2 && type_text "Петренко Ольга Іванівна"  # Text2
tab 8 && xdotool key space                    # Check20, the senior teacher
tab 1 && xdotool key space                    # Check34, the class teacher
tab 23 && xdotool key space                   # Check5, mathematics
tab 2 && type_text "18"                       # Text28, its stage II
tab 3 && type_text "18"                       # Text55, its checking
xdotool key F5
sleep 1
mkdir -p "$(dirname "$out")"
# the whole screen: the form, the preview beside it and the room the taskbar keeps
import -window root "$out"
echo "saved $out"
