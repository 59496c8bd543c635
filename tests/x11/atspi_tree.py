"""What the AT-SPI readers of the real-X tests share: the running program as
AT-SPI shows it, its tree walked as a screen reader walks it, its top-level
windows by name, and a click on the middle of what AT-SPI shows."""
import subprocess
import time

import pyatspi

APP = "Radevorozavaduz"


def application():
    """The running program in AT-SPI, waited for up to ten seconds, or None."""
    for _ in range(100):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == APP:
                return app
        time.sleep(0.1)
    return None


def walk(acc, depth=0):
    """Every object under acc with its depth, acc first."""
    yield acc, depth
    if depth < 12:
        for i in range(min(acc.childCount, 400)):
            child = acc.getChildAtIndex(i)
            if child is not None:
                yield from walk(child, depth + 1)


def window_of(app, title, role=None):
    """The program's top-level window of that name (and role, if given),
    waited for up to ten seconds, or None."""
    for _ in range(100):
        for i in range(app.childCount):
            w = app.getChildAtIndex(i)
            if w is not None and w.name == title and (role is None or w.getRoleName() == role):
                return w
        time.sleep(0.1)
    return None


def click_middle(acc):
    """A click with the mouse on the middle of acc, where AT-SPI says it stands."""
    ext = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(ext.x + ext.width // 2), str(ext.y + ext.height // 2), "click", "1"],
                   check=True)
