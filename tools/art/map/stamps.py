"""Small pictures that stand on the map's ground: each draws itself with its foot at (x, y), s times its usual size,
and says how far around its foot it needs to be left alone. Drawn seen from the front, as the level backgrounds
draw them, so that the map and the levels look like one world."""
import math


def n(v):
    return f"{v:.1f}".rstrip("0").rstrip(".")


def shadow(x, y, rx, ry=None, op=0.22):
    return f'<ellipse cx="{n(x)}" cy="{n(y)}" rx="{n(rx)}" ry="{n(ry or rx * 0.32)}" fill="#1f2a10" fill-opacity="{op}"/>'


def g(x, y, s, body):
    return f'<g transform="translate({n(x)} {n(y)}) scale({s:.3f})">{body}</g>'


def circ(cx, cy, r, fill, stroke=None, sw=3, extra=""):
    st = f' stroke="{stroke}" stroke-width="{sw}"' if stroke else ""
    return f'<circle cx="{n(cx)}" cy="{n(cy)}" r="{n(r)}" fill="{fill}"{st}{extra}/>'


def ell(cx, cy, rx, ry, fill, stroke=None, sw=3, extra=""):
    st = f' stroke="{stroke}" stroke-width="{sw}"' if stroke else ""
    return f'<ellipse cx="{n(cx)}" cy="{n(cy)}" rx="{n(rx)}" ry="{n(ry)}" fill="{fill}"{st}{extra}/>'


def rect(x, y, w, h, fill, stroke=None, sw=3, rx=0, extra=""):
    st = f' stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round"' if stroke else ""
    return f'<rect x="{n(x)}" y="{n(y)}" width="{n(w)}" height="{n(h)}" rx="{n(rx)}" fill="{fill}"{st}{extra}/>'


def path(d, fill, stroke=None, sw=3, extra=""):
    st = f' stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round" stroke-linecap="round"' if stroke else ""
    return f'<path d="{d}" fill="{fill}"{st}{extra}/>'


def poly(points, fill, stroke=None, sw=3):
    d = "M" + " L".join(f"{n(a)} {n(b)}" for a, b in points) + " Z"
    return path(d, fill, stroke, sw)


def hi(cx, cy, rx, ry, op=0.45):
    return ell(cx, cy, rx, ry, "#ffffff", extra=f' fill-opacity="{op}"')


# ---- trees and plants ----

def round_tree(leaf="#5cbf3a", dark="#2f7d22", fruit=None):
    def draw(x, y, s, rnd):
        b = shadow(0, 0, 62)
        b += rect(-11, -70, 22, 72, "#8a5a2e", "#5a3716", 3, 5)
        b += circ(-34, -98, 40, leaf, dark, 4) + circ(34, -98, 40, leaf, dark, 4) + circ(0, -130, 50, leaf, dark, 4)
        b += circ(-34, -98, 37, leaf) + circ(34, -98, 37, leaf)
        b += hi(-14, -150, 20, 11, 0.35)
        if fruit:
            for fx, fy in ((-30, -95), (22, -128), (36, -90), (-8, -118)):
                b += circ(fx, fy, 8, fruit, "#7a1010", 2)
        return g(x, y, s, b)
    return draw, 75


def pine(snow=False, leaf="#2f9a53", dark="#1d5e33"):
    def draw(x, y, s, rnd):
        b = shadow(0, 0, 46)
        b += rect(-9, -34, 18, 36, "#7a4f2a", "#4d2f14", 3, 3)
        for i, (w, top) in enumerate(((56, -150), (48, -190), (38, -222))):
            base = top + 90
            b += poly([(-w, base), (0, top), (w, base)], leaf, dark, 4)
            if snow:
                b += path(f"M{-w * 0.55} {top + 48} L0 {top} L{w * 0.55} {top + 48} Q{w * 0.2} {top + 38} 0 {top + 50} "
                          f"Q{-w * 0.2} {top + 38} {-w * 0.55} {top + 48} Z", "#ffffff")
        return g(x, y, s, b)
    return draw, 58


def bush(leaf="#6ccc45", dark="#3c8a27", flower=None):
    def draw(x, y, s, rnd):
        b = shadow(0, 0, 48)
        b += circ(-24, -22, 24, leaf, dark, 3) + circ(24, -22, 24, leaf, dark, 3) + circ(0, -36, 28, leaf, dark, 3)
        b += circ(-24, -22, 21, leaf) + circ(24, -22, 21, leaf)
        b += hi(-6, -50, 12, 6, 0.35)
        if flower:
            for fx, fy in ((-22, -30), (10, -48), (26, -22)):
                b += circ(fx, fy, 6, flower, "#ffffff", 1.5)
        return g(x, y, s, b)
    return draw, 50


