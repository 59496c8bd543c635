#!/usr/bin/python3
"""Reads the running calendar through AT-SPI as a screen reader does, opens
one door with a click where AT-SPI says its button stands, and checks what
the door's window tells: every control named, and the parts of the painted
surfaces that a player must read one by one.

Usage: atspi_read.py DOOR   (exit 0 when all is readable; the tree is printed on failure)
"""
import re
import subprocess
import sys
import time

import pyatspi

from atspi_tree import application, click_middle, walk, window_of

CONTROL_ROLES = {"push button", "check box", "text", "spin button", "label", "table", "list", "page tab"}


def describe(acc, depth):
    value = ""
    try:
        value = str(acc.queryValue().currentValue)
    except NotImplementedError:
        pass
    return "  " * depth + f"[{acc.getRoleName()}] {acc.name!r}" + (f" = {value}" if value else "")


def text_of(acc):
    try:
        return acc.queryText().getText(0, -1)
    except NotImplementedError:
        return ""


# The boards a player reads part by part: for each door, the name of each
# painted surface and at least how many named parts AT-SPI must find in it.
BOARDS = {
    1: [("Lager", 40)],
    2: [("Geschenkelager", 100)],
    6: [("Türme", 4)],
    7: [("Sudoku", 81)],
    8: [("Verschlüsselungsscheibe", 24)],
    9: [("Spielbrett", 81)],
    10: [("Lager", 20)],
    13: [("Kreismuster", 36)],
    14: [("Spielfeld", 12)],
    15: [("Spielfeld", 20)],
    17: [("Lochkarte", 80)],
    19: [("Gleichungen", 10), ("Lösung", 10)],
    21: [("Kryptogramm", 6)],
    24: [("Puzzlebild", 48)],
}


def check_boards(door, tree, failures):
    for name, least in BOARDS.get(door, []):
        boards = [acc for acc, _ in tree if acc.name == name and acc.getRoleName() in ("table", "list", "panel")]
        if not boards:
            failures.append(f"door {door}: no board {name!r} reaches AT-SPI")
            continue
        parts = [boards[0].getChildAtIndex(i) for i in range(boards[0].childCount)]
        named = [p for p in parts if p is not None and p.name.strip()]
        if len(named) < least or len(named) != len(parts):
            failures.append(f"door {door}: the board {name!r} shows {len(named)} named parts of {len(parts)}, "
                            f"at least {least} wanted")


# Doors played with keys only once open: the keys, one xdotool key name each,
# and the name of the part the screen reader must then find focused.
KEY_PLAY = {
    2: (["Down", "Right", "Right", "Down"], "Zeile 2, Spalte 3"),
    15: (["Down", "Down", "Down"], "Zeile 3, Spalte 1"),
}


def focused_part(window):
    for acc, _ in walk(window):
        if acc.getRoleName() in ("table cell", "list item") and acc.getState().contains(pyatspi.STATE_FOCUSED):
            return acc
    return None


def play_with_keys(window, door, failures):
    keys, expected = KEY_PLAY[door]
    for key in keys:
        subprocess.run(["xdotool", "key", key], check=True)
        time.sleep(0.15)
    part = None
    for _ in range(30):
        part = focused_part(window)
        if part is not None and part.name == expected:
            break
        time.sleep(0.1)
    if part is None or part.name != expected:
        failures.append(f"after the keys {keys} the focused part is {part.name if part else None!r}, not {expected!r}")
        return
    if door == 15:
        # The block under the cursor slides with Shift and an arrow, and the
        # cursor goes with it: the same block ("Block 1, ..."), on new cells.
        before = part.description
        subprocess.run(["xdotool", "key", "shift+Right"], check=True)
        time.sleep(0.3)
        after = focused_part(window)
        if (after is None or after.description.split(",")[0] != before.split(",")[0]
                or after.description == before or after.name == expected):
            failures.append(f"Shift+Right moved the cursor to {after.name if after else None!r} "
                            f"({after.description if after else None!r}), not with {before!r}")
    if door == 2:
        # A dark white cell takes a lamp from Space, as from a click.
        before = part.description
        subprocess.run(["xdotool", "key", "space"], check=True)
        time.sleep(0.3)
        after = focused_part(window)
        if before == "leer" and (after is None or after.description != "Lampe"):
            failures.append(f"Space on a dark cell gave {after.description if after else None!r}, not 'Lampe'")
    print(f"door {door}: the keys {keys} led a screen reader to {expected!r}")


def main():
    door = int(sys.argv[1])
    app = application()
    if app is None:
        print("the calendar does not show in AT-SPI")
        return 1
    failures = []
    buttons = {a.name: a for a, _ in walk(app) if a.getRoleName() == "push button" and a.name.startswith("Tür ")}
    if len(buttons) != 24:
        failures.append(f"{len(buttons)} door buttons instead of 24: {sorted(buttons)}")
    button = next((a for n, a in buttons.items() if n.startswith(f"Tür {door}:")), None)
    if button is None:
        print("\n".join(failures + [f"no button for door {door}"]))
        return 1
    click_middle(button)
    title = sys.argv[2]
    window = window_of(app, title)
    if window is None:
        print(f"the window {title!r} of door {door} does not show in AT-SPI")
        return 1
    time.sleep(0.5)
    tree = list(walk(window))
    for acc, depth in tree:
        role = acc.getRoleName()
        if role not in CONTROL_ROLES or acc.name.strip():
            continue
        if not acc.getState().contains(pyatspi.STATE_SHOWING):
            continue  # a hidden field, an editor not open now
        if role == "label" and not text_of(acc).strip():
            continue  # an empty status line, or a picture, says nothing to read
        if acc.parent.getRoleName() in ("table", "spin button"):
            continue  # read as part of its table
        failures.append(f"a {role} without a name: " + describe(acc, 0))
    names = [acc.name for acc, _ in tree]
    if door == 7:
        cells = [n for n in names if re.fullmatch(r"[A-I][1-9]", n)]
        if len(set(cells)) != 81:
            failures.append(f"the sudoku shows {len(set(cells))} of its 81 cells")
    if door == 17:
        columns = [n for n in names if re.fullmatch(r"Spalte ([1-9]|[1-7][0-9]|80)", n)]
        if len(set(columns)) != 80:
            failures.append(f"the punch card shows {len(set(columns))} of its 80 columns")
    check_boards(door, tree, failures)
    if door in KEY_PLAY and not failures:
        play_with_keys(window, door, failures)
    if failures:
        print("\n".join(failures))
        print("\n".join(describe(a, d) for a, d in tree[:300]))
        return 1
    print(f"door {door}: {len(tree)} objects, every control named")
    return 0


if __name__ == "__main__":
    sys.exit(main())
