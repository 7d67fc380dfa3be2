"""Checks the tariffication list against the figures the statement writes.

    official_list_check.py html DOCUMENT EXPECTED
    official_list_check.py pdf INFO TEXT EXPECTED PAGES
    official_list_check.py borders WORDS PAGE_PICTURE... (the pictures at 150 dpi, PGM)
    official_list_check.py calc LIST_XLSX DETAIL_XLSX EXPECTED
    official_list_check.py sheets LAYOUT DOCUMENT EXPECTED (LAYOUT: pdftotext -bbox-layout of the print)

EXPECTED is the sample's expected.tsv: per teacher's block the name, category
and post and, column by column, the statement's texts of the cell's figures
(FIELDS below). Each is rounded here on its own, half up to hundredths with
Python's decimals, and summed; a row's total a month is the sum of its
accrued cells so rounded, its number of rates its hours ÷ 18 and its post's
percentage ÷ 100, each to two decimals; its last field, the statement's exact
total accrued, is kept for the line under the table. Blocks of one name
(without the blanks around it) are one person: her rows stand together at
her first, her number, name and total a month (the sum of her rows') on her
first row alone, and a note under them.
"""
import html
import re
import sys
import zipfile
from collections import Counter
import xml.etree.ElementTree as ElementTree
from decimal import ROUND_HALF_UP, Decimal
from html.parser import HTMLParser

COLUMNS = 29
# expected.tsv's fields of figures and the list's columns (from 0) they fill
FIELDS = {3: 7, 4: 8, 5: 9, 6: 10, 7: 11, 8: 12, 9: 13, 10: 14, 11: 15, 12: 16, 13: 17,
          15: 20, 16: 21, 17: 22, 18: 23, 19: 24, 20: 25, 21: 26, 22: 27}
POST_PERCENT = 14
GRADE, RATES, TOTAL = 6, 18, 28
HOURS_COLUMNS = {11, 13, 15}
ACCRUED_COLUMNS = [12, 14, 16, 17] + list(range(20, 28))
FIGURE_COLUMNS = sorted(set(FIELDS.values()) | {RATES, TOTAL})
CATEGORY_GRADES = {"спеціаліст(1)": 10, "спеціаліст(2)": 11, "ІІ категорія": 12, "І категорія": 13,
                   "Вища категорія": 14}
POSTS_OF_GRADE_15 = {"Директор", "ЗНВР", "ЗВР"}
THIN = "\u2009"


def rounded(value):
    return int(Decimal(value).quantize(Decimal("1"), rounding=ROUND_HALF_UP))


def hundredths(text):
    return rounded(Decimal(text.strip()) * 100)


def written(value, column, thousands):
    sign = "-" if value < 0 else ""
    whole, cents = divmod(abs(value), 100)
    groups = f"{whole:,}".replace(",", thousands if column not in (RATES,) else "")
    text = f"{sign}{groups},{cents:02d}"
    if column in HOURS_COLUMNS:
        text = text.rstrip("0").rstrip(",")
    return text


def printed(text):
    """A printed amount in hundredths: "1 536,70" gives 153670."""
    whole, _, cents = text.replace(THIN, "").partition(",")
    return int(whole) * 100 + (-1 if whole.startswith("-") else 1) * int(cents.ljust(2, "0"))


def expected_rows(path):
    rows = []
    with open(path, encoding="utf-8") as f:
        for line in f.read().split("\n"):
            if not line:
                continue
            fields = line.split("\t")
            values = {c: sum(hundredths(t) for t in fields[i].split("|") if t) for i, c in FIELDS.items()}
            hours = sum(values[c] for c in HOURS_COLUMNS)
            percent = Decimal(fields[POST_PERCENT].strip() or "0")
            values[RATES] = rounded(Decimal(hours) / 18) + rounded(percent)
            values[TOTAL] = sum(values[c] for c in ACCRUED_COLUMNS)
            grades = [str(CATEGORY_GRADES[fields[1]])] if fields[1] in CATEGORY_GRADES else []
            grades += ["15"] if fields[2] in POSTS_OF_GRADE_15 else []
            rows.append((fields[0], values, Decimal(fields[-1].strip()), ", ".join(grades)))
    totals = {c: sum(r[1][c] for r in rows) for c in FIGURE_COLUMNS}
    totals["statement"] = sum(r[2] for r in rows)
    return rows, totals