def flowers(colors=("#ff6f91", "#ffd84a", "#ffffff", "#b46cff")):
    def draw(x, y, s, rnd):
        b = ""
        for i in range(6):
            fx, fy = rnd.uniform(-40, 40), rnd.uniform(-22, 6)
            c = rnd.choice(colors)
            b += path(f"M{n(fx)} {n(fy)} l0 -18", "none", "#3f8f2a", 3)
            for k in range(5):
                a = k * 2 * math.pi / 5
                b += circ(fx + 7 * math.cos(a), fy - 18 + 7 * math.sin(a), 5.5, c)
            b += circ(fx, fy - 18, 4, "#ffe27a")
        return g(x, y, s, b)
    return draw, 45


def rock(fill="#a9a9b4", dark="#6d6d7a"):
    def draw(x, y, s, rnd):
        b = shadow(0, 0, 42)
        b += path("M-40 0 Q-44 -30 -18 -40 Q4 -56 26 -38 Q46 -24 40 0 Z", fill, dark, 4)
        b += path("M-20 -34 Q0 -46 18 -34", "none", "#ffffff", 4, ' stroke-opacity="0.5"')
        return g(x, y, s, b)
    return draw, 42


def mushroom(cap="#e8403a", dots="#ffffff"):
    def draw(x, y, s, rnd):
        b = shadow(0, 0, 36)
        b += path("M-12 0 Q-14 -26 -9 -40 L9 -40 Q14 -26 12 0 Z", "#fff3dc", "#b99a6a", 3)
        b += path("M-44 -36 Q-40 -86 0 -88 Q40 -86 44 -36 Q0 -26 -44 -36 Z", cap, "#7a1c18", 4)
        for dx, dy, r in ((-20, -58, 8), (8, -72, 7), (24, -50, 6)):
            b += circ(dx, dy, r, dots)
        return g(x, y, s, b)
    return draw, 46


def cherry_tree():
    def draw(x, y, s, rnd):
        b = shadow(0, 0, 66)
        b += path("M-8 0 Q-6 -50 -24 -78 M8 0 Q10 -60 30 -84 M0 -40 Q2 -80 0 -100", "none", "#6b3d24", 10)
        for cx, cy, r in ((-40, -98, 36), (40, -104, 36), (0, -128, 44), (-8, -92, 30)):
            b += circ(cx, cy, r, "#ffb7d1", "#d66b94", 4)
        for cx, cy, r in ((-40, -98, 33), (40, -104, 33)):
            b += circ(cx, cy, r, "#ffb7d1")
        b += hi(-10, -150, 22, 10, 0.5)
        for i in range(6):
            b += circ(rnd.uniform(-60, 60), rnd.uniform(-150, -80), 5, "#ffe3ee")
        return g(x, y, s, b)
    return draw, 78


def palm():
    def draw(x, y, s, rnd):
        b = shadow(0, 0, 52)
        b += path("M-6 0 Q-2 -80 22 -170 L34 -166 Q14 -80 12 0 Z", "#b07a3e", "#6e4520", 3)
        top = (28, -170)
        for ang, ln in ((-160, 95), (-120, 85), (-60, 85), (-20, 95), (-90, 70), (160, 60)):
            a = math.radians(ang)
            ex, ey = top[0] + ln * math.cos(a), top[1] + ln * math.sin(a) + 40
            mx, my = top[0] + ln * 0.5 * math.cos(a), top[1] + ln * 0.5 * math.sin(a) - 14
            b += path(f"M{n(top[0])} {n(top[1])} Q{n(mx)} {n(my - 10)} {n(ex)} {n(ey)} Q{n(mx)} {n(my + 14)} "
                      f"{n(top[0])} {n(top[1])} Z", "#4fb83c", "#26701f", 3)
        b += circ(22, -164, 8, "#7a4a20") + circ(34, -160, 8, "#7a4a20")
        return g(x, y, s, b)
    return draw, 70


def cactus():
    def draw(x, y, s, rnd):
        b = shadow(0, 0, 40)
        green, dark = "#4cae4f", "#23662a"
        b += rect(-14, -120, 28, 122, green, dark, 4, 14)
        b += path("M-14 -58 L-34 -58 Q-42 -58 -42 -70 L-42 -92", "none", dark, 20)
        b += path("M-14 -58 L-34 -58 Q-42 -58 -42 -70 L-42 -92", "none", green, 13)
        b += path("M14 -74 L32 -74 Q40 -74 40 -86 L40 -104", "none", dark, 20)
        b += path("M14 -74 L32 -74 Q40 -74 40 -86 L40 -104", "none", green, 13)
        b += path("M-4 -110 L-4 -10 M6 -104 L6 -16", "none", "#8fdc7d", 3)
        if rnd.random() < 0.5:
            b += circ(0, -124, 8, "#ff6fa8", "#b02a62", 2)
        return g(x, y, s, b)
    return draw, 44


