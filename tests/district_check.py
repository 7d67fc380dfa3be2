"""Checks the district's table with an office's tools.

    district_check.py pdf INFO TEXT CSV
    district_check.py layout LAYOUT WORDS PAGE_PICTURE... (pdftotext -bbox-layout and -bbox, the pages at 150 dpi)
    district_check.py calc XLSX CSV

CSV is the table as the program wrote it: the schools and the totals row
that the printed page and the spreadsheet must show.
"""
import csv
import re
import sys
from decimal import Decimal

from official_list_check import check_borders, check_no_overlap, check_page_numbers, fail, page_words, sheet_cells

STATE = -1  # the last column: the file's state
FIGURES = 3  # the first column of figures, after the number, the school and its folder


def table(path):
    with open(path, encoding="utf-8-sig", newline="") as f:
        rows = list(csv.reader(f, delimiter=";"))
    return rows[0], rows[1:-1], rows[-1]


def check_pdf(info, text, sheet):
    _, schools, totals = table(sheet)
    with open(info, encoding="utf-8") as f:
        fields = dict(line.split(":", 1) for line in f if ":" in line)
    size = re.match(r"\s*([\d.]+) x ([\d.]+) pts", fields["Page size"])
    width, height = float(size.group(1)), float(size.group(2))
    if abs(width - 841.9) > 2 or abs(height - 595.3) > 2:
        fail(f"pages of {width} x {height} pts, not A4 landscape")
    with open(text, encoding="utf-8") as f:
        plain = "".join(f.read().split())  # a cell's lines joined, thin spaces gone
    for row in schools:
        if "".join(row[1].split()) not in plain:
            fail(f"{row[1]} is not printed")
    for cell in totals[FIGURES:STATE]:
        if cell not in plain:
            fail(f"the total {cell} is not printed")
    if "Разом" not in plain or "Зведенатарифікація" not in plain:
        fail("no heading or no totals row printed")
    print(f"{len(schools)} schools and the totals on {fields['Pages'].strip()} A4 landscape pages")


def check_calc(xlsx, sheet):
    header, schools, totals = table(sheet)
    cells, formulas = sheet_cells(xlsx)
    if formulas:
        fail("a typed text became a formula")
    if len(cells) != len(schools) + 2:
        fail(f"{len(cells)} rows for a header, {len(schools)} schools and the totals")
    for c in range(FIGURES, len(header) - 1):
        column = [r.get(c, ("", None)) for r in cells[1:]]
        written = [row[c] != "" for row in schools + [totals]]
        if any(v is not None for (_, v), w in zip(column, written) if not w):
            fail(f"column {header[c]}: a school not counted has a figure")
        counted = [cell for cell, w in zip(column, written) if w]
        if any(t != "n" for t, _ in counted):
            fail(f"column {header[c]} holds texts: {[v for t, v in counted if t != 'n'][:3]}")
        values = [Decimal(v) for _, v in counted]
        if sum(values[:-1]) != values[-1]:
            fail(f"column {header[c]} sums to {sum(values[:-1])}, its totals row says {values[-1]}")
    print(f"{len(schools)} schools: every figure a number, every column summing to its total")


def check_layout(layout, words, *pictures):
    """Every page numbered, no word over another, no border through any word:
    the headings wrap between words inside their cells."""
    pages = page_words(layout)
    check_page_numbers(pages)
    check_no_overlap(pages)
    check_borders(words, list(pictures))
    print(f"{len(pages)} pages, each numbered, no word over another")


if __name__ == "__main__":
    {"pdf": check_pdf, "calc": check_calc, "layout": check_layout}[sys.argv[1]](*sys.argv[2:])
