#!/usr/bin/env python3
"""Lays out levels drafted with their rows written close, one character to a cell and no spaces, into the level
texts of content/levels/: a space between cells and the offset rows indented. A draft holds any number of levels,
each opened by a line "=== NNN"; the header lines are copied as they stand, but for "stars: auto easy|mid|hard",
which becomes three thresholds estimated from the field (see `stars`) until play-testing gives better ones.

    tools/levels/lay.py DRAFT [content/levels]
"""
import os
import sys


# Nearly all of the score comes from the baskets: the field left at the goal falls (about 400 points a bubble)
# and the shots left are thrown (about 450 each, and a good player keeps about half of them). A harder level asks
# a smaller share of that for each star.
SHARES = {"easy": (0.15, 0.5, 0.9), "mid": (0.12, 0.42, 0.8), "hard": (0.08, 0.33, 0.7)}
LOWS, HIGHS = (3000, 10000, 20000), (110000, 215000, 285000)


def stars(rows, shots, grade):
    bubbles = sum(1 for row in rows for ch in row.split() if ch != ".")
    most = 400 * bubbles + 225 * shots
    out = []
    for share, low, high in zip(SHARES[grade], LOWS, HIGHS):
        value = max(low, min(high, int(round(most * share / 500.0)) * 500))
        if out and value <= out[-1]:
            value = out[-1] + 1000
        out.append(value)
    return " ".join(str(v) for v in out)


def main():
    draft = sys.argv[1]
    folder = sys.argv[2] if len(sys.argv) > 2 else os.path.join(os.path.dirname(__file__), "..", "..", "content",
                                                                "levels")
    number, out, in_grid, faults, grid_at = None, [], False, 0, 0

    def flush():
        if number is not None:
            shots = next(int(l.split()[1]) for l in out if l.startswith("shots:"))
            for i, l in enumerate(out):
                if l.startswith("stars: auto"):
                    out[i] = "stars: " + stars(out[grid_at:], shots, l.split()[2])
            with open(os.path.join(folder, f"{number}.lvl"), "w", encoding="utf-8") as f:
                f.write("\n".join(out).rstrip("\n") + "\n")

    with open(draft, encoding="utf-8") as f:
        for line in f.read().split("\n"):
            if line.startswith("==="):
                flush()
                number, out, in_grid = line.split()[1], [], False
                continue
            if number is None:
                continue
            if in_grid and line.strip() and not line.startswith(";"):
                row = len(out) - grid_at
                cells = line.strip()
                want = 11 if row % 2 == 0 else 10
                if len(cells) != want:
                    print(f"{number}: row {row} has {len(cells)} cells, not {want}: {cells}")
                    faults += 1
                out.append((" " if row % 2 else "") + " ".join(cells))
                continue
            out.append(line)
            if line.strip() == "grid:":
                in_grid, grid_at = True, len(out)
    flush()
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