def giant_flower(petal="#ffffff", centre="#ffcc33", tall=1.0):
    def draw(x, y, s, rnd):
        h = 150 * tall
        b = shadow(0, 0, 40)
        b += path(f"M0 0 Q-8 {-h * 0.5} 0 {-h}", "none", "#3a9a2c", 9)
        b += path(f"M-2 {-h * 0.35} Q-40 {-h * 0.5} -46 {-h * 0.3} Q-20 {-h * 0.25} -2 {-h * 0.35} Z", "#5cc546", "#2e7d22", 3)
        b += path(f"M2 {-h * 0.55} Q40 {-h * 0.7} 46 {-h * 0.5} Q20 {-h * 0.45} 2 {-h * 0.55} Z", "#5cc546", "#2e7d22", 3)
        for k in range(8):
            a = k * math.pi / 4
            b += ell(26 * math.cos(a), -h + 26 * math.sin(a), 20, 12, petal, "#00000033", 2,
                     f' transform="rotate({n(math.degrees(a))} {n(26 * math.cos(a))} {n(-h + 26 * math.sin(a))})"')
        b += circ(0, -h, 17, centre, "#c98a16", 3) + hi(-5, -h - 6, 7, 4, 0.6)
        return g(x, y, s, b)
    return draw, 50


def tulip(color="#ff4f6d"):
    def draw(x, y, s, rnd):
        b = shadow(0, 0, 34)
        b += path("M0 0 Q6 -60 0 -120", "none", "#3a9a2c", 8)
        b += path("M0 -40 Q-36 -60 -34 -90 Q-10 -70 0 -50 Z", "#5cc546", "#2e7d22", 3)
        b += path("M-28 -150 Q-30 -110 0 -104 Q30 -110 28 -150 L14 -132 L0 -156 L-14 -132 Z", color, "#8a1f33", 4)
        b += hi(-12, -134, 5, 10, 0.5)
        return g(x, y, s, b)
    return draw, 38


# ---- houses and buildings ----

def cottage(wall="#fff4dc", roof="#e4573d", roof_dark="#9c2d1c"):
    def draw(x, y, s, rnd):
        b = shadow(0, 0, 82)
        b += rect(-62, -96, 124, 96, wall, "#9a7a50", 4, 4)
        b += poly([(-80, -92), (0, -168), (80, -92)], roof, roof_dark, 5)
        b += rect(30, -176, 20, 44, "#b0604a", "#6a3020", 3)
        b += rect(-14, -54, 28, 54, "#9a5a2e", "#5d3215", 3, 12)
        b += rect(-50, -70, 26, 24, "#8fd8ff", "#5d6f7a", 3, 3) + rect(24, -70, 26, 24, "#8fd8ff", "#5d6f7a", 3, 3)
        b += path("M-60 -100 L0 -156 L20 -138", "none", "#ffffff", 4, ' stroke-opacity="0.35"')
        return g(x, y, s, b)
    return draw, 95


def fence(color="#f6f0e0", dark="#9a8660"):
    def draw(x, y, s, rnd):
        b = shadow(0, 0, 80, 10, 0.15)
        b += rect(-80, -34, 160, 8, color, dark, 2) + rect(-80, -18, 160, 8, color, dark, 2)
        for i in range(6):
            px = -75 + i * 30
            b += path(f"M{px - 6} 0 L{px - 6} -40 L{px} -48 L{px + 6} -40 L{px + 6} 0 Z", color, dark, 2.5)
        return g(x, y, s, b)
    return draw, 82


def barn():
    def draw(x, y, s, rnd):
        b = shadow(0, 0, 110)
        b += path("M-90 0 L-90 -110 L-60 -160 L60 -160 L90 -110 L90 0 Z", "#d9413a", "#7d1d18", 5)
        b += path("M-100 -106 L-64 -170 L64 -170 L100 -106", "none", "#f4f4f4", 9)
        b += rect(-34, -90, 68, 90, "#b32e27", "#ffffff", 5)
        b += path("M-34 -90 L34 0 M34 -90 L-34 0", "none", "#ffffff", 5)
        b += rect(-16, -140, 32, 26, "#ffe9a8", "#ffffff", 4)
        b += rect(100, -150, 44, 150, "#c9d2da", "#6f7c88", 4, 6) + ell(122, -150, 22, 14, "#9aa7b3", "#6f7c88", 4)
        return g(x, y, s, b)
    return draw, 140


def hay():
    def draw(x, y, s, rnd):
        b = shadow(0, 0, 44)
        b += path("M-40 0 L-40 -40 Q-40 -56 -24 -56 L24 -56 Q40 -56 40 -40 L40 0 Z", "#f2c94c", "#a37a1c", 4)
        b += path("M-28 -50 L-28 -6 M0 -52 L0 -4 M28 -50 L28 -6", "none", "#d9a92e", 3)
        return g(x, y, s, b)
    return draw, 44


def sunflower():
    return giant_flower("#ffd21f", "#7a4a1c", 0.9)


