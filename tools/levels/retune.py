#!/usr/bin/env python3
"""Sets the shots or the stars of level texts from a trial of the bot (tools/levels/table --save, or level_trial
--each).

    tools/levels/retune.py shots TRIAL [content/levels]
    tools/levels/retune.py stars TRIAL [content/levels]

The bot does not look at the shots it has left, so a trial with plenty of shots shows how each seed would go with
fewer: a seed won in k shots is won with any number from k up.

- shots: the fewest that let the bot win the share of seeds that the level's place in the waves asks for (`target`),
  at least 9 and at most 90. Without the seeds' shots (a trial without --each) a level keeps its shots.
- stars: the first sits under the points of every winning seed, so that a cleared ceiling earns it; the second at
  the points of the weaker third of the wins; the third at those of the best quarter, so that it takes one of the
  better plays. All within the ranges the game ships.
"""
import math
import os
import re
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import trials  # noqa: E402

LOWS, HIGHS = (3000, 10000, 20000), (110000, 215000, 285000)
# The share of seeds to win through each land's ten levels: a hard level (under 60 %) is followed by an easier one,
# and the waves sink slowly from land to land.
WAVE = (0.9, 0.75, 0.55, 0.85, 0.65, 0.45, 0.8, 0.6, 0.9, 0.5)
# Levels that teach something are kept easy.
TEACHING = {21, 33, 36, 51, 55, 66, 81, 101, 121, 141}


def target(number):
    if number <= 20:
        return 1.0 if number <= 8 else 0.95
    if number in TEACHING:
        return 0.9
    sink = 0.02 * ((number - 21) // 10)
    return max(0.35, WAVE[(number - 1) % 10] - sink)


def shots_for(number, t):
    each = t.get("each")
    if not each:
        return t["cannon"]
    wins = sorted(s for s, _ in each if s > 0)
    need = math.ceil(target(number) * len(each) - 1e-9)
    if len(wins) < need:
        return t["cannon"]
    return max(9, min(90, wins[need - 1] if need > 0 else 9))


def quantile(values, q):
    values = sorted(values)
    return values[min(len(values) - 1, int(q * len(values)))]


def stars_for(t):
    each = t.get("each")
    won = [p for s, p in each if s > 0] if each else []
    if not won:
        won = [t["points_least"], t["points"], t["points_most"]]
    first = min(won) * 0.7
    values = [first, quantile(won, 0.33), quantile(won, 0.75)]
    out = []
    for value, low, high in zip(values, LOWS, HIGHS):
        # Rounded down, and the second and third strictly under the play they stand for: a star lights only
        # above its threshold.
        value = max(low, min(high, int(value // 500 if not out else (value - 1) // 500) * 500))
        if out and value <= out[-1]:
            value = out[-1] + 1000
        out.append(value)
    return out


def main():
    if len(sys.argv) < 3 or sys.argv[1] not in ("shots", "stars"):
        sys.exit("usage: retune.py shots|stars TRIAL [content/levels]")
    mode, trial = sys.argv[1], sys.argv[2]
    folder = sys.argv[3] if len(sys.argv) > 3 else os.path.join(os.path.dirname(__file__), "..", "..", "content",
                                                                "levels")
    for number, t in sorted(trials.read(trial).items()):
        path = os.path.join(folder, f"{number:03}.lvl")
        with open(path, encoding="utf-8") as f:
            text = f.read()
        if mode == "shots":
            new = f"shots: {shots_for(number, t)}"
            text = re.sub(r"^shots: \d+$", new, text, count=1, flags=re.M)
        else:
            new = "stars: " + " ".join(str(v) for v in stars_for(t))
            text = re.sub(r"^stars: .*$", new, text, count=1, flags=re.M)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        print(f"{number:03} {new}")


if __name__ == "__main__":
    main()
