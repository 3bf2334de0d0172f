"""The connecting dialog's waiting loop: two chain links nudging together in the middle of a ring of little bubbles
that light up one after another. The clip's origin is its top-left corner. Writes
content/animations/fbConnectWaiting."""
import math
import os

from heroes_path import ROOT
from rig import Rig, Sequence, write_clip
from svg import Pic, circle, path, ellipse

SIZE = 96
MID = SIZE / 2
DOTS = 8
RING = 38
N = 32
# Where each bubble of the ring stands, clockwise from the top.
RING_AT = []
BLUE = ("#d9f1ff", "#4aa8f0", "#1262b8")
OUT = "#0c3f7e"


def dot_pic():
    p = Pic("One of the little bubbles of the ring.")
    p.add(circle(0, 0, 6.5, fill=p.radial([(0, BLUE[0]), (0.5, BLUE[1]), (1, BLUE[2])], 0.38, 0.3, 0.8),
                 stroke=OUT, stroke_width=1.4))
    p.add(ellipse(-2.2, -2.8, 2.4, 1.4, fill="#ffffff", fill_opacity=0.85, transform="rotate(-30 -2.2 -2.8)"))
    return p


def link_pic(sign):
    """A rounded chain link lying across, its open side towards the other link."""
    p = Pic(f"The {'left' if sign < 0 else 'right'} chain link.")
    cx = 12 * sign
    d = (f"M{cx - 10} -7 L{cx + 10} -7 A7 7 0 0 1 {cx + 10} 7 L{cx - 10} 7 A7 7 0 0 1 {cx - 10} -7 Z")
    ring = f'<path d="{d}" fill="none" stroke="{OUT}" stroke-width="8.6" stroke-linejoin="round"/>'
    p.add(f'<g transform="translate(0.8 1.6)" opacity="0.25">{ring}</g>')
    p.add(ring)
    grad = p.linear([(0, "#ffffff"), (0.45, "#8fd0ff"), (1, "#2f86d8")])
    p.add(path(d, fill="none", stroke=grad, stroke_width=5.4, stroke_linejoin="round"))
    p.add(path(f"M{cx - 9} -7 L{cx + 8} -7", stroke="#ffffff", stroke_width=1.6, stroke_opacity=0.8,
               stroke_linecap="round"))
    return p


def build():
    r = Rig("fbConnectWaiting")
    dot = dot_pic()
    for i in range(DOTS):
        a = 2 * math.pi * i / DOTS - math.pi / 2
        x, y = MID + RING * math.cos(a), MID + RING * math.sin(a)
        RING_AT.append((x, y))
        r.part(f"dot{i + 1}", (0, 0), (-8, -8, 16, 16), dot, texture="dot")
    # The links cross in the middle: the left one's far end lies over the right one.
    for side, sign in (("r", 1), ("l", -1)):
        pic = link_pic(sign)
        pic.body = [f'<g transform="translate({MID} {MID}) rotate(-40)">{"".join(pic.body)}</g>']
        r.part(f"link_{side}", (MID, MID), (MID - 32, MID - 32, 64, 64), pic)
    return r


def chase(r):
    s = Sequence(r, "wait", N)
    step = N // DOTS
    for i in range(DOTS):
        part = f"dot{i + 1}"
        for f in range(1, N + 1, 2):
            # How long since this bubble was lit, as a share of the loop.
            age = ((f - 1 - i * step) % N) / N
            glow = max(0.0, 1 - age * 2.2) ** 1.5
            sc = 0.7 + 0.55 * glow
            s.key(part, f, "io", x=RING_AT[i][0], y=RING_AT[i][1], sx=sc, sy=sc, alpha=0.45 + 0.55 * glow)
        age = ((N - 1 - i * step) % N) / N
        glow = max(0.0, 1 - age * 2.2) ** 1.5
        s.key(part, N, sx=0.7 + 0.55 * glow, sy=0.7 + 0.55 * glow, alpha=0.45 + 0.55 * glow)
    # The links press together twice a loop, with a little swell.
    for side, sign in (("l", -1), ("r", 1)):
        part = f"link_{side}"
        for f0 in (1, N // 2 + 1):
            s.key(part, f0, "qout", x=0, y=0, sx=1, sy=1)
            # Along the links' own slant.
            s.key(part, f0 + 5, "io", x=round(-2.5 * sign * math.cos(math.radians(40)), 2),
                  y=round(2.5 * sign * math.sin(math.radians(40)), 2), sx=1.06, sy=1.06)
        s.key(part, N, x=0, y=0, sx=1, sy=1)
    s.key("link_l", 1, rot=0)
    s.key("link_r", 1, rot=0)
    return [s]


def main():
    r = build()
    folder = os.path.join(ROOT, "fbConnectWaiting")
    layout, total, _ = write_clip(r, chase(r), folder)
    print("fbConnectWaiting keyframes", total, "frames", layout[-1][2])


if __name__ == "__main__":
    main()