def field(colors=("#c9dc6a", "#a8c94a")):
    def draw(x, y, s, rnd):
        b = path("M-150 0 L-120 -120 L120 -120 L150 0 Z", colors[0], "#8a9a3a", 4)
        for i in range(1, 6):
            t = i / 6
            b += path(f"M{n(-150 + 300 * t)} 0 L{n(-120 + 240 * t)} -120", "none", colors[1], 8)
        return g(x, y, s, b)
    return draw, 150


def igloo():
    def draw(x, y, s, rnd):
        b = shadow(0, 0, 80)
        b += path("M-76 0 Q-76 -92 0 -92 Q76 -92 76 0 Z", "#f4fbff", "#8bb3cc", 5)
        for yy in (-24, -50, -72):
            b += path(f"M{-70 if yy > -40 else -58} {yy} L{70 if yy > -40 else 58} {yy}", "none", "#bcd6e6", 3)
        b += path("M-26 0 L-26 -30 Q-26 -52 0 -52 Q26 -52 26 -30 L26 0 Z", "#4b6b85", "#8bb3cc", 4)
        return g(x, y, s, b)
    return draw, 82


def snowman():
    def draw(x, y, s, rnd):
        b = shadow(0, 0, 36)
        b += circ(0, -30, 32, "#ffffff", "#9cc0d8", 4) + circ(0, -84, 24, "#ffffff", "#9cc0d8", 4)
        b += circ(-8, -90, 3.5, "#222") + circ(8, -90, 3.5, "#222") + path("M0 -84 L18 -80 L0 -78 Z", "#ff8a1f")
        b += rect(-18, -126, 36, 22, "#333848", "#1c1f28", 3, 3) + rect(-26, -108, 52, 6, "#333848")
        b += path("M-20 -62 Q0 -54 20 -62", "none", "#e3413b", 8)
        return g(x, y, s, b)
    return draw, 38


def ice_block():
    def draw(x, y, s, rnd):
        b = shadow(0, 0, 40)
        b += path("M-36 0 L-30 -60 L4 -76 L36 -52 L32 0 Z", "#bfe8ff", "#5fa6d0", 4)
        b += path("M-22 -50 L0 -62 M-14 -30 L2 -40", "none", "#ffffff", 5, ' stroke-opacity="0.8"')
        return g(x, y, s, b)
    return draw, 40


def tent(color="#e8774a"):
    def draw(x, y, s, rnd):
        b = shadow(0, 0, 80)
        b += poly([(-80, 0), (0, -110), (80, 0)], color, "#7a3a1c", 5)
        b += poly([(-22, 0), (0, -70), (22, 0)], "#5a2a12")
        b += path("M0 -110 L0 -130 L24 -122 L0 -116", "#ffd84a", "#7a3a1c", 2)
        b += path("M-60 -26 L60 -26", "none", "#fff1c9", 5)
        return g(x, y, s, b)
    return draw, 82


def camel():
    def draw(x, y, s, rnd):
        b = shadow(0, 0, 56)
        c, d = "#d9a45a", "#8a5d24"
        for lx in (-34, -18, 22, 38):
            b += rect(lx - 5, -44, 10, 44, c, d, 3, 4)
        b += path("M-46 -44 Q-50 -70 -26 -78 Q-14 -110 4 -78 Q14 -104 30 -78 Q50 -72 48 -44 Z", c, d, 4)
        b += path("M44 -60 Q58 -80 56 -104 L72 -110 Q80 -102 70 -96 L66 -90 Q66 -70 52 -48 Z", c, d, 4)
        b += circ(68, -104, 2.5, "#222")
        return g(x, y, s, b)
    return draw, 60


def pagoda():
    def draw(x, y, s, rnd):
        b = shadow(0, 0, 84)
        for i in range(4):
            w = 70 - i * 12
            top = -40 - i * 52
            b += rect(-w * 0.6, top, w * 1.2, 42, "#f6e3c4", "#8a5a2e", 3)
            b += path(f"M{-w - 14} {top + 4} Q0 {top - 24} {w + 14} {top + 4} L{w} {top - 10} L{-w} {top - 10} Z",
                      "#c7392f", "#6d1a14", 4)
        b += path("M0 -250 L0 -290", "none", "#d4a017", 6) + circ(0, -292, 6, "#ffd84a")
        return g(x, y, s, b)
    return draw, 90


def torii():
    def draw(x, y, s, rnd):
        b = shadow(0, 0, 70, 14)
        b += rect(-52, -120, 14, 120, "#e0402f", "#7a1a12", 3) + rect(38, -120, 14, 120, "#e0402f", "#7a1a12", 3)
        b += path("M-78 -132 Q0 -150 78 -132 L72 -118 L-72 -118 Z", "#2e2e38", "#111", 3)
        b += rect(-66, -116, 132, 12, "#e0402f", "#7a1a12", 3) + rect(-64, -92, 128, 10, "#e0402f", "#7a1a12", 3)
        return g(x, y, s, b)
    return draw, 80


