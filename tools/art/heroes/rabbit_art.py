"""Tovik, the white rabbit: parts drawn in the clip's space (origin: the bear's bubble; he stands to the right)."""
from rig import Rig
from svg import Pic, ellipse, circle, path, mirror_x

X = 112
DY = -17.0
HOLD = (X, 64 + DY)
FUR = ("#ffffff", "#f2edf7", "#cbbfdb")
FUR_OUT = "#5b4663"
PINK = ("#ffd3df", "#ff9fbd", "#e2678f")
PINK_OUT = "#b04a70"
DARK = "#2a1620"


def fur(p, cx=0.36, cy=0.28, r=0.8):
    return p.radial([(0, FUR[0]), (0.5, FUR[1]), (1, FUR[2])], cx, cy, r)


def gloss(p, cx, cy, rx, ry, rot=-20, opacity=0.8):
    g = p.linear([(0, "#ffffff", opacity), (1, "#ffffff", 0)], 0, 0, 0.3, 1)
    return ellipse(cx, cy, rx, ry, fill=g, transform=f"rotate({rot} {cx} {cy})")


HEAD = (f"M{X} -12.5 C{X + 18} -12.5 {X + 28} -1 {X + 28} 12.5 C{X + 28} 26 {X + 16} 34.5 {X} 34.5 "
        f"C{X - 16} 34.5 {X - 28} 26 {X - 28} 12.5 C{X - 28} -1 {X - 18} -12.5 {X} -12.5 Z")
EAR = "M-7 2 C-9.5 -12 -9 -32 -3.2 -41 C-1.4 -43.6 1.4 -43.6 3.2 -41 C9 -32 9.5 -12 7 2 Z"
EAR_IN = "M-3.6 -1 C-5.2 -12 -5 -28 -1.6 -35 C-0.6 -36.8 0.6 -36.8 1.6 -35 C5 -28 5.2 -12 3.6 -1 Z"
BODY = (f"M{X - 15} 33 C{X - 24} 42 {X - 28} 60 {X - 28} 76 C{X - 28} 92 {X - 17} 101 {X} 101 "
        f"C{X + 17} 101 {X + 28} 92 {X + 28} 76 C{X + 28} 60 {X + 24} 42 {X + 15} 33 Z")
# The left arm hugs the bubble: down its side, the paw curled onto its front.
ARM_L = (f"M{X - 22} 35 C{X - 27} 35 {X - 29} 40 {X - 30} 45 C{X - 32} 51 {X - 34} 58 {X - 31} 66 "
         f"C{X - 29} 73 {X - 22} 77 {X - 16} 74 C{X - 12} 72 {X - 12} 66 {X - 16} 64.5 "
         f"C{X - 19} 63.5 {X - 22} 62 {X - 23} 57 C{X - 24} 51 {X - 20} 46 {X - 17} 41 "
         f"C{X - 16} 37 {X - 18} 35 {X - 22} 35 Z")
PAW_L = (X - 18.5, 70)
TAIL = ("M139 79 C143 78 147 81 147.5 85 C150 87 150 92 147 94 C146.5 98 142 100 138.5 98.5 "
        "C135 100 130.5 97.5 131 93.5 C128.5 90.5 130 85.5 133.5 84.5 C134 81 136 79 139 79 Z")