def person_of(name):
    return name.strip(" \t")


def persons(rows):
    """The blocks' rows of each person, in the order of her first block."""
    by_name = {}
    for row in rows:
        by_name.setdefault(person_of(row[0]), []).append(row)
    return list(by_name.values())


def fail(message):
    print("FAIL:", message)
    sys.exit(1)


class Table(HTMLParser):
    """The rows of the list's table: the heading's and the body's cells."""

    def __init__(self):
        super().__init__()
        self.part = None
        self.head, self.body, self.classes = [], [], []
        self.sheets = []  # of each table, a sheet of the list: its heading's rows, its body's and their classes
        self.cell = None
        self.tags = []
        self.styles = []
        self.in_style = False

    def handle_starttag(self, tag, attrs):
        self.tags.append((tag, dict(attrs)))
        if tag == "table":
            self.head, self.body, self.classes = [], [], []
            self.sheets.append((self.head, self.body, self.classes))
        elif tag in ("thead", "tbody"):
            self.part = tag
        elif tag == "tr" and self.part:
            (self.head if self.part == "thead" else self.body).append([])
            if self.part == "tbody":
                self.classes.append(dict(attrs).get("class", ""))
        elif tag in ("td", "th") and self.part:
            self.cell = ""
        elif tag == "style":
            self.in_style = True
            self.styles.append("")

    def handle_endtag(self, tag):
        if tag in ("td", "th") and self.cell is not None:
            (self.head if self.part == "thead" else self.body)[-1].append(self.cell)
            self.cell = None
        elif tag in ("thead", "tbody"):
            self.part = None
        elif tag == "style":
            self.in_style = False

    def merge_sheets(self):
        """The sheets as one table: each continuation sheet's rows after the
        first sheet's, without the number and the name they repeat."""
        head, body, classes = self.sheets[0]
        self.head, self.body, self.classes = [head[0], head[1], list(head[2])], [list(r) for r in body], classes
        rows = [k for k, kind in enumerate(classes) if kind != "person"]
        for more_head, more_body, more_classes in self.sheets[1:]:
            if more_head[2][:2] != ["1", "2"]:
                fail(f"a continuation sheet starts with the columns {more_head[2][:2]}, not the number and the name")
            self.head[2] += more_head[2][2:]
            more = [r for r, kind in zip(more_body, more_classes) if kind != "person"]
            if len(more) != len(rows):
                fail(f"a continuation sheet of {len(more)} rows for {len(rows)}")
            for k, cells in zip(rows, more):
                first_row = len(body[k]) == len(head[2])
                if first_row and cells[:2] != body[k][:2]:
                    fail(f"a continuation sheet's row starts with {cells[:2]}, not {body[k][:2]}")
                self.body[k] += cells[2:] if first_row else cells

    def handle_data(self, data):
        if self.cell is not None:
            self.cell += data
        if self.in_style:
            self.styles[-1] += data


