#!/usr/bin/python3
"""Reads the program through at-spi as a screen reader does: the window is a
frame; every input of the window has a name, the category's list is
"Категорія" and the other posts' lists "Інша посада 1" and "Інша посада 2"
(each inner box named as its list), and the five posts are radio buttons with
their captions; the status line is a status bar whose name is its text and
tells each new text as a change of name; every dialog the menu opens names
each of its controls; the rate boxes are named by the grades the rates dialog set."""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

INPUTS = {pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_CHECK_BOX,
          pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_LIST,
          pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE, pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_TOGGLE_BUTTON,
          pyatspi.ROLE_SLIDER, pyatspi.ROLE_PAGE_TAB}
LISTS = ["Категорія", "Інша посада 1", "Інша посада 2"]
POSTS = ["Директор", "ЗНВР", "ЗВР", "Педагог-організатор", "Психолог"]
STATUS_WORDS = "Рядок стану"
# The commands whose dialogs are walked, in this order: the first two make
# the school's file and add a teacher, so that the teachers' list has one to show.
TEACHER = "Іваненко Олена Петрівна"
COMMANDS = [
    ("Файл", "Утворити нову тарифікацію"),
    ("Файл", "Додати в тарифікацію"),
    ("Файл", "Продовжити тарифікацію…"),
    ("Файл", "Тарифікаційний список…"),
    ("Файл", "Папка даних…"),
    ("Файл", "Зведення шкіл…"),
    ("Правка", "Повернути введене"),
    ("Правка", "Вчителі списку…"),
    ("Довідка", "Як працювати"),
    ("Довідка", "Про програму"),
]
RATES = ("Файл", "Розряди за тарифною сіткою…")
CHOSEN_GRADES = [10, 11, 12, 13, 14, 15]
RATE_HOLDERS = ["спеціаліста(1)", "спеціаліста(2)", "спеціаліста ІІ категорії", "спеціаліста І категорії",
                "спеціаліста вищої категорії", "посади"]
# Buttons that close a dialog leaving things as they were, the first found pressed.
CLOSERS = ["Скасувати", "Закрити", "Ні", "OK"]

failures = []
told = []  # (role, name) of every change of name told
walked = []  # the titles of the dialogs walked


def fail(text):
    failures.append(text)


def program():
    for _ in range(300):  # a loaded machine starts the program slowly
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == "tarifikatsiya" and app.childCount > 0:
                return app
        time.sleep(0.1)
    sys.exit("FAIL: the program is not on the accessibility bus")


def pump(seconds):
    context = GLib.MainContext.default()
    end = time.time() + seconds
    while time.time() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def on_name_change(event):
    try:
        told.append((event.source.getRole(), event.source.name))
    except Exception:  # a node gone meanwhile
        pass


def nodes(node, shown_only=False):
    try:
        node.getRole()
    except Exception:  # a node gone meanwhile
        return
    yield node
    for child in node:
        if child is not None and (not shown_only or showing(child)):
            yield from nodes(child, shown_only)


def showing(node):
    try:
        return node.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def focusable(node):
    try:
        return node.getState().contains(pyatspi.STATE_FOCUSABLE)
    except Exception:
        return False


def inputs(top):
    """The controls shown that a reader lands on: those of an input's role, and any other that takes the focus."""
    return [n for n in nodes(top, shown_only=True) if n.getRole() in INPUTS or (n != top and focusable(n))]


def find(top, role, name):
    for n in nodes(top):
        if n.getRole() == role and n.name == name:
            return n
    return None


def menu_item(main, menu, command):
    bar = find(main, pyatspi.ROLE_MENU_BAR, "")
    top = find(bar, pyatspi.ROLE_MENU_ITEM, menu) if bar else None
    return find(top, pyatspi.ROLE_MENU_ITEM, command) if top else None


def press_later(menu, command):
    """Presses a menu's command from another process: the press returns only
    once the dialog it opens has closed."""
    code = f"""
import pyatspi
def find(node, role, name):
    if node.getRole() == role and node.name == name:
        return node
    for child in node:
        if child is not None:
            found = find(child, role, name)
            if found:
                return found
for app in pyatspi.Registry.getDesktop(0):
    if app is not None and app.name == "tarifikatsiya":
        menu = find(app[0], pyatspi.ROLE_MENU_ITEM, {menu!r})
        item = find(menu, pyatspi.ROLE_MENU_ITEM, {command!r})
        try:
            item.queryAction().doAction(0)
        except Exception:
            pass
"""
    return subprocess.Popen([sys.executable, "-c", code])


def dialogs(app, main):
    return [w for w in app if w is not None and w != main and showing(w)]


def check_named(top, where):
    unnamed = [n.getRoleName() for n in inputs(top) if not n.name]
    if unnamed:
        fail(f"{where}: {len(unnamed)} controls have no name: {unnamed}")


def press(top, names):
    buttons = {n.name: n for n in nodes(top) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON and showing(n)}
    for name in names:
        if name in buttons:
            buttons[name].queryAction().doAction(0)
            return True
    return False


