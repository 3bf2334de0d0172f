#!/usr/bin/env python3
"""Tunes a range of levels with the bot: redraws each top row harder or easier until the level resists and still
meets its share of wins, then sets its shots and stars.

    tools/levels/tune.py FIRST LAST [--grades '{"41": 4}'] [--keep-rows]

Each level's text as it stands is the drawing to start from. A grade (0 to 7, see GRADES) says how hard
ceiling.py redraws its top row: the level is played with 90 shots on 20 seeds, and a level that the bot wins too
quickly goes up a grade, one that misses its share (retune.target) goes down. Then:

- shots: the fewest with which the share of seeds is won (the bot ignores the shots it has left, so the 90-shot
  trial shows this), raised step by step while a trial with them falls short; levels 1 to 20 get a margin over
  the bot, since a new player needs more shots than it does;
- where even the best win stays under the third star's floor (20000) the level gets the shots it lacks, so that
  three stars remain within reach of a good play;
- stars: retune.stars_for over a last trial, with one of the weaker player (retune.WEAKER_CHOICES) for the first.

--keep-rows leaves the rows alone and sets only the shots and stars. The columns in KEEP stay as drawn in every
redraw: they carry the level's idea (a stalk, a rope, a roof in the top row). Record the winning seeds afterwards
with tools/levels/record_seeds FIRST LAST.
"""
import argparse
import json
import os
import random
import re
import subprocess
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import ceiling  # noqa: E402
import check  # noqa: E402
import retune  # noqa: E402
import trials  # noqa: E402

# (share of single runs, colours, honeycomb, share of the second row's gaps walled), easiest first.
GRADES = [(0.0, 2, 0, 0), (0.15, 3, 0, 0), (0.3, 3, 1, 0), (0.45, 3, 2, 0.3), (0.55, 4, 2, 0.5), (0.65, 4, 3, 0.7),
          (0.8, 4, 4, 0.85), (1.0, 5, 5, 1.0)]
# Top-row columns that carry a level's idea.
KEEP = {
    5: range(11), 7: range(11), 13: range(11), 19: range(11), 24: range(3, 8), 25: [5], 28: range(11), 30: [5],
    31: [4, 5, 6], 32: range(11), 33: [2, 8], 38: range(3, 8), 42: [5], 43: range(11), 47: [2, 3, 4, 6, 7, 8],
    48: [5], 49: range(11), 50: [5], 52: [5], 54: [2, 8], 58: [1, 5, 9], 59: range(11), 60: [5], 61: [3, 8],
    62: [1, 2, 8, 9], 63: range(11), 66: [2, 5, 8], 68: [1, 4, 6, 9], 69: [2, 5, 8], 72: [5], 74: [4, 5],
    75: [2, 4, 6, 8], 80: [5], 84: [5], 90: [4, 5, 6],
}
PROBE_SHOTS = 90
SEEDS = 20
THIRD_FLOOR = retune.LOWS[2] + 500
FOLDER = os.path.join(trials.ROOT, "content", "levels")


def path(n):
    return os.path.join(FOLDER, f"{n:03}.lvl")


def header(n, key):
    with open(path(n), encoding="utf-8") as f:
        return re.search(rf"^{key}: (.*)$", f.read(), re.M).group(1)


def set_header(n, key, value):
    with open(path(n), encoding="utf-8") as f:
        text = f.read()
    with open(path(n), "w", encoding="utf-8") as f:
        f.write(re.sub(rf"^{key}: .*$", f"{key}: {value}", text, count=1, flags=re.M))


def draw(n, base, grade):
    """The level's text with its top rows redrawn at `grade` (None: as drawn)."""
    with open(path(n), "w", encoding="utf-8") as f:
        f.write(base)
    if grade is None:
        return
    singles, colours, honey, wall = GRADES[grade]
    top, second = ceiling.redraw(check.Level(path(n)), singles, colours, honey, random.Random(n), wall,
                                 KEEP.get(n, ()))
    lines = base.split("\n")
    at = next(i for i, line in enumerate(lines) if line.strip() == "grid:") + 1
    lines[at] = " ".join(top)
    if second:
        lines[at + 1] = " " + " ".join(second)
    with open(path(n), "w", encoding="utf-8") as f:
        f.write("\n".join(lines))