def check_html(document, expected):
    rows, totals = expected_rows(expected)
    table = Table()
    with open(document, encoding="utf-8") as f:
        text = f.read()
    table.feed(text)
    table.close()
    table.merge_sheets()
    if [t for t, _ in table.tags if t == "script"] or any("src" in a or "href" in a for _, a in table.tags):
        fail("the document runs or fetches something")
    if len(table.styles) != 1 or not re.search(r"@page\s*\{[^}]*size:\s*A4 landscape", table.styles[0]):
        fail("no one style sheet with an A4 landscape page")
    if not re.search(r"thead\s*\{[^}]*display:\s*table-header-group", table.styles[0]):
        fail("the table's heading is not repeated on every page")
    if len(table.head) != 3 or table.head[0][0] != "№" or table.head[2] != [str(n + 1) for n in range(COLUMNS)]:
        fail(f"the heading is {table.head}")
    notes = [cells for cells, kind in zip(table.body, table.classes) if kind == "person"]
    body = [cells for cells, kind in zip(table.body, table.classes) if kind != "person"]
    if len(body) != len(rows) + 1 or table.classes[-1] != "totals":
        fail(f"{len(body)} rows for {len(rows)} teachers and the totals")
    # a person's later rows leave her number, name and total to the rowspan of her first
    body = [cells if len(cells) != COLUMNS - 3 else ["", ""] + cells + [""] for cells in body]
    people = persons(rows)
    if len(notes) != sum(len(p) > 1 for p in people):
        fail(f"{len(notes)} notes for {sum(len(p) > 1 for p in people)} persons in several blocks")
    at = 0
    for n, person in enumerate(people):
        for k, (name, values, _, grade) in enumerate(person):
            cells = body[at + k]
            shown = (str(n + 1), name) if k == 0 else ("", "")
            if len(cells) != COLUMNS or (cells[0], cells[1]) != shown or cells[3] != "":
                fail(f"row {at + k + 1}: {cells[:4]} for {name}")
            if cells[GRADE] != grade:
                fail(f"{name}: grade {cells[GRADE]!r}, not {grade!r}")
            for c in FIGURE_COLUMNS:
                want = written(values[c], c, THIN)
                if c == TOTAL:
                    want = written(sum(r[1][TOTAL] for r in person), c, THIN) if k == 0 else ""
                if cells[c] != want:
                    fail(f"{name}, column {c + 1}: {cells[c]!r}, not {want!r}")
        at += len(person)
    # the page read on its own: across every person's rows and down every column
    at = 0
    while at < len(body) - 1:
        rows_of = 1
        while at + rows_of < len(body) - 1 and body[at + rows_of][0] == "":
            rows_of += 1
        group = body[at:at + rows_of]
        if printed(group[0][TOTAL]) != sum(printed(r[c]) for r in group for c in ACCRUED_COLUMNS):
            fail(f"the items of {group[0][1]} do not sum to the total {group[0][TOTAL]}")
        at += rows_of
    for c in FIGURE_COLUMNS:
        if printed(body[-1][c]) != sum(printed(r[c]) for r in body[:-1] if r[c] != ""):
            fail(f"the total of column {c + 1} is not the sum of the cells above it")
    for note, person in zip(notes, (p for p in people if len(p) > 1)):
        name = person_of(person[0][0])
        if len(note) != 1 or f"Ім'я «{name}» стоїть у {len(person)} блоках" not in note[0]:
            fail(f"the note under {name} is {note}")
    table.body = body
    last = table.body[-1]
    if last[1] != "Разом" or any(last[c] != written(totals[c], c, THIN) for c in FIGURE_COLUMNS):
        fail(f"the totals row is {last}")
    for heading in ("Загальноосвітня школа І-ІІІ ступенів № 5 Зорелузької селищної ради", "код за ЄДРПОУ 02147483",
                    "на 2024/2025 навчальний рік, станом на 01.09.2024"):
        if heading not in text:
            fail(f"the heading lacks {heading!r}")
    # the note on the sums is the maker's: on the screen above the table, printed after the signatures alone
    notes = [m.start() for m in re.finditer(r'<p class="difference">', text)]
    if notes and not (len(notes) == 2 and text.rfind('<div class="on-screen">', 0, notes[0]) != -1
                      and notes[0] < text.find("<table") and text.find('<div class="signatures">') <
                      text.rfind('<div class="reference">', 0, notes[1])):
        fail("the note on the sums does not stand above the table on the screen and after the signatures")
    statement = totals["statement"]
    line = re.search(r'<p class="difference">Сума всіх зарплат у файлі тарифікації — ([\d,]+) грн, '
                     r'у списку — ([\d\u202f,]+) грн', text)
    if (rounded(statement * 100) != totals[TOTAL]) != bool(line):
        fail(f"the statement's {statement} beside the list's {totals[TOTAL]}, and the line is {line}")
    if line and (abs(Decimal(line.group(1).replace(",", ".")) - statement) > Decimal("1e-6")
                 or printed(line.group(2).replace("\u202f", "")) != totals[TOTAL]):
        fail(f"the line under the table says {line.group(0)}")
    print(f"{len(rows)} blocks of {len(persons(rows))} teachers and the totals as the printed figures sum")