def lantern():
    def draw(x, y, s, rnd):
        b = shadow(0, 0, 26)
        b += rect(-18, -16, 36, 16, "#b8b8b0", "#6d6d66", 3) + rect(-7, -52, 14, 36, "#c8c8c0", "#6d6d66", 3)
        b += rect(-16, -78, 32, 26, "#d8d8d0", "#6d6d66", 3) + rect(-8, -72, 16, 14, "#ffd66b")
        b += path("M-26 -78 L0 -98 L26 -78 Z", "#a8a8a0", "#6d6d66", 3)
        return g(x, y, s, b)
    return draw, 28


def tree_house():
    def draw(x, y, s, rnd):
        b = shadow(0, 0, 90)
        b += path("M-26 0 Q-22 -120 -34 -230 L34 -230 Q22 -120 26 0 Z", "#8a5a2e", "#4f3014", 5)
        b += circ(-70, -250, 60, "#3f9e3a", "#1f5e1c", 5) + circ(70, -250, 60, "#3f9e3a", "#1f5e1c", 5)
        b += circ(0, -300, 74, "#4cb043", "#1f5e1c", 5) + circ(-70, -250, 56, "#3f9e3a") + circ(70, -250, 56, "#3f9e3a")
        b += rect(-48, -190, 96, 64, "#c28a4a", "#6b4218", 4) + poly([(-60, -188), (0, -232), (60, -188)], "#d9533e", "#7a2414", 4)
        b += rect(-12, -170, 24, 30, "#ffe9a8", "#6b4218", 3)
        b += path("M36 -126 L36 -10 M54 -126 L54 -10 M36 -100 L54 -100 M36 -70 L54 -70 M36 -40 L54 -40", "none", "#6b4218", 4)
        return g(x, y, s, b)
    return draw, 110


def big_tree():
    def draw(x, y, s, rnd):
        b = shadow(0, 0, 80)
        b += path("M-20 0 Q-16 -80 -26 -150 L26 -150 Q16 -80 20 0 Z", "#7a4a22", "#4a2a10", 4)
        for cx, cy, r in ((-56, -170, 52), (56, -170, 52), (0, -220, 64), (-30, -140, 40), (34, -140, 40)):
            b += circ(cx, cy, r, "#2f8f3a", "#175c22", 5)
        for cx, cy, r in ((-56, -170, 48), (56, -170, 48)):
            b += circ(cx, cy, r, "#2f8f3a")
        b += hi(-20, -260, 24, 12, 0.25)
        return g(x, y, s, b)
    return draw, 92


def fountain():
    def draw(x, y, s, rnd):
        b = shadow(0, 0, 100)
        b += ell(0, -16, 96, 30, "#cfd6de", "#7d8896", 5) + ell(0, -22, 82, 22, "#6ccfff", "#3b94c4", 3)
        b += rect(-12, -80, 24, 60, "#cfd6de", "#7d8896", 4) + ell(0, -80, 40, 12, "#cfd6de", "#7d8896", 4)
        b += path("M0 -84 Q-10 -130 -44 -40 M0 -84 Q10 -130 44 -40 M0 -84 L0 -140", "none", "#bfeaff", 6,
                  ' stroke-opacity="0.9"')
        b += hi(-30, -26, 26, 6, 0.6)
        return g(x, y, s, b)
    return draw, 100


def bench():
    def draw(x, y, s, rnd):
        b = shadow(0, 0, 56, 12)
        b += rect(-52, -44, 104, 10, "#b5763a", "#6b4218", 3) + rect(-52, -28, 104, 10, "#b5763a", "#6b4218", 3)
        b += rect(-46, -18, 8, 18, "#4a4a52") + rect(38, -18, 8, 18, "#4a4a52")
        return g(x, y, s, b)
    return draw, 56


def lamp():
    def draw(x, y, s, rnd):
        b = shadow(0, 0, 20)
        b += rect(-5, -130, 10, 130, "#3d4450", "#22262e", 2) + rect(-12, -6, 24, 8, "#3d4450")
        b += path("M-16 -130 L-10 -160 L10 -160 L16 -130 Z", "#fff1a8", "#3d4450", 4) + path("M-18 -160 L0 -172 L18 -160 Z", "#3d4450")
        return g(x, y, s, b)
    return draw, 22


def flowerbed():
    def draw(x, y, s, rnd):
        b = ell(0, -14, 74, 26, "#8a5a2e", "#5a3716", 4)
        for i in range(14):
            a = i * 2.4
            r = 20 + (i % 3) * 16
            b += circ(r * math.cos(a) * 1.0, -16 + r * math.sin(a) * 0.3, 9, ("#ff5a7a", "#ffd84a", "#ffffff", "#c56bff")[i % 4])
        return g(x, y, s, b)
    return draw, 76


