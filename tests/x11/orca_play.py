#!/usr/bin/python3
"""Plays doors of the running calendar by keys while Orca listens, and checks
what Orca speaks, read from its debug log as it is written.

Usage: orca_play.py ORCA_LOG PROGRAM DOOR...   (exit 0 when every door was heard as it should)
"""
import os
import re
import subprocess
import sys
import time

# "SPEECH OUTPUT: 'Zeile 2, Spalte 3' voice=uppercase{...}": the text, then the voice.
# Flat review's lines end in a list of the words' places: "'...'[{...}]".
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=\w+)?(?:\{.*\})?(?:\[.*\])?$")


class Orca:
    """What Orca has said, line by line, from its debug log."""

    def __init__(self, path):
        self.path = path
        self.file = None
        self.rest = ""
        self.heard = []  # every spoken line so far
        self.log = []  # every log line so far

    def _read(self):
        if self.file is None:
            if not os.path.exists(self.path):
                return
            self.file = open(self.path, encoding="utf-8", errors="replace")
        chunk = self.file.read()
        if not chunk:
            return
        self.rest += chunk
        *lines, self.rest = self.rest.split("\n")
        for line in lines:
            self.log.append(line)
            m = SPOKEN.search(line)
            if m:
                self.heard.append(m.group(1))

    def _wait(self, lines, since, pattern, timeout):
        """Waits until one of lines (the log's, or the spoken ones) from since
        on matches pattern; the line, or None."""
        end = time.time() + timeout
        while True:
            self._read()
            for line in lines[since:]:
                if re.search(pattern, line):
                    return line
            if time.time() > end:
                return None
            time.sleep(0.05)

    def wait_log(self, pattern, timeout=20):
        """Waits for a log line matching pattern; the line, or None."""
        return self._wait(self.log, len(self.log), pattern, timeout)

    def mark(self):
        self._read()
        return len(self.heard)

    def wait_spoken(self, pattern, since, timeout=10):
        """Waits until a line spoken after the mark matches pattern; the line, or None."""
        return self._wait(self.heard, since, pattern, timeout)

    def quiet(self, since, settle=0.4, timeout=2):
        """Waits until Orca has said something after the mark and then nothing
        for a moment; what it said."""
        end = time.time() + timeout
        count, changed = self.mark(), time.time()
        while time.time() < end:
            time.sleep(0.05)
            now = self.mark()
            if now != count:
                count, changed = now, time.time()
            elif count > since and time.time() - changed >= settle:
                break
        return self.heard[since:]


def key(name):
    subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)


FOODS = ["Hamburger", "Kirschen", "Eistüte", "Banane", "Hotdog", "Sandwich", "Käse", "Möhre", "Wein", "Bierkrug"]


# The ten sums of door 19, as its level has them.
SUMS_19 = [(15, 15, 0), (74, 16, 90), (36, 98, 134), (7, 7, 14), (19, 30, 49), (44, 60, 104), (42, 21, 21),
           (76, 93, 169), (48, 17, 31), (5, 50, 55)]


def digits_of_door_19(heard):
    """Each food's digit, from the sums Orca read last (the story at the
    opening reads them), laid over the level's numbers."""
    said = [line for line in heard if "Gleichung 10: " in line][-1]
    digits = {}
    sums = re.findall(r"Gleichung \d+: (.*?) (?:plus|minus) (.*?) gleich (.*?)\.", said)
    for words, numbers in zip(sums, SUMS_19):
        for foods, number in zip(words, numbers):
            for food, digit in zip(foods.split(), str(number)):
                digits[food] = int(digit)
    return digits


def zero_of_door_19(heard):
    """From row 1 down to the row of digit 0, and its digit key."""
    food = next(f for f, d in digits_of_door_19(heard).items() if d == 0)
    return ["Down"] * FOODS.index(food) + ["0"]


def next_of_door_19(heard):
    """The digit key of the row after that of 0, where the cursor went."""
    digits = digits_of_door_19(heard)
    zero_row = FOODS.index(next(f for f, d in digits.items() if d == 0))
    return [str(digits[FOODS[(zero_row + 1) % 10]])]


