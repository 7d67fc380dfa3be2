#!/usr/bin/env bash
# The tariffication list of 60 made-up teachers, checked by the tools an
# office has: MODE html parses the document back with Python's HTML parser,
# print prints it with headless Chromium, calc opens the spreadsheets with
# LibreOffice Calc in the Ukrainian language, widest prints the document
# with every figure at 9 999 999,99 and looks for a border through any printed
# word, as print does for the list itself; sheets prints the list of 45
# teachers at the grid of 2026 under its raise, where the rates pass
# 10 000 грн, and reads the words' places on its pages: no name broken inside
# a word, no figure on two lines, «Аркуш N з M» on every page, no word over
# another, and the note on the sums on a page of its own after the
# signatures. A missing tool is installed
# through scripts/setup.sh; the test skips only when it cannot be.
#   official_list_check.sh MODE SAMPLE [PROGRAM]
# With the program, the sample writes the teachers' statement and the
# program makes the list from it.
# With LIST_PICTURE=FILE.png, print also renders the first page there.
set -euo pipefail
mode=$1 sample=$2 program=${3:-}
here=$(cd "$(dirname "$0")" && pwd)
teachers=60
pages=5  # docs/tariffication-list.md states it
grid=()
if [ "$mode" = sheets ]; then
    teachers=45
    grid=(--grid-2026)
fi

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
if [ "$mode" = widest ]; then
    "$sample" "$work" "$teachers" --widest
else
    "$sample" "$work" "$teachers" "${grid[@]}" ${program:+"$program"}
fi
list="$work/Тарифікаційний список ЗОШ І - ІІІ ст. № 5"
check=(python3 "$here/official_list_check.py")

# Chromium prints the document; the pages' words and pictures show whether a
# border runs through any printed word.
print_document() {
    need chromium chromium
    need pdftotext poppler-utils
    local sandbox=()
    [ "$(id -u)" -ne 0 ] || sandbox=(--no-sandbox)  # root cannot keep Chromium's sandbox
    HOME=$work timeout 120 chromium --headless=new "${sandbox[@]}" --disable-gpu --no-pdf-header-footer \
        --user-data-dir="$work/chromium" --print-to-pdf="$work/list.pdf" "$list.html" 2>"$work/chromium.log" ||
        { cat "$work/chromium.log"; exit 1; }
    pdftotext -bbox "$work/list.pdf" "$work/words.html"
    pdftoppm -gray -r 150 "$work/list.pdf" "$work/page"
    "${check[@]}" borders "$work/words.html" "$work"/page-*.pgm
}

case $mode in
html)
    "${check[@]}" html "$list.html" "$work/expected.tsv"
    ;;
print)
    print_document
    pdfinfo "$work/list.pdf" >"$work/info.txt"
    pdftotext -raw "$work/list.pdf" "$work/text.txt"
    "${check[@]}" pdf "$work/info.txt" "$work/text.txt" "$work/expected.tsv" "$pages"
    if [ -n "${LIST_PICTURE:-}" ]; then
        pdftoppm -png -r 80 -f 1 -l 1 -singlefile "$work/list.pdf" "${LIST_PICTURE%.png}"
    fi
    ;;
widest)
    print_document
    ;;
sheets)
    print_document
    pdftotext -bbox-layout "$work/list.pdf" "$work/layout.html"
    "${check[@]}" sheets "$work/layout.html" "$list.html" "$work/expected.tsv"
    ;;
calc)
    need soffice libreoffice-calc-nogui
    # 59 ";", 34 '"', 76 UTF-8, from line 1, 1058 the Ukrainian (Ukraine) language of the columns
    HOME=$work timeout 180 soffice --headless "-env:UserInstallation=file://$work/profile" \
        --infilter="CSV:59,34,76,1,,1058" --convert-to xlsx --outdir "$work/xlsx" \
        "$list.csv" "$work/Тарифікація ЗОШ І - ІІІ ст. № 5.csv" >"$work/soffice.log" 2>&1 || { cat "$work/soffice.log"; exit 1; }
    xlsx="$work/xlsx/Тарифікаційний список ЗОШ І - ІІІ ст. № 5"
    "${check[@]}" calc "$xlsx.xlsx" "$work/xlsx/Тарифікація ЗОШ І - ІІІ ст. № 5.xlsx" "$work/expected.tsv"
    ;;
*)
    echo "unknown mode $mode" >&2
    exit 2
    ;;
esac
