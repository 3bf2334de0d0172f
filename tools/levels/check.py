#!/usr/bin/env python3
"""Checks the level texts in content/levels/ against the rules the build does not know: the land of each number,
when each obstacle and booster may first appear, the shots and rows, the start-ball count over all levels, and that
no two fields are alike, also mirrored or recoloured. With --stats it prints each level's figures and a rough score
estimate beside its stars, to help set shots and stars by hand.

    tools/levels/check.py [--stats] [content/levels]
"""
import os
import re
import sys

LANDS = [(10, "01_houses"), (20, "02_candies"), (30, "03_iceland"), (40, "04_farm"), (50, "05_oasis"),
         (60, "06_japan"), (70, "07_trees"), (80, "08_park"), (90, "10_vestern"), (100, "09_tibet"),
         (120, "11_canyon"), (140, "12_flowerland"), (160, "13_wonderland"), (180, "14_mushroom_town")]

# The first level on which each kind may stand; it teaches it.
FIRST = {"frozen": 21, "honeycomb": 33, "present": 36, "morph": 51, "hive": 55, "cloud": 66, "cactus": 81,
         "bumblebee": 101, "flower": 121, "game_over": 141}
BOOSTER_FIRST = {"11": 9, "12": 11, "13": 13}
START_LEVELS = 32

COLOURS = "rbgyvo"
BUILTIN = {".": None, "?": "rand", "#": "honeycomb", "*": "cactus", "c": "cloud", "f": "flower", "h": "hive",
           "z": "bumblebee", "x": "game_over"}
UNPOPPABLE = {"honeycomb", "cloud", "hive", "bumblebee", "flower", "game_over"}


def land(number):
    for last, ident in LANDS:
        if number <= last:
            return ident
    return None


class Level:
    def __init__(self, path):
        self.path = path
        self.number = int(os.path.basename(path)[:3])
        self.header = {}
        self.legend = {}
        self.rows = []
        self.comment = ""
        self.faults = []
        with open(path, encoding="utf-8") as f:
            lines = f.read().split("\n")
        in_grid = False
        for line in lines:
            if line.startswith(";") and not in_grid:
                self.comment += line[1:].strip() + " "
                continue
            line = line.split(";")[0].rstrip()
            if not line.strip():
                continue
            if in_grid:
                self.rows.append(line.split())
                continue
            key, _, value = line.partition(":")
            key, value = key.strip(), value.strip()
            if key == "grid":
                in_grid = True
            elif key == "legend":
                w = value.split()
                self.legend[w[0]] = w[1:]
            else:
                self.header[key] = value.split()

    def kind(self, ch):
        """(kind, colours, frozen) of a cell character."""
        if ch in COLOURS:
            return ("colour", [ch], False)
        if ch.lower() in COLOURS:
            return ("colour", [ch.lower()], True)
        if ch in BUILTIN:
            return (BUILTIN[ch], [], False)
        w = self.legend.get(ch)
        if not w:
            return ("unknown", [], False)
        if w[0] == "morph":
            return ("morph", w[1:3], False)
        if w[0] == "present":
            return ("present", [w[1]], False)
        return (w[0], [], False)

    def cells(self):
        for r, row in enumerate(self.rows):
            for c, ch in enumerate(row):
                if ch != ".":
                    yield r, c, ch


def neighbours(r, c):
    shift = 0 if r % 2 == 1 else -1
    return [(r, c - 1), (r, c + 1), (r - 1, c + shift), (r - 1, c + shift + 1), (r + 1, c + shift),
            (r + 1, c + shift + 1)]


def canonical(level, mirror):
    """The field with its colours renamed in order of first appearance, optionally mirrored."""
    names = {}
    out = []
    for row in level.rows:
        row = list(reversed(row)) if mirror else row
        text = []
        for ch in row:
            kind, colours, frozen = level.kind(ch)
            if kind == "colour":
                n = names.setdefault(colours[0], str(len(names)))
                text.append(n + ("F" if frozen else ""))
            elif kind in ("morph", "present"):
                text.append(kind + "".join(names.setdefault(x, str(len(names))) for x in colours))
            else:
                text.append(str(kind))
        out.append(",".join(text))
    return "/".join(out)


