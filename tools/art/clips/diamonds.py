"""The bank's icons: heaps of sparkling diamonds, one looping sequence per pack, "1" the smallest heap and "5" the
largest. Writes content/animations/diamonds."""
import math
import os

from heroes_path import ROOT
from rig import Rig, Sequence, write_clip
from svg import Pic, ellipse, path

N = 40
OUT = "#0f3c78"
# Gem corners: the table on top, the girdle across, the point below.
TL, TR = (-8, -12), (8, -12)
L, A, C, B, R = (-16, -4), (-8, -4), (0, -4), (8, -4), (16, -4)
TIP = (0, 14)
FACETS = [
    ((TL, L, A), "#aef1ff"), ((TL, A, C), "#5fd6f8"), ((TL, C, TR), "#c9f7ff"), ((TR, C, B), "#3cb8ee"),
    ((TR, B, R), "#2394d8"), ((L, A, TIP), "#3fb3ea"), ((A, C, TIP), "#7fdcfa"), ((C, B, TIP), "#1d86d0"),
    ((B, R, TIP), "#1264b0"),
]

# Each heap back to front: (x, y, size, tilt). The heaps stand on y = 30 and grow from one gem to a mound.
HEAPS = [
    [(0, 6, 1.7, -6)],
    [(-12, 10, 1.2, -12), (12, 12, 1.25, 10), (0, 20, 1.1, 0)],
    [(-6, -4, 1.0, -8), (-20, 14, 1.0, -14), (18, 12, 1.05, 12), (6, 8, 1.1, 4), (-6, 22, 1.0, -4), (14, 24, 0.9, 8)],
    [(0, -14, 1.0, 2), (-16, -2, 0.95, -10), (16, -2, 0.95, 10), (-30, 16, 0.9, -16), (30, 16, 0.9, 16),
     (0, 4, 1.1, -2), (-16, 20, 1.0, -6), (16, 22, 1.0, 8), (0, 26, 0.95, 0)],
    [(-8, -26, 0.95, -6), (12, -22, 0.9, 10), (-24, -10, 0.9, -12), (24, -8, 0.95, 12), (0, -8, 1.1, 0),
     (-38, 10, 0.85, -18), (38, 10, 0.85, 18), (-18, 6, 1.0, -8), (18, 8, 1.0, 6), (-30, 24, 0.9, -10),
     (30, 24, 0.9, 12), (0, 14, 1.05, 2), (-12, 28, 0.95, -4), (14, 28, 0.95, 6)],
]
GEMS = max(len(h) for h in HEAPS)
# Sparkles for each heap: (x, y, size, first frame).
SPARKS = [
    [(-10, -10, 1.0, 4), (14, 12, 0.7, 20)],
    [(-20, -2, 0.9, 2), (16, 0, 0.8, 16), (2, 26, 0.6, 28)],
    [(-8, -16, 1.0, 2), (22, 2, 0.8, 14), (-24, 8, 0.7, 26)],
    [(0, -26, 1.0, 2), (26, 6, 0.9, 14), (-26, 4, 0.8, 22), (10, 18, 0.6, 30)],
    [(-8, -38, 1.0, 2), (30, -14, 0.9, 10), (-34, -2, 0.9, 20), (14, 4, 0.7, 26), (-16, 18, 0.6, 30)],
]
SPARKLES = max(len(s) for s in SPARKS)
# The glow behind each heap, by its size.
GLOW = [0.55, 0.7, 0.85, 1.0, 1.2]


def gem_pic():
    p = Pic("A cut diamond, its facets catching the light.")
    outline = f"M{TL[0]} {TL[1]} L{TR[0]} {TR[1]} L{R[0]} {R[1]} L{TIP[0]} {TIP[1]} L{L[0]} {L[1]} Z"
    p.shadow((-20, -16, 40, 36), path(outline), 1.0, 2.0, 1.4, 0.3, "#0b2a55")
    for pts, colour in FACETS:
        d = "M" + " L".join(f"{x} {y}" for x, y in pts) + " Z"
        p.add(path(d, fill=colour, stroke=colour, stroke_width=0.4, stroke_linejoin="round"))
    p.add(path(f"M{L[0]} {L[1]} L{R[0]} {R[1]} M{A[0]} {A[1]} L{TIP[0]} {TIP[1]} L{B[0]} {B[1]} "
               f"M{TL[0]} {TL[1]} L{A[0]} {A[1]} M{TR[0]} {TR[1]} L{B[0]} {B[1]}",
               fill="none", stroke="#ffffff", stroke_width=0.8, stroke_opacity=0.55, stroke_linejoin="round"))
    p.add(path(outline, fill="none", stroke=OUT, stroke_width=1.8, stroke_linejoin="round"))
    p.add(path("M-6 -10 L-2 -10 L-10 -5 L-13 -5 Z", fill="#ffffff", fill_opacity=0.9))
    return p