# Each door: the keys pressed one after another, and what Orca must say after
# each (a pattern one of its lines after the key matches). A key may be given
# as a function of what Orca said so far, giving the keys to press; a third
# pattern is what no line after the keys may match.
PLAYS = {
    # A lamp placed and taken away is heard at once, at the cursor's cell.
    # Below the lamp in the corner lies a lit or a black cell, where Space
    # changes nothing: that is heard too.
    2: [("Down", r"^Zeile 1, Spalte 1\.?$"), ("space", r"^Lampe\.?$"), ("Down", r"^Zeile 2, Spalte 1\.?$"),
        ("space", r"^(beleuchtet|schwarz(, \d)?)\. Unverändert\.?$"), ("Up", r"^Zeile 1, Spalte 1\.?$"),
        ("space", r"^leer\.?$")],
    # A punch, and the column's new character; the cursor's row within a column.
    # Row 12 alone in the blank column spells nothing: heard as unchanged.
    17: [("Down", r"^Spalte 1, Zeile 12\.?$"), ("Right", r"^„N“, Löcher 11 und 5\.?$"), ("space", r"^leer\.?$"),
         ("Down", r"^Spalte 2, Zeile 11\.?$"), ("Down", r"^Spalte 2, Zeile 0\.?$"),
         ("space", r"^„0“, Loch 0\.?$"), ("ctrl+z", r"^leer\.?$"), ("Up", r"^Spalte 2, Zeile 11\.?$"),
         ("Up", r"^Spalte 2, Zeile 12\.?$"), ("space", r"^leer\. Unverändert\.?$")],
    # A tile taken is heard as taken; dropped, the square's new piece.
    24: [("Down", r"^Zeile 1, Spalte 1\.?$"), ("space", r"^Teil aus Zeile \d, Spalte \d(, richtig)?, aufgenommen\.?$"),
         ("Right", r"^Zeile 1, Spalte 2\.?$"), ("space", r"^Teil aus Zeile \d, Spalte \d")],
    # A step and an undo, each with the room's reading.
    10: [("Right", r"^Leopold steht in Zeile 5, Spalte 6\. Links: frei, rechts: Kiste"),
         ("ctrl+z", r"^Leopold steht in Zeile 5, Spalte 5\. Links: Wand")],
    # A tilt: the count and where the ball came to rest, in one line.
    9: [("Right", r"^Züge 1\. Die Kugel liegt in Zeile 4, Spalte 9, frei nach links, oben\.")],
    # The first Tab into a field names it, and so does Shift+Tab back.
    3: [("Tab", r"^Honig text\.?$"), ("Tab", r"^Feinzucker text\.?$"), ("shift+Tab", r"^Honig text\.?$")],
    # Two right digits, each heard as the next row, without the whole window
    # read again; the cursor's sum by flat review (its current line); G reads
    # the sums with the digits found.
    19: [("Down", r"^Zeile 1, Hamburger: 0\.?$"),
         (zero_of_door_19, r"^Zeile \d+, \w+\.?$", r"dialog|Gleichung"),
         (next_of_door_19, r"^Zeile \d+, \w+\.?$", r"dialog|Gleichung"),
         ("KP_Up", r"^Gleichung \d+, (\w+ )+(plus|minus) (\w+ )+gleich (\w+ )+Zeile \d+, \w+"),
         ("g", r"^Gleichung 1: \w+ \w+ minus \w+ \w+ gleich 0\. Gleichung 2: .* Gleichung 10: ")],
    # The sums by G; the selector stepped after it is heard with its name,
    # an unset one as "keine Ziffer", never as its number.
    21: [("g", r"^Zeile 1: \w+ \w+ mal \w+ \w+ gleich \w+ \w+ \w+\. Zeile 2: .* Spalte 3: "),
         ("Down", r"^Ziffer für Ring 9 spin button\.?$"), ("Up", r"^keine Ziffer\.?$", r"10"),
         ("Tab", r"^Ziffer für Kreuz keine Ziffer spin button\.?$", r"10")],
    # The scratched line as the rings decipher it, before and after two turns
    # of the outer ring; the second turn says the ring alone, not the disk and
    # the window again. A sentence spoken is not called a label.
    8: [("F2", r"^So liest die Scheibe die Zeile jetzt: k y e g t n v & & z f q p ", r"label"),
        ("Up", r"^um 1 Platz im Uhrzeigersinn gedreht\. Der äußere Ring ist gegen den inneren um 1 Platz"),
        ("Up", r"^um 2 Plätze im Uhrzeigersinn gedreht\.", r"^Verschlüsselungsscheibe"),
        ("F2", r"^So liest die Scheibe die Zeile jetzt: o d n x a l m e e p t b i ")],
    # A chosen piece tells its squares, and a turn its new shape.
    14: [("Tab", r"^Spalte 3 bis 5, Zeile 2 bis 4, 0 von 5 Feldern im Umriss; Felder: Zeile 2 Spalte 4, "
                 r"Zeile 3 Spalte 3 bis 5, Zeile 4 Spalte 4\.?$"),
         ("Tab", r"^Teil 2 \(P\)$"),
         ("r", r"^Spalte 7 bis 9, Zeile 3 bis 4, 0 von 5 Feldern im Umriss; Felder: Zeile 3 Spalte 7 bis 9, "
               r"Zeile 4 Spalte 8 bis 9\.?$"),
         # The board read cell by cell from the piece's first square on.
         ("shift+Right", r"^Zeile 3, Spalte 7: außerhalb, Teil 2 \(P\)\.?$"),
         ("shift+Up", r"^Zeile 2, Spalte 7: außerhalb\.?$")],
    # A block tells its cells and where it slides; a slide that cannot be made says why.
    15: [("Right", r"^Block 2, hohes Rechteck, Spalte 1, Zeile 1 bis 2, nicht verschiebbar\.?$"),
         ("shift+Up", r"^Block 2 kann nicht nach oben\."),
         ("Down", r"^Zeile 2, Spalte 1\.?$"), ("Down", r"^Block 1, .*verschiebbar nach rechts\.?$"),
         ("shift+Right", r"^Block 1, großes Quadrat, Spalte 2 bis 3, Zeile 3 bis 4, verschiebbar nach links\.?$")],
}