def check(level):
    f = level.faults
    n = level.number
    h = level.header
    if not level.comment.strip():
        f.append("no comment line giving the idea")
    if h.get("background", [None])[0] != land(n):
        f.append(f"background should be {land(n)}")
    shots = int(h.get("shots", ["0"])[0])
    if not 9 <= shots <= 90:
        f.append("shots outside 9-90")
    if not 6 <= len(level.rows) <= 33:
        f.append(f"{len(level.rows)} rows, outside 6-33")
    stars = [int(x) for x in h.get("stars", [])]
    if len(stars) == 3:
        lows, highs = (3000, 10000, 20000), (110000, 215000, 285000)
        for s, lo, hi in zip(stars, lows, highs):
            if not lo <= s <= hi:
                f.append(f"star {s} outside {lo}-{hi}")
        # The star bar's marks stand at the thresholds; on the shortest bar (240 long) a mark is 72 wide.
        for low, high in zip(stars, stars[1:]):
            if (high - low) * 240 < 72 * stars[-1]:
                f.append(f"stars {low} and {high} closer than a mark of the star bar")
    if n >= 9:
        b = h.get("booster")
        if not b:
            f.append("no booster offer")
        else:
            if BOOSTER_FIRST.get(b[0], 999) > n:
                f.append(f"booster {b[0]} before its level")
            if not 2 <= int(b[1]) <= 6:
                f.append("booster amount outside 2-6")
    elif "booster" in h:
        f.append("booster before level 9")
    seen_kinds = set()
    for r, c, ch in level.cells():
        kind, _, frozen = level.kind(ch)
        seen_kinds.add("frozen" if frozen else kind)
    for kind in seen_kinds:
        if FIRST.get(kind, 0) > n:
            f.append(f"{kind} before its level {FIRST[kind]}")
    for kind, first in FIRST.items():
        if first == n and kind not in seen_kinds:
            f.append(f"level {n} teaches {kind} but has none")
    # The top row: cells that can never pop, with the colour cells a bumblebee may turn into honeycomb.
    fixed = set()
    for r, c, ch in level.cells():
        kind, _, _ = level.kind(ch)
        if r == 0 and kind in UNPOPPABLE:
            fixed.add(c)
        if kind == "bumblebee":
            for nr, nc in neighbours(r, c) + [(r, c)]:
                if nr == 0 and 0 <= nc < 11 and level.kind(level.rows[0][nc])[0] in ("colour", "bumblebee"):
                    fixed.add(nc)
    if len(fixed) > 5:
        f.append(f"{len(fixed)} top cells can never pop")


def estimate(level):
    bubbles = sum(1 for _ in level.cells())
    shots = int(level.header["shots"][0])
    # Most of the field reaches the baskets, at about 400 points a bubble; about 40 % of the shots are left over
    # for a good player, at about 450 each.
    return bubbles, int(0.75 * 400 * bubbles + 0.4 * 450 * shots)


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    stats = "--stats" in sys.argv
    folder = args[0] if args else os.path.join(os.path.dirname(__file__), "..", "..", "content", "levels")
    paths = sorted(p for p in os.listdir(folder) if re.fullmatch(r"\d{3}\.lvl", p))
    levels = [Level(os.path.join(folder, p)) for p in paths]
    forms = {}
    bad = 0
    for level in levels:
        check(level)
        for mirror in (False, True):
            form = canonical(level, mirror)
            if form in forms and forms[form] != level.number:
                level.faults.append(f"the same field as level {forms[form]}" + (" mirrored" if mirror else ""))
            forms.setdefault(form, level.number)
        if stats:
            bubbles, est = estimate(level)
            kinds = sorted({level.kind(ch)[0] for _, _, ch in level.cells()} - {"colour"})
            colours = sorted({x for _, _, ch in level.cells() for x in level.kind(ch)[1]})
            print(f"{level.number:03} rows {len(level.rows):2} bubbles {bubbles:3} shots {level.header['shots'][0]:>2}"
                  f" colours {''.join(colours):6} est {est:6} stars {' '.join(level.header.get('stars', []))}"
                  f" {' '.join(kinds)}")
        for fault in level.faults:
            print(f"{os.path.basename(level.path)}: {fault}")
            bad += 1
    with_start = sum(1 for level in levels if "start" in level.header)
    if len(levels) == 180 and with_start != START_LEVELS:
        print(f"{with_start} levels have start balls; {START_LEVELS} should")
        bad += 1
    print(f"{len(levels)} levels, {with_start} with start balls, {bad} faults")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