def run_command(app, main, menu, command, first_dialog=None):
    """Runs a menu's command and walks each dialog as it comes, closing it,
    until the command has returned and no dialog is left. `first_dialog`
    answers the first one instead."""
    where = f"«{command}»"
    helper = press_later(menu, command)
    end = time.time() + 60
    while time.time() < end:
        shown = dialogs(app, main)
        if shown:
            top = shown[-1]
            walked.append(top.name)
            check_named(top, f"{where} → «{top.name}»")
            if first_dialog:
                closed = first_dialog(top)
                first_dialog = None
            else:
                closed = press(top, CLOSERS)
            if not closed:
                fail(f"{where} → «{top.name}»: no button of {CLOSERS} closes it")
                break
            gone = time.time() + 5
            while time.time() < gone and top in dialogs(app, main):
                pump(0.05)
            continue
        if helper.poll() is not None:
            pump(1.0)  # a dialog that does not wait for its answer comes after the command
            if not dialogs(app, main):
                return
        pump(0.05)
    fail(f"{where} did not return")
    helper.kill()


def status_bar(main):
    bars = [n for n in nodes(main) if n.getRole() == pyatspi.ROLE_STATUS_BAR]
    if len(bars) != 1:
        fail(f"{len(bars)} status bars, not one")
        return None
    if bars[0].description != STATUS_WORDS:
        fail(f"the status bar is described as «{bars[0].description}», not «{STATUS_WORDS}»")
    return bars[0]


def check_form(main):
    found = [(n.getRole(), n.name, n) for n in inputs(main)]
    unnamed = [node.getRoleName() for _, name, node in found if not name]
    if unnamed:
        fail(f"{len(unnamed)} inputs have no name: {unnamed}")
    combos = [(n, node) for r, n, node in found if r == pyatspi.ROLE_COMBO_BOX]
    if [n for n, _ in combos] != LISTS:
        fail(f"the lists are named {[n for n, _ in combos]}, not {LISTS}")
    for name, node in combos:
        inner = [c.name for c in node if c is not None and c.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY)]
        if inner and inner != [name]:
            fail(f"the inner box of the list {name} is named {inner}")
    radios = [n for r, n, _ in found if r == pyatspi.ROLE_RADIO_BUTTON]
    if radios != POSTS:
        fail(f"the radio buttons are {radios}, not {POSTS}")
    checks = [n for r, n, _ in found if r == pyatspi.ROLE_CHECK_BOX]
    if any(n in POSTS for n in checks):
        fail(f"posts announced as check boxes: {checks}")
    texts = sum(1 for r, _, _ in found if r in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY))
    if texts < 100:
        fail(f"only {texts} text boxes found")
    return len(found), texts


def rate_box_names(main, grades):
    return [f"Тарифікаційний розряд {g} — ставка {h}, грн" for g, h in zip(grades, RATE_HOLDERS)]


def texts_named(main, names):
    return [n.name for n in nodes(main) if n.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY) and n.name in names]


def set_grades(top):
    """The rates dialog: its grade boxes named by the rates they are for, set to other grades, and OK."""
    spins = [n for n in nodes(top) if n.getRole() == pyatspi.ROLE_SPIN_BUTTON]
    names = [spin.name for spin in spins]
    wanted = [f"Розряд ставки {h}" for h in RATE_HOLDERS]
    if names != wanted:
        fail(f"the grade boxes are named {names}, not {wanted}")
    for spin, grade in zip(spins, CHOSEN_GRADES):
        spin.queryValue().currentValue = float(grade)
    pump(0.3)
    return press(top, ["OK"])


def main():
    app = program()
    frame = app[0]
    if frame.getRole() != pyatspi.ROLE_FRAME:
        fail(f"the window is a {frame.getRoleName()}, not a frame")
    inputs_read, texts = check_form(frame)
    before = rate_box_names(frame, [8, 9, 10, 11, 12, 15])
    if texts_named(frame, before) != before:
        fail(f"the rate boxes are named {texts_named(frame, before)} at start, not {before}")

    bar = status_bar(frame)
    pyatspi.Registry.registerEventListener(on_name_change, "object:property-change:accessible-name")
    pump(0.5)
    lines = []
    name = find(frame, pyatspi.ROLE_TEXT, "ПІП вчителя")
    if name is None:
        fail("no box «ПІП вчителя»")
    else:
        name.queryEditableText().setTextContents(TEACHER)
    for menu, command in COMMANDS + [RATES]:
        if menu_item(frame, menu, command) is None:
            fail(f"no command «{menu} → {command}»")
            continue
        run_command(app, frame, menu, command, set_grades if (menu, command) == RATES else None)
        pump(0.3)
        if bar is not None and bar.name and (not lines or lines[-1] != bar.name):
            lines.append(bar.name)
    if bar is not None:
        if not bar.name.startswith("Розряди заповнено за тарифною сіткою на "):
            fail(f"after the rates dialog the status bar reads «{bar.name}»")
    after = rate_box_names(frame, CHOSEN_GRADES)
    if texts_named(frame, after) != after:
        fail(f"the rate boxes are named {texts_named(frame, after)} after the dialog, not {after}")

    pump(0.5)  # the last change's event
    heard = [name for role, name in told if role == pyatspi.ROLE_STATUS_BAR]
    if not any(line.startswith(f"Додано вчителя «{TEACHER}»") for line in heard):
        fail(f"the add was not told: {heard}")
    missed = [line for line in dict.fromkeys(lines) if line not in heard]
    if missed:
        fail(f"the status bar's texts {missed} were never told; told: {heard}")
    if len(set(heard)) < 2:
        fail(f"the status bar told {heard}, not each of its texts")
    for f in failures:
        print("FAIL:", f)
    print(f"{inputs_read} inputs read, {texts} text boxes; dialogs walked: {', '.join(dict.fromkeys(walked))}")
    print("the status bar told:", *dict.fromkeys(heard), sep="\n  ")
    sys.exit(1 if failures else 0)


main()
