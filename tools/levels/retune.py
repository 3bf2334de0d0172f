#!/usr/bin/env python3
"""Sets the shots or the stars of level texts from a trial of the bot (tools/levels/table --save, or level_trial
--each).

    tools/levels/retune.py shots TRIAL [content/levels]
    tools/levels/retune.py stars TRIAL [--weaker WEAKER]... [content/levels]

The bot does not look at the shots it has left, so a trial with plenty of shots shows how each seed would go with
fewer: a seed won in k shots is won with any number from k up.

- shots: the fewest that let the bot win the share of seeds that the level's place in the waves asks for (`target`),
  at least 9 and at most 90. Without the seeds' shots (a trial without --each) a level keeps its shots.
- stars: the first sits well under the points of every cleared ceiling, the bot's and, from WEAKER (a trial of the
  weaker player, table --choices N --each; more than one may be given), a player's who aims less well, so that a
  cleared ceiling almost always earns it; the second at the points of the weaker third of the bot's wins; the third at those of the best quarter,
  so that it takes one of the better plays. All within the ranges the game ships, and far enough apart that no two
  marks of the star bar overlap: the second no higher than the top one less a star's width of the shortest bar, the
  first as far under the second.
"""
import math
import os
import re
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import trials  # noqa: E402

LOWS, HIGHS = (3000, 10000, 20000), (110000, 215000, 285000)
# A star mark is 72 units wide and the shortest star bar of the layouts 240 long: marks closer than this share of the
# top threshold overlap.
MARK_SHARE = 72 / 240
# The first star under the least cleared ceiling by this share, to hold for plays that the trial did not meet.
FIRST_SHARE = 0.7
# The weaker player draws each shot from the bot's best few, on more seeds than the bot, to meet enough clears.
WEAKER_CHOICES = 3
WEAKER_SEEDS = 40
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


def cleared_points(t):
    """The points of every cleared ceiling of a trial with --each: its wins and those lost for points."""
    return [p for _, p in t.get("each", []) if p > 0]


def floor500(value):
    return int(value // 500) * 500


def stars_for(t, weaker=()):
    """The three thresholds from the bot's trial row `t` and the weaker player's rows of the same level."""
    each = t.get("each")
    won = [p for s, p in each if s > 0] if each else []
    if not won:
        won = [t["points_least"], t["points"], t["points_most"]]
    cleared = won + [p for w in weaker for p in cleared_points(w)]
    # Rounded down, and the second and third strictly under the play they stand for: a star lights only above its
    # threshold.
    third = max(LOWS[2], min(HIGHS[2], floor500(quantile(won, 0.75) - 1)))
    gap = math.ceil(MARK_SHARE * third / 500) * 500
    second = max(LOWS[1], min(HIGHS[1], floor500(quantile(won, 0.33) - 1), third - gap))
    first = max(LOWS[0], min(HIGHS[0], floor500(min(cleared) * FIRST_SHARE), second - gap))
    # A high top star with a low second leaves no room under it: the second rises instead, still a star under the top.
    second = max(second, first + gap)
    return [first, second, third]


def main():
    args = sys.argv[1:]
    weaker = []
    while "--weaker" in args:
        at = args.index("--weaker")
        if at + 1 >= len(args):
            sys.exit("--weaker needs a trial file")
        weaker.append(trials.read(args[at + 1]))
        del args[at:at + 2]
    if len(args) < 2 or args[0] not in ("shots", "stars"):
        sys.exit("usage: retune.py shots TRIAL [content/levels] | stars TRIAL [--weaker WEAKER] [content/levels]")
    mode, trial = args[0], args[1]
    folder = args[2] if len(args) > 2 else os.path.join(os.path.dirname(__file__), "..", "..", "content", "levels")
    for number, t in sorted(trials.read(trial).items()):
        path = os.path.join(folder, f"{number:03}.lvl")
        with open(path, encoding="utf-8") as f:
            text = f.read()
        if mode == "shots":
            new = f"shots: {shots_for(number, t)}"
            text = re.sub(r"^shots: \d+$", new, text, count=1, flags=re.M)
        else:
            new = "stars: " + " ".join(str(v) for v in stars_for(t, [w[number] for w in weaker if number in w]))
            text = re.sub(r"^stars: .*$", new, text, count=1, flags=re.M)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        print(f"{number:03} {new}")


if __name__ == "__main__":
    main()
