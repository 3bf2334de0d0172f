#!/usr/bin/env python3
"""Sets the shots or the stars of level texts from a trial of the bot (the output of level_trial).

    tools/levels/retune.py shots TRIAL [content/levels]
    tools/levels/retune.py stars TRIAL [content/levels]

The bot plays better than most people, so its figures are stretched before they are used:

- shots: a level the bot wins on most seeds in few shots gets fewer shots, never fewer than three times the
  bot's median and eight more, a quarter over its most, or the floor of its land; a level it often loses keeps
  its shots.
- stars: the third star sits a little over the bot's median points, the second at two thirds of it and the first,
  which a level needs to be won, well under the least points of any winning seed.
"""
import math
import os
import re
import sys

LOWS, HIGHS = (3000, 10000, 20000), (110000, 215000, 285000)


def read_trial(path):
    out = {}
    pattern = re.compile(r"^(\d{3}) won (\d+)/(\d+) stars .* points (\d+) (\d+) (\d+) shots (\d+) (\d+) (\d+) of (\d+)")
    with open(path, encoding="utf-8") as f:
        for line in f:
            m = pattern.match(line)
            if m:
                v = [int(x) for x in m.groups()]
                out[v[0]] = {"won": v[1], "seeds": v[2], "least": v[3], "median": v[4], "most": v[5],
                             "shots_median": v[7], "shots_most": v[8], "shots": v[9]}
    return out


def shots_for(number, t):
    if t["won"] < 0.6 * t["seeds"]:
        return t["shots"]
    floor = 18 if number < 40 else (15 if number < 100 else 12)
    want = max(3 * t["shots_median"] + 8, math.ceil(1.25 * t["shots_most"]) + 4, floor)
    return max(9, min(90, t["shots"], want))


def round_to(value, step=500):
    return int(round(value / step)) * step


def stars_for(t):
    share = t["won"] / t["seeds"]
    third = t["median"] * (1.05 if share >= 0.8 else 0.95)
    values = [min(t["least"] * 0.5, t["median"] * 0.3), t["median"] * 0.68, third]
    out = []
    for value, low, high in zip(values, LOWS, HIGHS):
        value = max(low, min(high, round_to(value)))
        if out and value <= out[-1]:
            value = out[-1] + 1000
        out.append(value)
    return out


def main():
    mode, trial = sys.argv[1], sys.argv[2]
    folder = sys.argv[3] if len(sys.argv) > 3 else os.path.join(os.path.dirname(__file__), "..", "..", "content",
                                                                "levels")
    results = read_trial(trial)
    for number, t in sorted(results.items()):
        path = os.path.join(folder, f"{number:03}.lvl")
        with open(path, encoding="utf-8") as f:
            text = f.read()
        if mode == "shots":
            new = f"shots: {shots_for(number, t)}"
            text = re.sub(r"^shots: \d+$", new, text, count=1, flags=re.M)
        elif mode == "stars":
            new = "stars: " + " ".join(str(v) for v in stars_for(t))
            text = re.sub(r"^stars: .*$", new, text, count=1, flags=re.M)
        else:
            sys.exit("mode is shots or stars")
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        print(f"{number:03} {new}")


if __name__ == "__main__":
    main()
