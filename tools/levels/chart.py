#!/usr/bin/env python3
"""Draws the tuning chart from a saved trial (tools/levels/table --save FILE): the share of seeds won as bars and
the median shots of the wins as a line, by level, with the 90 % and 30 % targets. With the trial of the weaker
player (table --choices K --each --save WEAKER) it adds that player's share of seeds won as a tick on each bar, and a
red ring over each level where more than 1 in 20 of its clears of the ceiling were lost for points.

    tools/levels/chart.py TRIAL OUT.svg [WEAKER]
"""
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import trials  # noqa: E402

WIDTH, HEIGHT, LEFT, RIGHT, TOP, BOTTOM = 1200, 420, 50, 50, 30, 40


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit("usage: chart.py TRIAL OUT.svg [WEAKER]")
    rows = trials.read(sys.argv[1])
    weaker = trials.read(sys.argv[3]) if len(sys.argv) == 4 else {}
    if not rows:
        sys.exit(f"{sys.argv[1]} holds no trial lines")
    first, last = min(rows), max(rows)
    count = last - first + 1
    plot_w, plot_h = WIDTH - LEFT - RIGHT, HEIGHT - TOP - BOTTOM
    step = plot_w / count
    most_shots = max(10, max(r["shots"] for r in rows.values()))
    most_shots = (most_shots + 9) // 10 * 10

    def y_share(share):
        return TOP + plot_h * (1 - share)

    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" '
           f'font-family="sans-serif" font-size="11">',
           f'<rect width="{WIDTH}" height="{HEIGHT}" fill="white"/>']
    for share, colour in ((0.9, "#2a8"), (0.3, "#c44")):
        y = y_share(share)
        out.append(f'<line x1="{LEFT}" y1="{y:.1f}" x2="{WIDTH - RIGHT}" y2="{y:.1f}" stroke="{colour}" '
                   f'stroke-dasharray="4 3"/>')
        out.append(f'<text x="{LEFT - 4}" y="{y + 4:.1f}" text-anchor="end" fill="{colour}">{int(share * 100)}%</text>')
    points = []
    for n in range(first, last + 1):
        x = LEFT + (n - first) * step
        r = rows.get(n)
        if not r:
            continue
        share = r["won"] / r["seeds"]
        colour = "#c44" if share < 0.3 or (n <= 20 and share < 0.9) else "#69c"
        out.append(f'<rect x="{x + step * 0.1:.1f}" y="{y_share(share):.1f}" width="{step * 0.8:.1f}" '
                   f'height="{plot_h * share:.1f}" fill="{colour}"/>')
        w = weaker.get(n)
        if w:
            y = y_share(w["won"] / w["seeds"])
            out.append(f'<line x1="{x + step * 0.1:.1f}" y1="{y:.1f}" x2="{x + step * 0.9:.1f}" y2="{y:.1f}" '
                       f'stroke="#135" stroke-width="2"/>')
            short = w["losses"].get("bad_no_stars", 0)
            if 20 * short > w["won"] + short:
                out.append(f'<circle cx="{x + step / 2:.1f}" cy="{TOP + plot_h + 5}" r="{step * 0.4:.1f}" fill="none" '
                           f'stroke="#c44"/>')
        if r["won"]:
            points.append(f"{x + step / 2:.1f},{TOP + plot_h * (1 - r['shots'] / most_shots):.1f}")
        if n % 10 == 0 or n == first:
            out.append(f'<text x="{x + step / 2:.1f}" y="{HEIGHT - BOTTOM + 14}" text-anchor="middle">{n}</text>')
    out.append(f'<polyline points="{" ".join(points)}" fill="none" stroke="#e80" stroke-width="1.5"/>')
    for k in range(0, most_shots + 1, most_shots // 5):
        y = TOP + plot_h * (1 - k / most_shots)
        out.append(f'<text x="{WIDTH - RIGHT + 4}" y="{y + 4:.1f}" fill="#e80">{k}</text>')
    out.append(f'<line x1="{LEFT}" y1="{TOP + plot_h}" x2="{WIDTH - RIGHT}" y2="{TOP + plot_h}" stroke="#333"/>')
    weak = (", the weaker player's (ticks; a ring where over 1 in 20 of its clears fall short of the first star)"
            if weaker else "")
    out.append(f'<text x="{LEFT}" y="{TOP - 10}">Seeds won by the bot (bars, left){weak} and median shots of the '
               f'bot\'s wins (line, right), by level</text>')
    out.append("</svg>")
    with open(sys.argv[2], "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
