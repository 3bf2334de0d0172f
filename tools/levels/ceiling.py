#!/usr/bin/env python3
"""Redraws the top row of level texts so that it resists: short runs of one or two bubbles whose colours differ
from the bubbles hanging under them, and on later levels honeycomb in some of its cells, so that the player has to
work down to the ceiling or round it before six of its cells can go.

    tools/levels/ceiling.py NNN SINGLES COLOURS [HONEYCOMB [WALL]] [--seed=N] [content/levels]

SINGLES is the share of runs that are one bubble long (0 pairs only, 1 singles only), COLOURS how many colours the
row uses, HONEYCOMB how many of its cells are honeycomb (at most 5 with any other unpoppable cells there). The
obstacles, frozen bubbles and counters already in the row stay. WALL is the share of the gaps in the second row to
fill, each with a colour none of its neighbours has. Prints the new rows.
"""
import os
import random
import re
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check  # noqa: E402

# Spread out, so that honeycomb breaks the row into short pieces rather than standing in a block.
HONEY_COLUMNS = {1: [5], 2: [3, 7], 3: [2, 5, 8], 4: [1, 4, 6, 9], 5: [1, 3, 5, 7, 9]}


def below(rows, c):
    """The colours of the second-row cells touching top cell c."""
    if len(rows) < 2:
        return set()
    out = set()
    for nc in (c - 1, c):
        if 0 <= nc < len(rows[1]) and rows[1][nc] in check.COLOURS:
            out.add(rows[1][nc])
    return out


def wall(level, top, share, palette, rng):
    """Fills a share of the empty second-row cells, each with a colour that none of its neighbours has, so that the
    ceiling is reached only by popping or dropping what hangs under it."""
    rows = level.rows
    if len(rows) < 2 or share <= 0:
        return None
    second = list(rows[1]) + ["."] * (10 - len(rows[1]))
    third = list(rows[2]) + ["."] * (11 - len(rows[2])) if len(rows) > 2 else ["."] * 11
    empty = [c for c in range(10) if second[c] == "."]
    rng.shuffle(empty)
    for c in sorted(empty[:round(share * len(empty))]):
        near = {top[c], top[c + 1], third[c], third[c + 1], second[c - 1] if c > 0 else ".",
                second[c + 1] if c < 9 else "."}
        near = {level.kind(x)[1][0] for x in near if level.kind(x)[1]}
        choices = [x for x in palette if x not in near] or palette
        second[c] = rng.choice(choices)
    return second


def redraw(level, singles, colours, honey, rng, fill=0.0, keep=()):
    """The new top row, and the new second row when `fill` walls some of its gaps (else None). The columns in `keep`
    stay as they are, for a level whose idea lives in its top row."""
    rows = level.rows
    top = list(rows[0]) + ["."] * (11 - len(rows[0]))
    counts = {}
    for _, _, ch in level.cells():
        for x in level.kind(ch)[1]:
            counts[x] = counts.get(x, 0) + 1
    present = sorted(counts, key=lambda x: (counts[x], x))
    fixed = [c for c in range(11)
             if top[c] != "." and level.kind(top[c])[0] != "colour" or top[c].isupper() or c in keep]
    free = [c for c in range(11) if c not in fixed]
    unpoppable = sum(1 for c in fixed if level.kind(top[c])[0] in check.UNPOPPABLE)
    # Honeycomb is taught on level 33 and stands on no level before it.
    honey = max(0, min(honey, 5 - unpoppable)) if level.number >= check.FIRST["honeycomb"] else 0
    honey_at = [c for c in HONEY_COLUMNS.get(honey, []) if c in free]
    for c in honey_at:
        top[c] = "#"
    # The row's palette: the scarcest colours of the field, but none that hangs under most of the row.
    under = {}
    for c in free:
        for x in below(rows, c):
            under[x] = under.get(x, 0) + 1
    palette = sorted(present, key=lambda x: (under.get(x, 0), counts[x], rng.random()))[:max(2, colours)]
    c, previous = 0, None
    while c < 11:
        if c not in free or c in honey_at:
            previous = top[c] if top[c] in check.COLOURS else None
            c += 1
            continue
        length = 1 if rng.random() < singles else 2
        run = [c]
        if length == 2 and c + 1 < 11 and c + 1 in free and c + 1 not in honey_at:
            run.append(c + 1)
        touching = set().union(*(below(rows, k) for k in run))
        nxt = run[-1] + 1
        after = top[nxt] if nxt < 11 and nxt not in free else None
        choices = [x for x in palette if x != previous and x != after]
        choices.sort(key=lambda x: (x in touching, rng.random()))
        colour = choices[0] if choices else palette[0]
        for k in run:
            top[k] = colour
        previous = colour
        c = run[-1] + 1
    return top, wall(level, top, fill, present, rng)


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--seed")]
    seed = None
    for a in sys.argv[1:]:
        if a.startswith("--seed="):
            seed = int(a.split("=")[1])
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "levels")
    if len(args) > 3 and os.path.isdir(args[-1]):
        folder = args.pop()
    number, singles, colours = int(args[0]), float(args[1]), int(args[2])
    honey = int(args[3]) if len(args) > 3 else 0
    fill = float(args[4]) if len(args) > 4 else 0.0
    path = os.path.join(folder, f"{number:03}.lvl")
    level = check.Level(path)
    rng = random.Random(number if seed is None else seed)
    top, second = redraw(level, singles, colours, honey, rng, fill)
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    at = next(i for i, line in enumerate(lines) if re.match(r"^grid:\s*$", line)) + 1
    lines[at] = " ".join(top)
    if second:
        lines[at + 1] = " " + " ".join(second)
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines))
    print(f"{number:03} {' '.join(top)}" + (f"\n     {' '.join(second)}" if second else ""))


if __name__ == "__main__":
    main()