def saloon():
    def draw(x, y, s, rnd):
        b = shadow(0, 0, 96)
        b += path("M-80 0 L-80 -110 L-90 -110 L-90 -160 L90 -160 L90 -110 L80 -110 L80 0 Z", "#b7743d", "#5f3516", 5)
        for yy in range(-150, 0, 18):
            b += path(f"M-78 {yy} L78 {yy}", "none", "#9a5e2c", 2)
        b += rect(-60, -150, 120, 26, "#f3e1b0", "#5f3516", 3) + rect(-84, -104, 168, 8, "#6b3b18")
        b += rect(-20, -60, 40, 60, "#5a3210") + path("M-20 -50 L0 -40 L20 -50", "none", "#e8b46a", 4)
        b += rect(-66, -80, 30, 28, "#ffd88a", "#5f3516", 3) + rect(36, -80, 30, 28, "#ffd88a", "#5f3516", 3)
        return g(x, y, s, b)
    return draw, 95


def wheel():
    def draw(x, y, s, rnd):
        b = shadow(0, 0, 36)
        b += circ(0, -34, 32, "none", "#7a4a1c", 8)
        for k in range(4):
            a = k * math.pi / 4
            b += path(f"M{n(-30 * math.cos(a))} {n(-34 - 30 * math.sin(a))} L{n(30 * math.cos(a))} {n(-34 + 30 * math.sin(a))}",
                      "none", "#9a6028", 5)
        b += circ(0, -34, 7, "#7a4a1c")
        return g(x, y, s, b)
    return draw, 36


def water_tower():
    def draw(x, y, s, rnd):
        b = shadow(0, 0, 60)
        b += path("M-40 0 L-30 -110 M40 0 L30 -110 M-36 -50 L36 -50 M-36 -50 L30 -110 M36 -50 L-30 -110", "none", "#6b4218", 6)
        b += rect(-46, -190, 92, 84, "#b7743d", "#5f3516", 5, 8) + path("M-52 -188 L0 -226 L52 -188 Z", "#8a5428", "#5f3516", 4)
        b += path("M-46 -160 L46 -160 M-46 -130 L46 -130", "none", "#5f3516", 4)
        return g(x, y, s, b)
    return draw, 60


def stupa():
    def draw(x, y, s, rnd):
        b = shadow(0, 0, 80)
        b += rect(-70, -30, 140, 30, "#f3f0e8", "#9a948a", 4) + path("M-58 -30 Q-58 -110 0 -110 Q58 -110 58 -30 Z", "#ffffff", "#9a948a", 4)
        b += rect(-18, -136, 36, 26, "#e8c04a", "#9a7a1c", 3)
        b += path("M-12 -136 L0 -200 L12 -136 Z", "#e8c04a", "#9a7a1c", 3) + circ(0, -204, 7, "#ffd84a", "#9a7a1c", 2)
        b += path("M-10 -124 Q-5 -118 0 -124 Q5 -118 10 -124", "none", "#3a5ab0", 3)
        return g(x, y, s, b)
    return draw, 80


def prayer_flags():
    def draw(x, y, s, rnd):
        b = shadow(-90, 0, 12, 5) + shadow(90, 0, 12, 5)
        b += rect(-94, -150, 8, 150, "#7a4a22") + rect(86, -150, 8, 150, "#7a4a22")
        b += path("M-90 -146 Q0 -96 90 -146", "none", "#5a4a3a", 2)
        cols = ("#2f6fd6", "#ffffff", "#e8403a", "#3bb34a", "#ffd21f")
        for i in range(9):
            t = (i + 0.5) / 9
            px = -90 + 180 * t
            py = -146 + 200 * t * (1 - t)
            b += poly([(px - 8, py), (px + 8, py), (px + 8, py + 22), (px - 8, py + 22)], cols[i % 5], "#00000044", 1)
        return g(x, y, s, b)
    return draw, 96


def peak(snow=True):
    def draw(x, y, s, rnd):
        b = path("M-170 0 L-60 -170 L-30 -140 L10 -220 L170 0 Z", "#8e97a8", "#55607a", 5)
        b += path("M-60 -170 L-30 -140 L10 -220 L80 -124 L50 -130 L20 -110 L-4 -140 L-30 -110 Z", "#ffffff" if snow else "#a9b2c2")
        b += path("M10 -220 L40 -100 L170 0", "none", "#6d7790", 3)
        return g(x, y, s, b)
    return draw, 170


def mesa():
    def draw(x, y, s, rnd):
        b = path("M-160 0 L-130 -120 L-100 -130 L90 -136 L120 -120 L160 0 Z", "#d9663c", "#8a3218", 5)
        b += path("M-138 -86 L140 -90 M-148 -44 L152 -46", "none", "#b84a26", 6)
        b += path("M-100 -130 L90 -136 L100 -126 L-106 -122 Z", "#f08a54")
        return g(x, y, s, b)
    return draw, 160