def spark_pic():
    p = Pic("A four-pointed twinkle.")
    star = "M0 -21 Q1.2 -1.2 21 0 Q1.2 1.2 0 21 Q-1.2 1.2 -21 0 Q-1.2 -1.2 0 -21 Z"
    p.add(ellipse(0, 0, 11, 11, fill=p.radial([(0, "#ffffff", 0.6), (1, "#fff6c0", 0)], 0.5, 0.5, 0.5)))
    p.add(path(star, fill="#ffffff", stroke="#ffc93a", stroke_width=2, stroke_linejoin="round"))
    return p


def glow_pic():
    p = Pic("Soft light behind the heap.")
    p.add(ellipse(0, 0, 46, 40, fill=p.radial([(0, "#ffffff", 0.95), (0.5, "#bdf0ff", 0.55), (1, "#bdf0ff", 0)],
                                              0.5, 0.5, 0.5)))
    return p


def build():
    r = Rig("diamonds")
    r.part("glow", (0, 0), (-48, -42, 96, 84), glow_pic())
    gem = gem_pic()
    for i in range(GEMS):
        r.part(f"gem{i + 1}", (0, 0), (-20, -16, 40, 36), gem, texture="gem")
    spark = spark_pic()
    for i in range(SPARKLES):
        r.part(f"spark{i + 1}", (0, 0), (-23, -23, 46, 46), spark, texture="spark", visible=False)
    return r


def heap(r, n):
    s = Sequence(r, str(n), N)
    gems, sparks = HEAPS[n - 1], SPARKS[n - 1]
    g = GLOW[n - 1]
    s.key("glow", 1, sx=g, sy=g * 0.9, alpha=0.8, y=2)
    s.key("glow", N // 2, sx=g * 1.08, sy=g * 0.97, alpha=1.0, y=2)
    s.key("glow", N, sx=g, sy=g * 0.9, alpha=0.8, y=2)
    for i in range(GEMS):
        part = f"gem{i + 1}"
        if i >= len(gems):
            s.key(part, 1, "step", vis=False)
            continue
        x, y, size, tilt = gems[i]
        s.key(part, 1, "step", vis=True)
        # Every gem rocks a little, each in its own time, so that the heap glitters.
        phase = (i * 7) % N
        for f in range(1, N + 1, 10):
            k = math.sin(2 * math.pi * (f - 1 + phase) / N)
            s.key(part, f, "io", x=x, y=y, sx=size * (1 + 0.03 * k), sy=size * (1 + 0.03 * k), rot=tilt + 3 * k)
        s.key(part, N, x=x, y=y, sx=size * (1 + 0.03 * math.sin(2 * math.pi * phase / N)),
              sy=size * (1 + 0.03 * math.sin(2 * math.pi * phase / N)), rot=tilt + 3 * math.sin(2 * math.pi * phase / N))
    for i in range(SPARKLES):
        part = f"spark{i + 1}"
        if i >= len(sparks):
            s.key(part, 1, "step", vis=False)
            continue
        x, y, size, f0 = sparks[i]
        s.key(part, 1, x=x, y=y, sx=0.01, sy=0.01, rot=0)
        if f0 > 1:
            s.key(part, f0 - 1, "step", vis=False)
        s.key(part, f0, "step", vis=True)
        s.key(part, f0, "qout", x=x, y=y, sx=0.05, sy=0.05, rot=0)
        s.key(part, f0 + 4, "qin", sx=size * 0.8, sy=size * 0.8, rot=45)
        s.key(part, f0 + 9, "step", sx=0.05, sy=0.05, rot=90, vis=False)
        s.key(part, N, sx=0.01, sy=0.01, rot=90)
    return s


def main():
    r = build()
    folder = os.path.join(ROOT, "diamonds")
    layout, total, _ = write_clip(r, [heap(r, n) for n in range(1, 6)], folder)
    print("diamonds keyframes", total, "frames", layout[-1][2])


if __name__ == "__main__":
    main()
