#!/usr/bin/env bash
# The district's table of a region the program wrote (tests/district_sample),
# checked by the tools an education office has: MODE print prints the page
# with headless Chromium and checks that every page is numbered and that no
# word stands over another or has a border through it, calc opens the spreadsheet with LibreOffice Calc in
# the Ukrainian language. A missing tool is installed through
# scripts/setup.sh; the test skips only when it cannot be.
#   district_check.sh MODE SAMPLE
set -euo pipefail
mode=$1 sample=$2
here=$(cd "$(dirname "$0")" && pwd)

need() {
    local tool=$1
    shift
    command -v "$tool" >/dev/null && return
    # never wait for a password that no one will type
    if [ "$(id -u)" -eq 0 ] || sudo -n true 2>/dev/null; then
        "$here/../scripts/setup.sh" "$@" </dev/null >/dev/null 2>&1 || true
    fi
    command -v "$tool" >/dev/null || { echo "skipped: $tool cannot be installed ($*)"; exit 77; }
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
need python3 python3
"$sample" "$work" >"$work/messages.jsonl"
table="$work/out/Зведена тарифікація"
check=(python3 "$here/district_check.py")

case $mode in
print)
    need chromium chromium
    need pdftotext poppler-utils
    sandbox=()
    [ "$(id -u)" -ne 0 ] || sandbox=(--no-sandbox)  # root cannot keep Chromium's sandbox
    HOME=$work timeout 120 chromium --headless=new "${sandbox[@]}" --disable-gpu --no-pdf-header-footer \
        --user-data-dir="$work/chromium" --print-to-pdf="$work/table.pdf" "$table.html" 2>"$work/chromium.log" ||
        { cat "$work/chromium.log"; exit 1; }
    pdfinfo "$work/table.pdf" >"$work/info.txt"
    pdftotext -raw "$work/table.pdf" "$work/text.txt"
    "${check[@]}" pdf "$work/info.txt" "$work/text.txt" "$table.csv"
    pdftotext -bbox-layout "$work/table.pdf" "$work/layout.html"
    pdftotext -bbox "$work/table.pdf" "$work/words.html"
    pdftoppm -gray -r 150 "$work/table.pdf" "$work/page"
    "${check[@]}" layout "$work/layout.html" "$work/words.html" "$work"/page-*.pgm
    ;;
calc)
    need soffice libreoffice-calc-nogui
    # 59 ";", 34 '"', 76 UTF-8, from line 1, 1058 the Ukrainian (Ukraine) language of the columns
    HOME=$work timeout 180 soffice --headless "-env:UserInstallation=file://$work/profile" \
        --infilter="CSV:59,34,76,1,,1058" --convert-to xlsx --outdir "$work/xlsx" \
        "$table.csv" >"$work/soffice.log" 2>&1 || { cat "$work/soffice.log"; exit 1; }
    "${check[@]}" calc "$work/xlsx/Зведена тарифікація.xlsx" "$table.csv"
    ;;
*)
    echo "unknown mode $mode" >&2
    exit 2
    ;;
esac