def check_pdf(info, text, expected, pages):
    rows, totals = expected_rows(expected)
    with open(info, encoding="utf-8") as f:
        fields = dict(line.split(":", 1) for line in f if ":" in line)
    size = re.match(r"\s*([\d.]+) x ([\d.]+) pts", fields["Page size"])
    width, height = float(size.group(1)), float(size.group(2))
    if abs(width - 841.9) > 2 or abs(height - 595.3) > 2:
        fail(f"pages of {width} x {height} pts, not A4 landscape")
    page_count = int(fields["Pages"])
    if page_count > pages:
        fail(f"{len(rows)} teachers on {page_count} pages, more than {pages}")
    with open(text, encoding="utf-8") as f:
        pages_text = f.read().split("\f")
    plain = "".join("".join(pages_text).split())  # a cell's lines joined, thin spaces gone
    for name, _, _, _ in rows:
        if "".join(name.split()) not in plain:
            fail(f"{name} is not printed")
    for c in FIGURE_COLUMNS:
        if "".join(written(totals[c], c, "").split()) not in plain:
            fail(f"the total of column {c + 1} is not printed")
    if "Разом" not in plain:
        fail("no totals row printed")
    # every page of the table has its sheet's heading, the number and the name first
    for n, page in enumerate(p for p in pages_text if p.strip() and "Довідка до списку" not in p):
        if "Прізвище, ім'я, по батькові" not in page or not ("Ставка, грн" in page or "Доплати й надбавки, грн" in page):
            fail(f"page {n + 1} has no heading of the table")
    print(f"{len(rows)} blocks of {len(persons(rows))} teachers and the totals on {page_count} A4 landscape pages, "
          "the heading on each")


def read_pgm(path):
    with open(path, "rb") as f:
        data = f.read()
    parts = data.split(maxsplit=4)  # P5, width, height, maxval, pixels
    if parts[0] != b"P5":
        fail(f"{path} is not a grey picture")
    width, height = int(parts[1]), int(parts[2])
    return width, height, parts[4][:width * height]


def check_borders(words, pictures):
    """No printed word has a border through it: the pictures are the pages at
    150 dpi, the words' boxes pdftotext's, in points."""
    with open(words, encoding="utf-8") as f:
        markup = f.read()
    pages = re.findall(r"<page [^>]*>(.*?)</page>", markup, re.S)
    if len(pages) != len(pictures):
        fail(f"{len(pages)} pages of words for {len(pictures)} pictures")
    scale = 150 / 72
    checked = 0
    for n, (page, picture) in enumerate(zip(pages, pictures)):
        width, height, pixels = read_pgm(picture)

        def dark(x, y):
            return 0 <= x < width and 0 <= y < height and pixels[y * width + x] < 128

        for box in re.finditer(r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>',
                               page):
            text = box.group(5)
            if "_" in text or not re.search(r"\w", text):
                continue  # signature lines and dashes are strokes of their own
            x0, y0, x1, y1 = (float(box.group(i)) * scale for i in range(1, 5))
            left, right, top, bottom = int(x0) + 2, int(x1) - 1, int(y0) + 2, int(y1) - 1
            if x1 > width or y1 > height:
                fail(f"page {n + 1}: {text!r} stands outside the page")
            # a border through a word is a line of dark pixels crossing its box and reaching beyond it
            for x in range(left, right + 1):
                if all(dark(x, y) for y in range(top - 4, bottom + 5)):
                    fail(f"page {n + 1}: a border runs through {text!r} at {x / scale:.1f} pt")
            for y in range(top, bottom + 1):
                if all(dark(x, y) for x in range(left - 4, right + 5)):
                    fail(f"page {n + 1}: a border runs through {text!r} at {y / scale:.1f} pt")
            checked += 1
    if checked == 0:
        fail("no word checked")
    print(f"{checked} printed words on {len(pages)} pages, none crossed by a border")


NS = {"m": "http://schemas.openxmlformats.org/spreadsheetml/2006/main"}


def sheet_cells(xlsx):
    """Per row, per column index: (type, value); and whether any cell is a formula."""
    with zipfile.ZipFile(xlsx) as z:
        root = ElementTree.fromstring(z.read("xl/worksheets/sheet1.xml"))
    rows = []
    formulas = root.findall(".//m:f", NS)
    for row in root.findall(".//m:sheetData/m:row", NS):
        cells = {}
        for c in row.findall("m:c", NS):
            letters = re.match(r"[A-Z]+", c.get("r")).group(0)
            index = 0
            for ch in letters:
                index = index * 26 + ord(ch) - 64
            v = c.find("m:v", NS)
            cells[index - 1] = (c.get("t", "n"), v.text if v is not None else None)
        rows.append(cells)
    return rows, bool(formulas)


