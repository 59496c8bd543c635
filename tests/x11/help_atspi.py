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

from atspi_tree import APP, application, click_middle, walk, window_of


def help_text(app):
    """The text of the open help box, as a screen reader reads it, or None."""
    box = window_of(app, APP, "alert")
    if box is None:
        return None
    texts = [a.name for a, _ in walk(box) if a.getRoleName() == "label" and a.name.strip()]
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
    calendar = window_of(app, "Knobelfenster")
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

    button = next((a for a, _ in walk(app) if a.getRoleName() == "push button" and a.name.startswith(f"Tür {door}:")),
                  None)
    if button is None:
        print("\n".join(failures + [f"no button for door {door}"]))
        return 1
    click_middle(button)
    if window_of(app, caption, "dialog") is None:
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
