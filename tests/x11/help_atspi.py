#!/usr/bin/python3
"""Reads the help boxes (F1) of the running calendar through AT-SPI, as a
screen reader does: F1 on the calendar, then F1 in one door opened with a
click where AT-SPI says its button stands; each box must show as an alert
captioned "Radevorozavaduz" whose label holds the help. Return confirms a
box, and Ctrl+W closes the door.

Usage: help_atspi.py DOOR "WINDOW CAPTION"   (exit 0 when all is read)
"""
import subprocess
import sys
import time

import pyatspi

APP = "Radevorozavaduz"


def application():
    for _ in range(100):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == APP:
                return app
        time.sleep(0.1)
    return None


def walk(acc, depth=0):
    yield acc
    if depth < 8:
        for i in range(min(acc.childCount, 200)):
            child = acc.getChildAtIndex(i)
            if child is not None:
                yield from walk(child, depth + 1)


def top_level(app, role, name):
    for _ in range(50):
        for i in range(app.childCount):
            w = app.getChildAtIndex(i)
            if w is not None and w.getRoleName() == role and w.name == name:
                return w
        time.sleep(0.1)
    return None


def help_text(app):
    """The text of the open help box, as a screen reader reads it, or None."""
    box = top_level(app, "alert", APP)
    if box is None:
        return None
    texts = [a.name for a in walk(box) if a.getRoleName() == "label" and a.name.strip()]
    return "\n".join(texts)


def key(name):
    subprocess.run(["xdotool", "key", name], check=True)
    time.sleep(0.3)


def main():
    door, caption = int(sys.argv[1]), sys.argv[2]
    app = application()
    if app is None:
        print("the calendar does not show in AT-SPI")
        return 1
    failures = []
    calendar = None
    for _ in range(50):
        calendar = next((app.getChildAtIndex(i) for i in range(app.childCount)
                         if app.getChildAtIndex(i) is not None and app.getChildAtIndex(i).name == "Knobelfenster"),
                        None)
        if calendar is not None:
            break
        time.sleep(0.1)
    if calendar is None:
        print("no calendar window")
        return 1
    # A click on the calendar's heading gives it the keyboard (there is no
    # window manager to do that).
    ext = calendar.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(ext.x + 30), str(ext.y + 30), "click", "1"], check=True)
    time.sleep(0.3)
    key("F1")
    text = help_text(app)
    if text is None or "Hilfe zum Adventskalender" not in text or "Strg+Q" not in text:
        failures.append(f"F1 on the calendar: {text!r}")
    key("Return")

    button = next((a for a in walk(app) if a.getRoleName() == "push button" and a.name.startswith(f"Tür {door}:")),
                  None)
    if button is None:
        print("\n".join(failures + [f"no button for door {door}"]))
        return 1
    ext = button.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(ext.x + ext.width // 2), str(ext.y + ext.height // 2), "click", "1"],
                   check=True)
    if top_level(app, "dialog", caption) is None:
        print("\n".join(failures + [f"the window {caption!r} of door {door} does not show"]))
        return 1
    time.sleep(0.3)
    key("F1")
    text = help_text(app)
    if text is None or f"Hilfe zu Tür {door}:" not in text or "Strg+W" not in text:
        failures.append(f"F1 in door {door}: {text!r}")
    key("Return")
    key("ctrl+w")
    gone = False
    for _ in range(30):
        if not any(app.getChildAtIndex(i) is not None and app.getChildAtIndex(i).name == caption
                   and app.getChildAtIndex(i).getState().contains(pyatspi.STATE_SHOWING)
                   for i in range(app.childCount)):
            gone = True
            break
        time.sleep(0.1)
    if not gone:
        failures.append(f"Ctrl+W left the window {caption!r} open")
    if failures:
        print("\n".join(failures))
        return 1
    print(f"the help boxes of the calendar and door {door} read through AT-SPI; Ctrl+W closed the door")
    return 0


if __name__ == "__main__":
    sys.exit(main())
