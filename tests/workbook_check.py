"""Checks a workbook the program wrote, as LibreOffice Calc reads it, against
the spreadsheet the program wrote beside it.

    workbook_check.py TITLE WORKBOOK WORKBOOK_CSV PROGRAM_CSV [FORMULA_TEXT]

WORKBOOK_CSV is the workbook saved by LibreOffice as CSV with every text cell
quoted and every number unquoted and unformatted (";", '"', UTF-8, English
numbers). Its table starts after the row of the column numbers (1, 2, …) and
ends at its totals row, «Разом». Every cell of it must be the program's CSV
cell: a figure a number of the same value (an empty cell empty, never 0), a
text a text (a number column's "№" a number), and every figure column must
sum to «Разом». TITLE must stand above the table; with FORMULA_TEXT, a text
that starts like a formula must be one of the table's texts, still a text.
The WORKBOOK itself must merge each group's heading over the columns under
it, and each heading without a group over both heading rows.
"""
import csv
import re
import sys
import zipfile
from decimal import Decimal

from official_list_check import fail


def workbook_rows(path):
    """Each row as (quoted, text) per cell, as LibreOffice wrote them."""
    rows = []
    with open(path, encoding="utf-8", newline="") as f:
        for line in f.read().split("\n"):
            cells, at = [], 0
            while at <= len(line) and line:
                if line.startswith('"', at):
                    end, text = at + 1, ""
                    while True:
                        q = line.index('"', end)
                        text += line[end:q]
                        if line.startswith('""', q):
                            text, end = text + '"', q + 2
                            continue
                        at = q + 1
                        break
                    cells.append((True, text))
                else:
                    end = line.find(";", at)
                    end = len(line) if end < 0 else end
                    cells.append((False, line[at:end]))
                    at = end
                at += 1  # the ";"
            rows.append(cells)
    return rows


def kopecks(text):
    return int((Decimal(text.replace(",", ".")) * 100).to_integral_value())


def unguarded(field):
    """A typed text as the program's CSV guards it: an apostrophe before a formula's start."""
    return field[1:] if field.startswith("'") and field[1:2] in ("=", "+", "-", "@", "\t", "\r") else field


def letters(column):
    text = ""
    column += 1
    while column:
        column, rest = divmod(column - 1, 26)
        text = chr(65 + rest) + text
    return text


def expected_merges(band, under, row):
    """The merged ranges of the two heading rows (Excel's row numbers from `row`)."""
    merges = set()
    for k, (_, text) in enumerate(band):
        if not text:
            continue
        if not under[k][1]:
            merges.add(f"{letters(k)}{row}:{letters(k)}{row + 1}")
            continue
        end = k
        while end + 1 < len(band) and not band[end + 1][1] and under[end + 1][1]:
            end += 1
        if end > k:
            merges.add(f"{letters(k)}{row}:{letters(end)}{row}")
    return merges


def main(title, workbook, workbook_csv, program_csv, formula_text=None):
    book = workbook_rows(workbook_csv)
    with open(program_csv, encoding="utf-8-sig", newline="") as f:
        program = list(csv.reader(f, delimiter=";"))
    header, expected = program[0], program[1:]
    width = len(header)
    numbers = [(True, str(n)) for n in range(1, width + 1)]
    start = next((r + 1 for r, row in enumerate(book) if row[:width] == numbers), None)
    if start is None:
        fail(f"no row of the column numbers 1–{width} over the table")
    if not any((True, title) in row for row in book[:start]):
        fail(f"«{title}» is not above the table")
    with zipfile.ZipFile(workbook) as z:
        merged = set(re.findall(r'<mergeCell ref="([A-Z]+[0-9]+:[A-Z]+[0-9]+)"', z.read("xl/worksheets/sheet1.xml").decode()))
    pad = lambda row: row[:width] + [(False, "")] * (width - len(row))
    heading = expected_merges(pad(book[start - 3]), pad(book[start - 2]), start - 2)
    if not heading or heading - merged:
        fail(f"the headings are not merged as the page heads them: {sorted(heading - merged)[:5]} missing")
    table = [row[:width] + [(False, "")] * (width - len(row)) for row in book[start:start + len(expected)]]
    if len(table) != len(expected) or table[-1][1] != (True, "Разом"):
        fail(f"{len(table)} rows of the table, the program's spreadsheet has {len(expected)} ending in «Разом»")
    figures = [c for c in range(width) if c != 1 and expected[-1][c] != ""]
    for r, (row, wanted) in enumerate(zip(table, expected)):
        for c in range(width):
            quoted, text = row[c]
            if wanted[c] == "":
                if text != "":
                    fail(f"row {r + 1}, column {c + 1}: «{text}» where the program's spreadsheet has nothing")
            elif c in figures or (c == 0 and wanted[c].isdigit()):
                if quoted:
                    fail(f"row {r + 1}, column {c + 1}: «{text}» is a text, not a number")
                if kopecks(text) != kopecks(wanted[c]):
                    fail(f"row {r + 1}, column {c + 1}: {text}, the program's spreadsheet {wanted[c]}")
            elif not quoted or text != unguarded(wanted[c]):
                fail(f"row {r + 1}, column {c + 1}: {(quoted, text)}, the program's spreadsheet «{wanted[c]}»")
    for c in figures:
        column = [kopecks(row[c][1]) for row in table[:-1] if row[c][1] != ""]
        if sum(column) != kopecks(table[-1][c][1]):
            fail(f"column {c + 1} sums to {sum(column)} kopecks, «Разом» says {table[-1][c][1]}")
    if formula_text is not None:
        texts = [text for row in table for quoted, text in row if quoted and text.startswith(formula_text)]
        if not texts:
            fail(f"no text of the table starts with «{formula_text}» as a text")
    print(f"{len(table) - 1} rows, {len(figures)} columns of numbers summing to «Разом», every cell the spreadsheet's")


if __name__ == "__main__":
    main(*sys.argv[1:])
