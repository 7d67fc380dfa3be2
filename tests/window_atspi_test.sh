#!/usr/bin/env bash
# The real program as a screen reader meets it: at-spi on a session bus of
# its own, the window on an Xvfb display of its own (a free one, ended by
# its process id), the names and roles read with pyatspi
# (window_atspi_check.py). Exits 77 (skipped) if a tool is missing.
# Usage: window_atspi_test.sh PROGRAM
set -euo pipefail
program=$1
here=$(dirname "$0")
for tool in Xvfb dbus-run-session /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is missing (scripts/setup.sh installs it)"; exit 77; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "skipped: python3-pyatspi is missing"; exit 77; }

work=$(mktemp -d)
xvfb=
cleanup() {
    [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 300); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "FAIL: Xvfb did not start"; exit 1; }
export DISPLAY=:$(head -n1 "$work/display")
mkdir -p "$work/data"

# the session bus, at-spi and the program end with the session
XDG_CONFIG_HOME=$work/config QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 \
    dbus-run-session -- bash -c '
        /usr/libexec/at-spi-bus-launcher --launch-immediately &
        launcher=$!
        "$1" --dir "$2" &
        program=$!
        status=0
        /usr/bin/python3 "$3" || status=$?
        kill "$program" "$launcher" 2>/dev/null || true
        exit $status' _ "$program" "$work/data" "$here/window_atspi_check.py"
