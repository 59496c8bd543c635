#!/usr/bin/python3
"""Plays door 24 of the running calendar with keys alone to its verdict, as a
player on a real X server does: reads where each piece lies through AT-SPI,
carries every piece home with the arrows and Space, then expects exactly one
message box with the congratulation, confirms it with Return and expects no
box to follow while the finished picture stays open. A real message box runs
an event loop in which the picture repaints; that must open no second box.

Usage: atspi_verdict.py 24 CAPTION   (exit 0 when the verdict came once)
"""
import re
import subprocess
import sys
import time

import pyatspi

from atspi_tree import APP, application, click_middle, walk, window_of

SENTENCE = "Gratulation! Du hast das Bild korrekt zusammengesetzt!"


def boxes(app):
    found = []
    for i in range(app.childCount):
        w = app.getChildAtIndex(i)
        if w is not None and w.name == APP and w.getRoleName() in ("alert", "dialog"):
            found.append(w)
    return found


def box_text(box):
    return " ".join(a.name for a, _ in walk(box) if a.getRoleName() == "label" and a.name)


def keys(names):
    subprocess.run(["xdotool", "key", "--delay", "12", *names], check=True)


def main():
    title = sys.argv[2]
    app = application()
    if app is None:
        print("the calendar does not show in AT-SPI")
        return 1
    button = next((a for a, _ in walk(app) if a.getRoleName() == "push button" and a.name.startswith("Tür 24:")), None)
    if button is None:
        print("no button for door 24")
        return 1
    click_middle(button)
    window = window_of(app, title)
    if window is None:
        print(f"the window {title!r} does not show in AT-SPI")
        return 1
    time.sleep(0.5)
    board = next((a for a, _ in walk(window) if a.name == "Puzzlebild" and a.childCount == 48), None)
    if board is None:
        print("no picture of 48 squares")
        return 1
    # Which piece each square shows: "Zeile r, Spalte c" with "Teil aus Zeile R, Spalte C".
    shows = {}
    for i in range(board.childCount):
        part = board.getChildAtIndex(i)
        square = re.fullmatch(r"Zeile (\d), Spalte (\d)", part.name)
        piece = re.match(r"Teil aus Zeile (\d), Spalte (\d)", part.description)
        shows[(int(square[2]), int(square[1]))] = (int(piece[2]), int(piece[1]))
    where = {piece: square for square, piece in shows.items()}

    cursor = None
    def walk_to(target, out):
        nonlocal cursor
        if cursor is None:
            out.append("Right")  # the first arrow only shows the cursor, at the top left
            cursor = (1, 1)
        c, r = cursor
        out += ["Right"] * max(0, target[0] - c) + ["Left"] * max(0, c - target[0])
        out += ["Down"] * max(0, target[1] - r) + ["Up"] * max(0, r - target[1])
        cursor = target

    squares = [(c, r) for r in range(1, 7) for c in range(1, 9)]
    carries = 0
    for square in squares:
        if shows[square] == square:
            continue
        source = where[square]
        names = []
        walk_to(source, names)
        names.append("space")
        walk_to(square, names)
        names.append("space")
        keys(names)
        carries += 1
        other = shows[square]
        shows[square], shows[source] = square, other
        where[square], where[other] = square, source
        if any(shows[s] != s for s in squares) and boxes(app):
            print(f"a message box before the picture is whole, after {carries} carries")
            return 1

    seen = []
    for _ in range(50):
        seen = boxes(app)
        if seen:
            break
        time.sleep(0.1)
    # A second box came within 30 ms of the first; wait well beyond that.
    time.sleep(0.5)
    seen = boxes(app)
    texts = [box_text(b) for b in seen]
    if len(seen) != 1 or SENTENCE not in texts[0]:
        print(f"after {carries} carries {len(seen)} message boxes: {texts}")
        return 1
    keys(["Return"])
    time.sleep(1.0)
    left = boxes(app)
    if left:
        print(f"after Return {len(left)} message box(es) still open: {[box_text(b) for b in left]}")
        return 1
    if not any(app.getChildAtIndex(i) is not None and app.getChildAtIndex(i).name == title
               for i in range(app.childCount)):
        print("the finished picture's window closed")
        return 1
    print(f"door 24: whole after {carries} carries by keys, one congratulation, confirmed with Return")
    return 0


if __name__ == "__main__":
    sys.exit(main())
