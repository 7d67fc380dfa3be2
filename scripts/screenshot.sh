#!/usr/bin/env bash
# Starts the program under a virtual X display and saves a picture of the
# window to docs/form.png (or the file given). Installs Xvfb, ImageMagick and
# xwininfo, with the build's own packages, when they are missing.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs/form.png}

scripts/setup.sh xvfb imagemagick x11-utils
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
Xvfb -displayfd 3 -screen 0 1024x768x24 -dpi 96 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "screenshot: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
display=:$(head -n1 "$work/display")

mkdir "$work/data"
DISPLAY=$display QT_QPA_PLATFORM=xcb "$program" --dir "$work/data" >"$work/program.log" 2>&1 &
pids+=($!)

window=
for _ in $(seq 100); do
    window=$(xwininfo -display "$display" -root -tree 2>/dev/null |
             awk '/"Тарифікація"/ {print $1; exit}')
    [ -n "$window" ] && break
    sleep 0.1
done
if [ -z "$window" ]; then
    echo "screenshot: the window did not appear" >&2
    cat "$work/program.log" >&2
    exit 1
fi
sleep 1  # let it paint
mkdir -p "$(dirname "$out")"
import -display "$display" -window "$window" "$out"
echo "saved $out"