def check_calc(list_xlsx, detail_xlsx, expected):
    rows, totals = expected_rows(expected)
    sheet, formulas = sheet_cells(list_xlsx)
    if formulas:
        fail("a typed text became a formula")
    if len(sheet) != len(rows) + 2:
        fail(f"{len(sheet)} rows for a header, {len(rows)} teachers and the totals")
    # a person's later rows have no number, and their total stands on her first
    later = [0 not in r for r in sheet[1:-1]] + [False]
    for c in FIGURE_COLUMNS:
        column = [r.get(c, ("", None)) for r, empty in zip(sheet[1:], later) if not (c == TOTAL and empty)]
        if any(t != "n" for t, _ in column):
            fail(f"column {c + 1} holds texts: {[v for t, v in column if t != 'n'][:3]}")
        values = [rounded(Decimal(v) * 100) for _, v in column]
        if sum(values[:-1]) != values[-1] or values[-1] != totals[c]:
            fail(f"column {c + 1} sums to {sum(values[:-1])}, its totals row says {values[-1]}, "
                 f"the statement {totals[c]}")
    if any(TOTAL in r for r, empty in zip(sheet[1:], later) if empty):
        fail("a person's later row has a total of its own")
    if sum(later) != sum(len(p) - 1 for p in persons(rows)):
        fail(f"{sum(later)} later rows of persons in several blocks")
    n = 1
    while n < len(sheet) - 1:
        group = [sheet[n]]
        while n + len(group) < len(sheet) - 1 and later[n + len(group) - 1]:
            group.append(sheet[n + len(group)])
        if rounded(Decimal(group[0][TOTAL][1]) * 100) != sum(rounded(Decimal(r[c][1]) * 100)
                                                            for r in group for c in ACCRUED_COLUMNS):
            fail(f"row {n}'s items do not sum to its total")
        n += len(group)
    detail, formulas = sheet_cells(detail_xlsx)
    if formulas or len(detail) != len(rows) + 1:
        fail(f"the statement's spreadsheet has {len(detail)} rows or a formula")
    texts = [v for r in detail[1:] for t, v in r.values() if t != "n" and re.fullmatch(r"-?\d*[.,]\d+", v or "")]
    if texts:
        fail(f"numbers of the statement's spreadsheet load as texts: {texts[:3]}")
    last = max(detail[0])
    accrued = [r.get(last, ("", None)) for r in detail[1:]]
    if any(t != "n" for t, _ in accrued):
        fail("the statement's spreadsheet's totals accrued are texts")
    if [hundredths(v) for _, v in accrued] != [hundredths(str(r[2])) for r in rows]:
        fail("the statement's spreadsheet's totals accrued are not the statement's")
    print(f"{len(FIGURE_COLUMNS)} columns of numbers summing to the totals row, each row to its total")


def page_words(layout):
    """Per page, its words as (xMin, yMin, xMax, yMax, text), in points."""
    with open(layout, encoding="utf-8") as f:
        markup = f.read()
    pattern = r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>'
    return [[(*(float(w.group(i)) for i in range(1, 5)), html.unescape(w.group(5)))
             for w in re.finditer(pattern, page)]
            for page in re.findall(r"<page [^>]*>(.*?)</page>", markup, re.S)]


def check_page_numbers(pages):
    """«Аркуш N з M» on every page, N its place and M the count."""
    for n, words in enumerate(pages):
        texts = [w[4] for w in words]
        wanted = ["Аркуш", str(n + 1), "з", str(len(pages))]
        if not any(texts[k:k + 4] == wanted for k in range(len(texts))):
            fail(f"page {n + 1} does not say «{' '.join(wanted)}»")


def check_no_overlap(pages):
    """No printed word stands over another: the boxes' middle three fifths
    (a glyph's box reaches into the lines above and below it) do not meet."""
    for n, words in enumerate(pages):
        boxes = sorted(((x0, y0 + (y1 - y0) / 5, x1, y1 - (y1 - y0) / 5, t) for x0, y0, x1, y1, t in words),
                       key=lambda w: w[1])
        for k, a in enumerate(boxes):
            for b in boxes[k + 1:]:
                if b[1] >= a[3]:
                    break
                if a[0] < b[2] - 0.3 and b[0] < a[2] - 0.3:
                    fail(f"page {n + 1}: {a[4]!r} and {b[4]!r} stand over each other")