def build():
    r = Rig("Rabbit", DY, zoom=1.06, anchor=HOLD)
    r.keep_size.add("bubble")
    r.bone("root", (X, 102))
    r.bone("hold", (X, 64), parent="body")

    p = Pic("Soft ground shadow under the rabbit.")
    box = (X - 44, 90, 88, 24)
    p.add(ellipse(X, 102, 38, 7.5, fill=p.radial([(0, "#1d3a0c", 0.42), (0.7, "#1d3a0c", 0.22), (1, "#1d3a0c", 0)],
                                                  0.5, 0.5, 0.5)))
    r.part("shadow", (X, 102), box, p)

    p = Pic("Fluffy tail, peeking out at the right.")
    box = (124, 74, 30, 30)
    p.shadow(box, path(TAIL), 1, 1.6, 1.2, 0.22)
    p.add(path(TAIL, fill=fur(p, 0.35, 0.3, 0.75), stroke=FUR_OUT, stroke_width=2, stroke_linejoin="round"))
    p.add(gloss(p, 137, 84, 4, 2.4, -25, 0.9))
    r.part("tail", (134, 92), box, p, parent="body")

    for side, sign in (("l", -1), ("r", 1)):
        p = Pic(f"{'Left' if sign < 0 else 'Right'} ear, long, lined with pink.")
        bx = X + 9 * sign
        tf = f"translate({bx} -6) rotate({9 * sign})"
        box = (bx - 18, -55, 36, 55)
        p.shadow(box, f'<path d="{EAR}" transform="{tf}"/>', 1, 2, 1.4, 0.22)
        p.add(f'<g transform="{tf}">'
              + path(EAR, fill=fur(p, 0.3, 0.3, 0.9), stroke=FUR_OUT, stroke_width=2.4, stroke_linejoin="round")
              + path(EAR_IN, fill=p.radial([(0, PINK[0]), (0.55, PINK[1]), (1, PINK[2])], 0.5, 0.35, 0.8))
              + ellipse(-3.6, -22, 1.4, 9, fill="#ffffff", fill_opacity=0.75)
              + "</g>")
        r.part(f"ear_{side}", (bx, -3), box, p, parent="head")

    p = Pic("Body with a soft belly, mostly behind the bubble he holds.")
    box = (X - 34, 28, 68, 78)
    p.shadow(box, path(BODY), 1.2, 2.2, 1.6, 0.2)
    p.add(path(BODY, fill=fur(p, 0.34, 0.22, 0.85), stroke=FUR_OUT, stroke_width=2.6, stroke_linejoin="round"))
    p.add(ellipse(X, 78, 16, 19, fill=p.radial([(0, "#ffffff"), (1, "#f3eef8", 0)], 0.45, 0.35, 0.7)))
    p.add(gloss(p, X - 17, 56, 4, 10, 15, 0.7))
    r.part("body", (X, 100), box, p, parent="root")

    for side, sign in (("l", -1), ("r", 1)):
        p = Pic(f"{'Left' if sign < 0 else 'Right'} foot, long, with pink pads.")
        cx = X + 13.5 * sign
        box = (cx - 16, 90, 32, 20)
        tf = f"rotate({8 * sign} {cx} 100)"
        p.shadow(box, ellipse(cx, 100, 12, 6.5, transform=tf), 0.8, 1.2, 1, 0.28)
        p.add(ellipse(cx, 100, 12, 6.5, fill=fur(p, 0.4, 0.2), stroke=FUR_OUT, stroke_width=2.2, transform=tf))
        p.add(ellipse(cx + 1.5 * sign, 101.5, 5, 2.8, fill=PINK[1], fill_opacity=0.7, transform=tf))
        r.part(f"foot_{side}", (cx, 104), box, p, parent="root")

    p = Pic("Head with rosy cheeks and whiskers; eyes, nose and mouth are parts of their own.")
    box = (X - 34, -18, 68, 58)
    p.shadow(box, path(HEAD), 1.3, 2.6, 1.8, 0.26)
    p.add(path(HEAD, fill=fur(p, 0.34, 0.24, 0.82), stroke=FUR_OUT, stroke_width=2.6))
    p.add(gloss(p, X - 11, -3, 11, 5.5, -20, 0.9))
    for sx in (-1, 1):
        p.add(ellipse(X + 16 * sx, 21.5, 6, 3.8, fill=p.radial([(0, "#ff8fb0", 0.8), (1, "#ff8fb0", 0)],
                                                              0.5, 0.5, 0.5)))
        for dy, tilt in ((-1.5, -4), (1.5, 4)):
            x0 = X + 21 * sx
            p.add(path(f"M{x0} {21 + dy} L{x0 + 8 * sx} {21 + dy + tilt * 0.5}", stroke=FUR_OUT, stroke_width=1,
                       stroke_opacity=0.45, stroke_linecap="round"))
    r.part("head", (X, 34), box, p, parent="body")

    for side, sign in (("l", -1), ("r", 1)):
        cx = X + 9 * sign
        p = Pic("Eye white.")
        box = (cx - 9, 1, 18, 19)
        p.add(ellipse(cx, 10, 6.5, 7.8, fill=p.radial([(0, "#ffffff"), (0.75, "#fbf8fd"), (1, "#d8cfe2")],
                                                     0.4, 0.3, 0.7), stroke=FUR_OUT, stroke_width=1.6))
        r.part(f"eye_{side}", (cx, 10), box, p, parent="head")
    for side, sign in (("l", -1), ("r", 1)):
        cx = X + 9.3 * sign
        p = Pic("Pupil with its shine.")
        box = (cx - 6, 5, 12, 12)
        p.add(circle(cx, 11.2, 4.9, fill=p.radial([(0, "#5a3040"), (0.6, "#2a1420"), (1, "#12060c")],
                                                 0.5, 0.65, 0.6)))
        p.add(circle(cx - 1.7, 9.1, 1.9, fill="#ffffff"))
        p.add(circle(cx + 1.7, 13.3, 0.9, fill="#ffffff", fill_opacity=0.85))
        r.part(f"pupil_{side}", (cx, 11.2), box, p, parent=f"eye_{side}")
    for side, sign in (("l", -1), ("r", 1)):
        cx = X + 9 * sign
        p = Pic("Eyelid in the colour of the face around the eye: scaled down from the brow to close the eye.")
        box = (cx - 9, 0, 18, 20)
        shade = [("#fcfbfd", "#f2edf7"), ("#f7f4fa", "#ece6f3")][0 if sign < 0 else 1]
        # Opaque over the eye and its outline, fading out at the rim into the face.
        fade = p.fade_edge(lambda fill: ellipse(cx, 9.7, 8.4, 9.6, fill=fill))
        p.add(ellipse(cx, 9.7, 8.4, 9.6, fill=p.linear([(0, shade[0]), (1, shade[1])]), mask=fade))
        p.add(path(f"M{cx - 6.2} 11.6 Q{cx} 16.6 {cx + 6.2} 11.6", fill="none", stroke=FUR_OUT, stroke_width=1.9,
                   stroke_linecap="round"))
        p.add(path(f"M{cx - 5.4} 11 L{cx - 7.3} 9.8 M{cx + 5.4} 11 L{cx + 7.3} 9.8", stroke=FUR_OUT,
                   stroke_width=1.2, stroke_linecap="round"))
        r.part(f"lid_{side}", (cx, 1.5), box, p, parent="head", visible=False)
    for side, sign in (("l", -1), ("r", 1)):
        cx = X + 9 * sign
        p = Pic("Happy closed eye.")
        box = (cx - 9, 2, 18, 16)
        p.add(path(f"M{cx - 6} 13.5 Q{cx} 4.5 {cx + 6} 13.5", fill="none", stroke=FUR_OUT, stroke_width=2.8,
                   stroke_linecap="round"))
        r.part(f"eye_happy_{side}", (cx, 10), box, p, parent="head", visible=False)
    for side, sign in (("l", -1), ("r", 1)):
        cx = X + 9 * sign
        p = Pic("Brow, shown for feelings.")
        box = (cx - 8, -5, 16, 9)
        p.add(path(f"M{cx - 4.2} 0.4 Q{cx} -2.2 {cx + 4.2} 0", fill="none", stroke=FUR_OUT, stroke_width=1.7,
                   stroke_linecap="round"))
        r.part(f"brow_{side}", (cx, 0), box, p, parent="head", visible=False)

    p = Pic("Twitchy pink nose.")
    box = (X - 6, 15, 12, 10)
    nose = f"M{X - 3.6} 18.2 Q{X} 16.8 {X + 3.6} 18.2 Q{X + 4.4} 19 {X + 3.2} 20.2 L{X + 1} 22 Q{X} 22.6 {X - 1} 22 " \
           f"L{X - 3.2} 20.2 Q{X - 4.4} 19 {X - 3.6} 18.2 Z"
    p.add(path(nose, fill=p.radial([(0, "#ffc2d2"), (0.6, "#ff7fa3"), (1, "#d94f7c")], 0.4, 0.3, 0.8),
               stroke=PINK_OUT, stroke_width=0.9))
    p.add(ellipse(X - 1.2, 18.4, 1.3, 0.7, fill="#ffffff", fill_opacity=0.8))
    r.part("nose", (X, 20), box, p, parent="head")

    line = f'<path d="M{X} 22 L{X} 24.2" stroke="{FUR_OUT}" stroke-width="1.5" stroke-linecap="round"/>'
    p = Pic("Closed smile.")
    box = (X - 8, 20, 16, 10)
    p.add(line)
    p.add(path(f"M{X - 4.8} 24 Q{X - 2.4} 27.4 {X} 24.2 Q{X + 2.4} 27.4 {X + 4.8} 24", fill="none", stroke=FUR_OUT,
               stroke_width=1.6, stroke_linecap="round", stroke_linejoin="round"))
    r.part("mouth", (X, 24.5), box, p, parent="head")

    p = Pic("Open, laughing mouth with the two front teeth.")
    box = (X - 8, 20, 16, 15)
    p.add(line)
    d = f"M{X - 5.5} 24 Q{X} 25.4 {X + 5.5} 24 Q{X + 5} 31.5 {X} 32 Q{X - 5} 31.5 {X - 5.5} 24 Z"
    p.add(path(d, fill=p.linear([(0, "#5a1420"), (1, "#a0304a")]), stroke=FUR_OUT, stroke_width=1.5,
               stroke_linejoin="round"))
    p.add(ellipse(X, 30.2, 3, 1.5, fill="#ff93ad"))
    p.add(path(f"M{X - 2.6} 24.8 L{X + 2.6} 24.8 L{X + 2.4} 27.4 L{X - 2.4} 27.4 Z", fill="#ffffff", stroke=FUR_OUT,
               stroke_width=0.7))
    p.add(path(f"M{X} 24.8 L{X} 27.4", stroke=FUR_OUT, stroke_width=0.7))
    r.part("mouth_open", (X, 24.5), box, p, parent="head", visible=False)

    p = Pic("Round open mouth, for a yawn.")
    box = (X - 7, 21, 14, 14)
    p.add(ellipse(X, 28, 3.8, 4.8, fill=p.linear([(0, "#4a1018"), (1, "#902840")]), stroke=FUR_OUT,
                  stroke_width=1.5))
    p.add(ellipse(X, 31, 2.3, 1.2, fill="#ff93ad"))
    # Opens downwards from under the nose.
    r.part("mouth_o", (X, 23.5), box, p, parent="head", visible=False)

    p = Pic("Sad mouth.")
    box = (X - 7, 20, 14, 11)
    p.add(line)
    p.add(path(f"M{X - 4} 28.5 Q{X} 24.6 {X + 4} 28.5", fill="none", stroke=FUR_OUT, stroke_width=1.6,
               stroke_linecap="round"))
    r.part("mouth_sad", (X, 26), box, p, parent="head", visible=False)

    p = Pic("Stand-in for the bubble the rabbit holds; the game draws the real bubble here.")
    box = (-29 + X, 35, 58, 58)
    p.add(circle(X, 64, 27.5, fill=p.radial([(0, "#f4fbff"), (0.5, "#b9d8ee"), (1, "#6f98bc")], 0.36, 0.3, 0.8),
                 stroke="#4d7598", stroke_width=2.2))
    p.add(gloss(p, X - 9, 50, 10, 6, -30, 0.7))
    r.part("38", (X, 64), box, p, parent="hold", texture="bubble")

    for side, sign in (("l", -1), ("r", 1)):
        p = Pic(f"{'Left' if sign < 0 else 'Right'} arm, paw on the bubble.")
        d = ARM_L if sign < 0 else mirror_x(ARM_L, X)
        box = (X - 38, 31, 30, 50) if sign < 0 else (X + 8, 31, 30, 50)
        p.shadow(box, path(d), 1, 2, 1.4, 0.26)
        p.add(path(d, fill=fur(p, 0.35, 0.2, 0.9), stroke=FUR_OUT, stroke_width=2.3, stroke_linejoin="round"))
        tx = X + 13.8 * sign
        p.add(path(f"M{tx} 68.2 L{tx + 2.6 * sign} 68.6 M{tx + 0.2 * sign} 71.4 L{tx + 2.7 * sign} 71.4", stroke=FUR_OUT,
                   stroke_width=1.1, stroke_linecap="round", stroke_opacity=0.8))
        p.add(gloss(p, X + 28.5 * sign, 52, 2, 6, 10 * sign, 0.9))
        r.part(f"arm_{side}", (X + 22 * sign, 41), box, p, parent="body")

    p = Pic("Sparkle that greets a new bubble.")
    box = (X - 24, 40, 48, 48)
    star = "M0 -11 Q1.4 -1.4 11 0 Q1.4 1.4 0 11 Q-1.4 1.4 -11 0 Q-1.4 -1.4 0 -11 Z"
    for cx, cy, s in ((X - 8, 56, 1.0), (X + 12, 54, 0.6), (X + 6, 74, 0.75), (X - 14, 72, 0.45)):
        p.add(f'<path d="{star}" transform="translate({cx} {cy}) scale({s})" fill="#fffbe0" stroke="#ffc93a" '
              f'stroke-width="{1.2 / s:.2f}" stroke-linejoin="round"/>')
    r.part("sparkle", (X, 64), box, p, visible=False)
    return r
