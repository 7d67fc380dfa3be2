#!/usr/bin/env bash
# The real program on a virtual 1366 x 768 screen with a window manager that
# keeps 40 pixels at the bottom for a taskbar, as a school's laptop has it:
# the keyboard focus the operator meets, the preview beside the form and the
# form that scrolls instead of being cut off. Each check types and clicks as a
# person would (xdotool) and looks at the files and the windows.
# Usage: window_real_test.sh PROGRAM. Exits 77 (skipped) if a tool is missing.
set -euo pipefail
program=$1

for tool in Xvfb openbox xdotool xwininfo xprop; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is missing (scripts/setup.sh installs it)"; exit 77; }
done

work=$(mktemp -d)
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
fail() { printf 'FAIL: %s\n' "$*" >&2; exit 1; }

# Xvfb picks a free display and writes its number once it is ready
# (-noreset: the probe below is its first client, and its leaving must not reset the server)
Xvfb -displayfd 3 -screen 0 1366x768x24 -dpi 96 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 300); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { cat "$work/xvfb.log" >&2; fail "Xvfb did not start"; }
export DISPLAY=:$(head -n1 "$work/display")
# on a loaded machine the display it names has now and then not yet taken a client
for _ in $(seq 300); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

mkdir -p "$work/openbox"
cat >"$work/openbox/rc.xml" <<'EOF'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <margins><top>0</top><bottom>40</bottom><left>0</left><right>0</right></margins>
  <focus><focusNew>yes</focusNew></focus>
</openbox_config>
EOF
start_openbox() {
    openbox --sm-disable --config-file "$work/openbox/rc.xml" >>"$work/openbox.log" 2>&1 &
    openbox_pid=$!
    pids+=("$openbox_pid")
}
start_openbox
# read whole, not piped into grep -q (under pipefail a writer cut short fails the check); "window id #" and
# not "window" alone, which the answer for an atom not made yet holds too ("no such atom on any window")
wm_running() { [[ $(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null || true) == *"window id #"* ]]; }
# an openbox that could not open the display ends at once: it is started again, twice at most
restarts=0
for _ in $(seq 300); do
    wm_running && break
    if ! kill -0 "$openbox_pid" 2>/dev/null && ((restarts < 2)); then
        restarts=$((restarts + 1))
        start_openbox
    fi
    sleep 0.1
done
wm_running || { cat "$work/openbox.log" >&2; fail "openbox did not start"; }

# the id of the shown top-level window with this exact title
window_of() {
    local id
    for _ in $(seq 300); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true)
        id=${id%%$'\n'*}
        [ -n "$id" ] && { echo "$id"; return; }
        sleep 0.1
    done
    return 1
}
# left top width height of a window on the screen, its frame left out
geometry_of() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
                             /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'
}
# waits up to 10 seconds for a condition, as a loaded machine may need
until_true() {
    for _ in $(seq 300); do eval "$1" && return 0; sleep 0.1; done
    return 1
}

# One run of the program over a fresh data folder; sets $window and $data.
start() {
    data=$work/data$((${#pids[@]}))
    mkdir -p "$data"
    XDG_CONFIG_HOME=$work/config QT_QPA_PLATFORM=xcb "$program" --dir "$data" >"$work/program.log" 2>&1 &
    program_pid=$!
    pids+=("$program_pid")
    window=$(window_of "Тарифікація.*") || { cat "$work/program.log" >&2; fail "the window did not appear"; }
    until_true '[ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ]' || fail "the window did not become active"
    sleep 0.3  # the window manager's frame, and the fit to it
}
stop() { kill "$program_pid" 2>/dev/null || true; wait "$program_pid" 2>/dev/null || true; }

# 1. The first keys the operator types replace the school's name: the focus
# starts in Text1 with its text selected.
start
xdotool type --delay 20 "Nova"
xdotool key ctrl+shift+n
until_true '[ -n "$(ls "$data")" ]'
[ -f "$data/Тарифікація Nova.txt" ] ||
    fail "typing at start did not name the school: the folder holds $(ls "$data")"
stop

# 2. The form fits the 728 pixels above the taskbar, title bar and all, and
# scrolls inside the window; F5 puts the preview beside it, still on the
# screen, and the keys typed next still reach the form; F5 hides it again.
start
read -r left top width height < <(geometry_of "$window")
((top + height <= 728 && left >= 0 && left + width <= 1366)) ||
    fail "the window ($width x $height at $left, $top) leaves the room above the taskbar"
# the menu bar above the form is at least 20 pixels tall
((height < 699 + 20)) || fail "the window is $height pixels tall: the form does not scroll"
xdotool key F5
until_true 'read -r p_left p_top p_width p_height < <(geometry_of "$window") && ((p_width > width))'
read -r p_left p_top p_width p_height < <(geometry_of "$window")
((p_width >= width + 320 && p_left + p_width <= 1366 && p_top + p_height <= 728)) ||
    fail "with the preview the window is $p_width x $p_height at $p_left, $p_top (without, $width wide)"
xdotool type --delay 20 "Nova"
xdotool key ctrl+shift+n
until_true '[ -n "$(ls "$data")" ]'
[ -f "$data/Тарифікація Nova.txt" ] || fail "the keys after F5 did not reach the form: the folder holds $(ls "$data")"
xdotool key F5
until_true 'read -r _ _ q_width _ < <(geometry_of "$window") && ((q_width == width))'
read -r _ _ q_width _ < <(geometry_of "$window")
((q_width == width)) || fail "F5 again left the window $q_width wide instead of $width"
stop

# 3. A day at the keyboard: the school, Ctrl+Shift+N, a teacher's name,
# Ctrl+Return, the next name, Ctrl+Return. After each command the keys go
# into the teacher's name again, and Alt with a letter types nothing there.
start
xdotool type --delay 20 "Nova"
xdotool key ctrl+shift+n
xdotool type --delay 20 "Ivanenko"
xdotool key alt+j
xdotool key ctrl+Return
xdotool type --delay 20 "Petrenko"
xdotool key ctrl+Return
teachers() { iconv -f WINDOWS-1251 -t UTF-8 "$data/Тарифікація Nova.txt" 2>/dev/null | grep '^Вчитель: ' | tr -d '\r'; }
until_true '[ "$(teachers | wc -l)" = 2 ]' || fail "the statement holds the teachers «$(teachers)»"
[ "$(teachers)" = $'Вчитель: Ivanenko\nВчитель: Petrenko' ] || fail "the statement holds the teachers «$(teachers)»"
stop

# 4. With the English layout on (the server's own), Alt with the key of a
# Ukrainian letter reaches its group: K is «л» of «Класний керівник», E «у» of
# «Уроки»; on a subject's check box V types «м», which finds «Математика».
start
xdotool type --delay 20 "Nova"
xdotool key ctrl+shift+n
xdotool type --delay 20 "Ivanenko"
xdotool key alt+k space alt+e
xdotool type --delay 20 "v"
xdotool key space Tab Tab
xdotool type --delay 20 "18"
xdotool key ctrl+Return
block() { iconv -f WINDOWS-1251 -t UTF-8 "$data/Тарифікація Nova.txt" 2>/dev/null | tr -d '\r'; }
until_true 'block | grep -q "^Вчитель: Ivanenko"' || fail "no teacher was added: «$(block)»"
block | grep -qx "Класний керівник" || fail "Alt+K did not reach «Класний керівник»: «$(block)»"
block | grep -qx "Уроки математики в ІІ ст.:  18" || fail "Alt+E and V did not reach «Математика»: «$(block)»"
stop

echo "the real window: all checks passed"