def boulder_red():
    return rock("#e07a4a", "#8a3a1c")


def butterfly(color="#ff8ad8"):
    def draw(x, y, s, rnd):
        b = ell(-14, -30, 14, 18, color, "#7a2a6a", 2.5) + ell(14, -30, 14, 18, color, "#7a2a6a", 2.5)
        b += ell(-10, -12, 9, 10, color, "#7a2a6a", 2.5) + ell(10, -12, 9, 10, color, "#7a2a6a", 2.5)
        b += rect(-2.5, -40, 5, 34, "#3a2a3a", rx=2)
        return g(x, y - 40, s, b)
    return draw, 26


def toy_blocks():
    def draw(x, y, s, rnd):
        b = shadow(0, 0, 70)
        b += rect(-64, -56, 56, 56, "#ff6b6b", "#a02a2a", 4, 6) + rect(4, -56, 56, 56, "#4fa8ff", "#1f5aa0", 4, 6)
        b += rect(-30, -112, 56, 56, "#ffd84a", "#a07a1a", 4, 6)
        b += path("M-48 -28 L-24 -28 M-36 -40 L-36 -16", "none", "#ffffff", 6) + circ(32, -28, 10, "none", "#ffffff", 5)
        b += poly([(-14, -70), (-2, -96), (10, -70)], "#ffffff")
        return g(x, y, s, b)
    return draw, 70


def spinning_top():
    def draw(x, y, s, rnd):
        b = shadow(0, 0, 30)
        b += path("M0 0 L-44 -40 Q-40 -64 0 -66 Q40 -64 44 -40 Z", "#b46cff", "#5e2a9a", 4)
        b += path("M-40 -44 Q0 -30 40 -44", "none", "#ffd84a", 6) + rect(-5, -86, 10, 22, "#5e2a9a", rx=3)
        return g(x, y, s, b)
    return draw, 46


def candy_tree():
    def draw(x, y, s, rnd):
        b = shadow(0, 0, 36)
        b += rect(-6, -130, 12, 130, "#ffffff", "#c9a0b0", 3)
        b += path("M-6 -20 L6 -34 M-6 -50 L6 -64 M-6 -80 L6 -94 M-6 -110 L6 -124", "none", "#ff5a8a", 5)
        col = rnd.choice(("#ff6fa8", "#6fd6ff", "#ffd84a", "#8fe36a", "#c98aff"))
        b += circ(0, -160, 44, col, "#00000033", 4)
        b += path("M0 -160 m-30 0 a30 30 0 1 1 30 30 a20 20 0 1 1 -20 -20 a10 10 0 1 1 10 10", "none", "#ffffff", 6,
                  ' stroke-opacity="0.85"')
        return g(x, y, s, b)
    return draw, 46


def candy_cane():
    def draw(x, y, s, rnd):
        b = shadow(0, 0, 26)
        d = "M0 0 L0 -110 Q0 -140 -26 -140 Q-50 -140 -50 -116"
        b += path(d, "none", "#b0305a", 22) + path(d, "none", "#ffffff", 16)
        b += path(d, "none", "#ff3d6e", 16, ' stroke-dasharray="14 14"')
        return g(x, y, s, b)
    return draw, 34


def gumdrop():
    def draw(x, y, s, rnd):
        col = rnd.choice(("#ff5a8a", "#5ad2ff", "#ffd84a", "#8fe36a", "#c98aff", "#ff9a3a"))
        b = shadow(0, 0, 40)
        b += path("M-40 0 Q-44 -62 0 -64 Q44 -62 40 0 Z", col, "#00000040", 4)
        for i in range(7):
            b += circ(-28 + 9 * i, -20 - (i % 3) * 14, 3.5, "#ffffff", extra=' fill-opacity="0.8"')
        b += hi(-14, -46, 10, 6, 0.6)
        return g(x, y, s, b)
    return draw, 42


def cupcake_house():
    def draw(x, y, s, rnd):
        b = shadow(0, 0, 80)
        b += path("M-64 0 L-74 -80 L74 -80 L64 0 Z", "#f2a65a", "#9a5a1c", 4)
        for i in range(8):
            b += path(f"M{-62 + 17 * i} -4 L{-70 + 19 * i} -78", "none", "#d9883a", 3)
        b += path("M-84 -78 Q-90 -130 -40 -132 Q-30 -180 10 -170 Q60 -180 60 -130 Q96 -124 84 -78 Z", "#ffb7d8", "#c05a8a", 4)
        b += circ(6, -180, 16, "#e8203a", "#8a1020", 3)
        b += rect(-16, -50, 32, 50, "#7a3a1c", "#4a2010", 3, 14) + circ(-44, -50, 12, "#ffe9a8", "#9a5a1c", 3)
        for dx, dy, c in ((-50, -104, "#5ad2ff"), (-10, -120, "#ffd84a"), (36, -108, "#8fe36a"), (60, -92, "#ffffff")):
            b += rect(dx, dy, 12, 5, c, rx=2)
        return g(x, y, s, b)
    return draw, 92