def open_door(orca, door):
    """Tabs through the calendar until Orca names the door, then opens it."""
    for _ in range(30):
        mark = orca.mark()
        key("Tab")
        if (orca.wait_spoken(r"^Tür \d+:", mark, 3) or "").startswith(f"Tür {door}:"):
            mark = orca.mark()
            key("space")
            return orca.quiet(mark, settle=0.8)
    return None


def play(orca, door, failures):
    opened = open_door(orca, door)
    if opened is None:
        failures.append(f"Tab never reached door {door}; Orca said: {orca.heard[-5:]}")
        return
    print(f"door {door} opens: {opened}")
    for step in PLAYS[door]:
        name, expected, unwanted = (*step, None)[:3]
        names = name(orca.heard) if callable(name) else [name]
        mark = orca.mark()
        for one in names:
            key(one)
        if orca.wait_spoken(expected, mark, 8) is None:
            failures.append(f"door {door}: after {names} Orca said {orca.quiet(mark, timeout=0.5)}, "
                            f"nothing like {expected!r}")
            return
        said = orca.quiet(mark)
        if unwanted and any(re.search(unwanted, line) for line in said):
            failures.append(f"door {door}: after {names} Orca said {said}, and nothing may match {unwanted!r}")
            return
        print(f"  {names}: {said}")
    # The window closes by the window manager, and the calendar is back.
    mark = orca.mark()
    key("alt+F4")
    if orca.wait_spoken(rf"^Tür {door}:", mark, 5) is None:
        failures.append(f"door {door} closed, but Orca said {orca.quiet(mark, timeout=0.5)}")


def main():
    orca = Orca(sys.argv[1])
    line = orca.wait_log(r"SPEECH: (Using speech server factory|Not available)", 30)
    if line is None:
        print("Orca did not start: its log shows no speech server")
        print("\n".join(orca.log[-30:]))
        return 1
    if "speechdispatcherfactory" not in line:
        print("Orca has no speech: " + line)
        print("\n".join(orca.log[-30:]))
        return 1
    program = subprocess.Popen([sys.argv[2]], env={k: v for k, v in os.environ.items() if k != "QT_QPA_PLATFORM"}
                               | {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"})
    try:
        if orca.wait_spoken(r"^Tür \d+", 0, 30) is None:
            print("Orca never spoke a door of the calendar; it said:\n" + "\n".join(orca.heard))
            return 1
        failures = []
        for door in sys.argv[3:]:
            play(orca, int(door), failures)
            if failures:
                break
        if failures:
            print("\n".join(failures))
            print("Orca's last lines:\n" + "\n".join(orca.heard[-20:]))
            return 1
        print(f"Orca spoke {len(orca.heard)} lines, every door as it should")
        return 0
    finally:
        program.terminate()
        try:
            program.wait(10)
        except subprocess.TimeoutExpired:
            program.kill()


if __name__ == "__main__":
    sys.exit(main())