def pieces(text):
    """The pieces of a text a line may not break: between blanks, and after a hyphen."""
    return [p for word in text.split() for p in re.findall(r"[^-]*-|[^-]+", word)]


def figure_tokens(words):
    """The printed figures: words a thin space parts on one line joined again."""
    tokens = []
    ordered = sorted(words, key=lambda w: (round(w[1], 1), w[0]))
    k = 0
    while k < len(ordered):
        x0, y0, x1, y1, text = ordered[k]
        while (k + 1 < len(ordered) and re.fullmatch(r"-?\d{1,3}(\d{3})*", text)
               and abs(ordered[k + 1][1] - y0) < 0.5 and 0 <= ordered[k + 1][0] - x1 < 2
               and re.match(r"\d", ordered[k + 1][4])):
            k += 1
            x1, text = ordered[k][2], text + ordered[k][4]
        tokens.append(text)
        k += 1
    return tokens


def check_sheets(layout, document, expected):
    rows, totals = expected_rows(expected)
    pages = page_words(layout)
    check_page_numbers(pages)
    check_no_overlap(pages)
    with open(document, encoding="utf-8") as f:
        text = f.read()
    sheets = text.count("<table")
    # every piece of every name printed whole on each sheet
    people = persons(rows)
    wanted = Counter(p for person in people for p in pieces(person[0][0]) for _ in range(sheets))
    printed = Counter(p for words in pages for w in words for p in pieces(w[4]))
    split = [p for p, n in wanted.items() if printed[p] < n]
    if split:
        fail(f"names broken inside a word: {split[:5]}")
    # every figure on one line: a figure broken leaves its pieces, not itself
    figures = Counter()
    for person in people:
        for k, (_, values, _, _) in enumerate(person):
            for c in FIGURE_COLUMNS:
                if c != TOTAL:
                    figures[written(values[c], c, "")] += 1
        figures[written(sum(r[1][TOTAL] for r in person), TOTAL, "")] += 1
    for c in FIGURE_COLUMNS:
        figures[written(totals[c], c, "")] += 1
    tokens = Counter(t for words in pages for t in figure_tokens(words))
    broken = [f for f, n in figures.items() if tokens[f] < n]
    if broken:
        fail(f"figures not on one line: {broken[:5]}")
    # the note on the sums stands on a page of its own, after the signatures
    note = "difference" in text
    reference = [n for n, words in enumerate(pages) if "Довідка до списку" in " ".join(w[4] for w in words)]
    for n, words in enumerate(pages):
        said = " ".join(w[4] for w in words)
        noted = "Сума всіх зарплат у файлі тарифікації" in said or "не складається знову" in said
        if noted and n not in reference:
            fail(f"page {n + 1} holds the note on the sums")
        if n in reference and ("Разом" in [w[4] for w in words] or "Голова тарифікаційної комісії" in said):
            fail(f"page {n + 1}, the reference, holds the table or the signatures")
    if note != bool(reference) or (reference and reference != [len(pages) - 1]):
        fail(f"the note in the document: {note}; the reference on pages {[n + 1 for n in reference]}")
    signed = [n for n, words in enumerate(pages) if "Голова" in [w[4] for w in words]]
    print(f"{len(rows)} blocks on {sheets} sheets of {len(pages)} pages, each numbered: "
          f"{sum(wanted.values())} name pieces and {sum(figures.values())} figures whole, "
          f"signed on page {signed[0] + 1 if signed else None}, the note {'on the last page' if note else 'none'}")


if __name__ == "__main__":
    mode = sys.argv[1]
    if mode == "html":
        check_html(sys.argv[2], sys.argv[3])
    elif mode == "pdf":
        check_pdf(sys.argv[2], sys.argv[3], sys.argv[4], int(sys.argv[5]))
    elif mode == "borders":
        check_borders(sys.argv[2], sys.argv[3:])
    elif mode == "sheets":
        check_sheets(sys.argv[2], sys.argv[3], sys.argv[4])
    else:
        check_calc(sys.argv[2], sys.argv[3], sys.argv[4])
