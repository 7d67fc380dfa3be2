#!/usr/bin/python3
"""Reads the form through at-spi as a screen reader does: every input of the
window has a name, the category's list is "Категорія" and the other posts'
lists "Інша посада 1" and "Інша посада 2" (each inner box named as its list),
and the five posts are radio buttons with their captions."""
import sys
import time

import pyatspi

INPUTS = {pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_CHECK_BOX,
          pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_PUSH_BUTTON}
LISTS = ["Категорія", "Інша посада 1", "Інша посада 2"]
POSTS = ["Директор", "ЗНВР", "ЗВР", "Педагог-організатор", "Психолог"]


def program():
    for _ in range(100):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == "tarifikatsiya" and app.childCount > 0:
                return app
        time.sleep(0.1)
    sys.exit("FAIL: the program is not on the accessibility bus")


def walk(node, found):
    try:
        role = node.getRole()
    except Exception:  # a node gone meanwhile
        return
    if role in INPUTS and node.getState().contains(pyatspi.STATE_SHOWING):
        found.append((role, node.name, node))
    for child in node:
        if child is not None:
            walk(child, found)


def main():
    found = []
    walk(program(), found)
    failures = []
    unnamed = [node.getRoleName() for _, name, node in found if not name]
    if unnamed:
        failures.append(f"{len(unnamed)} inputs have no name: {unnamed}")
    combos = [(n, node) for r, n, node in found if r == pyatspi.ROLE_COMBO_BOX]
    if [n for n, _ in combos] != LISTS:
        failures.append(f"the lists are named {[n for n, _ in combos]}, not {LISTS}")
    for name, node in combos:
        inner = [c.name for c in node if c is not None and c.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY)]
        if inner and inner != [name]:
            failures.append(f"the inner box of the list {name} is named {inner}")
    radios = [n for r, n, _ in found if r == pyatspi.ROLE_RADIO_BUTTON]
    if radios != POSTS:
        failures.append(f"the radio buttons are {radios}, not {POSTS}")
    checks = [n for r, n, _ in found if r == pyatspi.ROLE_CHECK_BOX]
    if any(n in POSTS for n in checks):
        failures.append(f"posts announced as check boxes: {checks}")
    texts = sum(1 for r, _, _ in found if r in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY))
    if texts < 100:
        failures.append(f"only {texts} text boxes found")
    for f in failures:
        print("FAIL:", f)
    print(f"{len(found)} inputs read, {texts} text boxes")
    sys.exit(1 if failures else 0)


main()
