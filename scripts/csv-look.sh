#!/usr/bin/env bash
# Makes the spreadsheet of a list with two teachers by a replay of the real
# program, has LibreOffice Calc open it as a person would (headless) and turn
# it into PDF, and renders its first two pages and its last (the totals) to PNG
# for a look: the fields must stand in columns, the amounts as numbers. Installs LibreOffice Calc and Poppler when missing; not
# part of CI. Usage: scripts/csv-look.sh [OUT_DIR] (default build/csv-look)
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build/csv-look}

scripts/setup.sh libreoffice-calc poppler-utils
if [ -n "${PROGRAM:-}" ]; then
    program=$PROGRAM
else
    scripts/build.sh
    program=${BUILD_DIR:-build}/app/tarifikatsiya
fi

mkdir -p "$out"
rm -rf "$out/data" "$out/profile"
mkdir "$out/data"
"$program" --dir "$out/data" --replay tests/replay/create_add_summary.jsonl >/dev/null
sheet=$(find "$out/data" -name '*.csv' -print -quit)
cp "$sheet" "$out/sheet.csv"

# ";" between fields, '"' around them, UTF-8, from line 1, en-US numbers
# (the amounts have "." before their decimals); a profile of its own keeps
# the user's LibreOffice out of it
soffice --headless "-env:UserInstallation=file://$(realpath "$out")/profile" \
    --infilter="CSV:59,34,76,1,,1033" --convert-to pdf --outdir "$out" "$out/sheet.csv" >/dev/null
pages=$(pdfinfo "$out/sheet.pdf" | awk '/^Pages:/ {print $2}')
rm -f "$out"/sheet-*.png
pdftoppm -png -r 80 -f 1 -l 2 "$out/sheet.pdf" "$out/sheet"
pdftoppm -png -r 80 -f "$pages" -l "$pages" "$out/sheet.pdf" "$out/sheet"
ls "$out"/sheet-*.png
