#!/usr/bin/env bash
# Starts the program under a virtual X display and saves a picture of the
# window to docs/form.png (or the file given). Installs Xvfb, ImageMagick and
# xwininfo when they are missing.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs/form.png}
program=${PROGRAM:-build/app/tarifikatsiya}

need=()
command -v Xvfb >/dev/null || need+=(xvfb)
command -v import >/dev/null || need+=(imagemagick)
command -v xwininfo >/dev/null || need+=(x11-utils)
if ((${#need[@]})); then
    sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${need[@]}"
fi
[ -x "$program" ] || scripts/build.sh

work=$(mktemp -d)
display=:$((90 + RANDOM % 400))
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb "$display" -screen 0 1024x768x24 -dpi 96 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do xwininfo -display "$display" -root >/dev/null 2>&1 && break; sleep 0.1; done

mkdir "$work/data"
DISPLAY=$display QT_QPA_PLATFORM=xcb "$program" --dir "$work/data" >"$work/program.log" 2>&1 &
pids+=($!)

window=
for _ in $(seq 100); do
    window=$(xwininfo -display "$display" -root -tree 2>/dev/null |
             awk '/"Тарифікація"/ && / 938x699/ {print $1; exit}')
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