def donut():
    def draw(x, y, s, rnd):
        b = shadow(0, 0, 44)
        b += ell(0, -22, 44, 22, "#d9924a", "#8a5020", 4) + ell(0, -26, 40, 18, "#ff8ac4") + ell(0, -26, 12, 6, "#8a5020")
        for i in range(6):
            b += rect(-30 + 11 * i, -36 + (i % 2) * 10, 8, 3, ("#ffffff", "#5ad2ff", "#ffd84a")[i % 3], rx=1)
        return g(x, y, s, b)
    return draw, 44


def mushroom_house(cap="#e23b32"):
    def draw(x, y, s, rnd):
        b = shadow(0, 0, 84)
        b += path("M-50 0 Q-56 -60 -44 -100 L44 -100 Q56 -60 50 0 Z", "#fff3dc", "#b99a6a", 4)
        b += rect(-16, -54, 32, 54, "#9a5a2e", "#5d3215", 3, 14) + circ(-30, -76, 10, "#8fd8ff", "#5d6f7a", 3) + circ(30, -76, 10, "#8fd8ff", "#5d6f7a", 3)
        b += path("M-96 -92 Q-90 -200 0 -204 Q90 -200 96 -92 Q0 -72 -96 -92 Z", cap, "#6e1612", 5)
        for dx, dy, r in ((-50, -130, 16), (6, -168, 14), (48, -124, 15), (-12, -118, 10)):
            b += circ(dx, dy, r, "#ffffff")
        b += hi(-30, -180, 26, 9, 0.3)
        return g(x, y, s, b)
    return draw, 100


def floating_island():
    def draw(x, y, s, rnd):
        b = ell(0, 10, 70, 14, "#5a3a8a", extra=' fill-opacity="0.18"')
        b += path("M-80 -100 Q0 -120 80 -100 L40 -60 L10 -20 L-20 -50 Z", "#b08a6a", "#6e4a30", 4)
        b += path("M-84 -102 Q0 -126 84 -102 Q0 -86 -84 -102 Z", "#8fe36a", "#3c8a27", 4)
        b += circ(-20, -140, 26, "#ff9ad0", "#c05a8a", 3) + rect(-23, -118, 6, 16, "#8a5a2e")
        return g(x, y, s, b)
    return draw, 84


def rainbow():
    def draw(x, y, s, rnd):
        b = ""
        for i, c in enumerate(("#ff5a5a", "#ffa63a", "#ffe24a", "#6ad44a", "#4ab4ff", "#9a6aff")):
            r = 150 - i * 12
            b += path(f"M{-r} 0 A{r} {r} 0 0 1 {r} 0", "none", c, 13)
        b += circ(-150, -4, 34, "#ffffff", "#c8d8f0", 3) + circ(150, -4, 34, "#ffffff", "#c8d8f0", 3)
        return g(x, y, s, b)
    return draw, 160


def pond(water="#63c8f2", edge="#3f94c0", rim="#d9c08a"):
    def draw(x, y, s, rnd):
        b = ell(0, -40, 150, 66, rim, "#9a8450", 4) + ell(0, -42, 134, 54, water, edge, 4)
        b += ell(-40, -56, 46, 10, "#ffffff", extra=' fill-opacity="0.45"') + ell(50, -30, 30, 6, "#ffffff", extra=' fill-opacity="0.35"')
        return g(x, y, s, b)
    return draw, 150


def lily_pond():
    def draw(x, y, s, rnd):
        b = ell(0, -40, 150, 66, "#7fb04a", "#4a7a26", 4) + ell(0, -42, 134, 54, "#4fb8d8", "#2f7ea0", 4)
        for dx, dy in ((-60, -50), (30, -62), (70, -30), (-10, -24)):
            b += path(f"M{dx} {dy} m-16 0 a16 9 0 1 1 32 0 L{dx} {dy} Z", "#5cbf3a", "#2f7d22", 2)
        b += circ(30, -66, 6, "#ff8ab8") + circ(-60, -54, 6, "#ffffff")
        for dx, dy, c in ((-30, -40, "#ff7a2a"), (40, -44, "#ffffff")):
            b += ell(dx, dy, 12, 5, c)
        return g(x, y, s, b)
    return draw, 150


def frozen_lake():
    return pond("#bfe8ff", "#6fb0d8", "#f4fbff")


def stones():
    def draw(x, y, s, rnd):
        b = ""
        for i in range(4):
            b += ell(rnd.uniform(-40, 40), rnd.uniform(-16, 4), rnd.uniform(10, 18), rnd.uniform(6, 10), "#b9b2a2", "#7d766a", 2)
        return g(x, y, s, b)
    return draw, 40