def play(ns):
    done = subprocess.run(["cmake", "--build", os.path.join(trials.ROOT, "build"), "-j", "2", "--target", "content"],
                          capture_output=True, text=True)
    if done.returncode:
        sys.exit(done.stdout[-3000:] + "\nthe content build failed")
    return trials.run(min(ns), max(ns), SEEDS, each=True)


def median_win(row):
    wins = sorted(s for s, _ in row["each"] if s > 0)
    return wins[len(wins) // 2] if wins else 0


def quick(n):
    """Fewer shots than this, as the bot's median win, is a ceiling that gives way too soon."""
    return 9 if n <= 10 else (12 if n <= 20 else 14)


def search(ns, bases, grades, rounds=5):
    bad = {n: len(GRADES) for n in ns}
    good = {n: -1 for n in ns}
    best = {}
    for _ in range(rounds):
        for n in ns:
            draw(n, bases[n], grades[n])
            set_header(n, "shots", PROBE_SHOTS)
            set_header(n, "stars", " ".join(str(v) for v in retune.LOWS))
        rows = play(ns)
        moved = False
        for n in ns:
            g, row = grades[n], rows[n]
            won = sum(1 for s, _ in row["each"] if s > 0) / len(row["each"])
            print(f"{n:03} grade {g} won {won:.2f} median {median_win(row)} target {retune.target(n):.2f}")
            if won >= retune.target(n):
                good[n], best[n] = max(good[n], -1 if g is None else g), g
                if g is not None and median_win(row) < quick(n) and g + 1 < min(bad[n], len(GRADES)):
                    grades[n], moved = g + 1, True
            elif g is not None:
                bad[n] = min(bad[n], g)
                if g > 0 and g - 1 > good[n]:
                    grades[n], moved = g - 1, True
                elif good[n] >= 0:
                    grades[n] = good[n]
                else:
                    grades[n], moved = None, True
        if not moved:
            break
    return {n: best.get(n, grades[n]) for n in ns}


def finish(ns):
    rows = play(ns)
    for n in ns:
        shots = retune.shots_for(n, rows[n])
        if n <= 20:
            shots = max(int(shots * 1.3) + 2, median_win(rows[n]) + 22)
        set_header(n, "shots", min(90, shots))
    rows = play(ns)
    for _ in range(5):
        short = [n for n in ns if rows[n]["won"] / SEEDS < retune.target(n) - 1e-9]
        if not short:
            break
        for n in short:
            shots = int(header(n, "shots"))
            set_header(n, "shots", min(90, shots + max(1, shots // 10)))
        rows = play(ns)
    poor = []
    for n in ns:
        wins = sorted(p for s, p in rows[n]["each"] if s > 0)
        if wins and wins[-1] < THIRD_FLOOR:
            # A shot left over is worth about 450 points in the baskets.
            set_header(n, "shots", min(90, int(header(n, "shots")) + (THIRD_FLOOR - wins[-1]) // 450 + 1))
            poor.append(n)
    if poor:
        rows = play(ns)
    weaker = trials.run(min(ns), max(ns), retune.WEAKER_SEEDS, each=True, choices=retune.WEAKER_CHOICES)
    for n in ns:
        set_header(n, "stars", " ".join(str(v) for v in retune.stars_for(rows[n], [weaker[n]] if n in weaker else [])))
    return play(ns)


def main():
    ap = argparse.ArgumentParser(description="Tunes levels with the bot.")
    ap.add_argument("first", type=int)
    ap.add_argument("last", type=int)
    ap.add_argument("--grades", default="{}", help='starting grades, e.g. {"41": 4}')
    ap.add_argument("--keep-rows", action="store_true")
    args = ap.parse_args()
    ns = list(range(args.first, args.last + 1))
    if not args.keep_rows:
        bases = {}
        for n in ns:
            with open(path(n), encoding="utf-8") as f:
                bases[n] = f.read()
        start = json.loads(args.grades)
        grades = {n: start.get(str(n), 1 if n <= 10 else 2 if n <= 20 else 4) for n in ns}
        grades = search(ns, bases, grades)
        print("grades " + json.dumps({str(n): g for n, g in grades.items()}))
        for n in ns:
            draw(n, bases[n], grades[n])
    rows = finish(ns)
    for n in ns:
        print(rows[n]["line"])


if __name__ == "__main__":
    main()
