"""Zabble, the round brown bear: parts drawn in the clip's space (origin: the held bubble's centre)."""
from rig import Rig
from svg import Pic, ellipse, circle, path, mirror_x

FUR = ("#e0a465", "#b8702f", "#8a4c1e")
FUR_OUT = "#4f260c"
TAN = ("#fff0d2", "#f5cf96", "#dca468")
TAN_OUT = "#a8692f"
RED = ("#ff7a62", "#e8322c", "#a8141b")
RED_OUT = "#6a0a10"
DARK = "#2a1408"
PINK = "#ff8c7c"


def fur(p, box, cx=0.36, cy=0.28, r=0.8):
    return p.radial([(0, FUR[0]), (0.55, FUR[1]), (1, FUR[2])], cx, cy, r)


def tan(p, cx=0.4, cy=0.3, r=0.8):
    return p.radial([(0, TAN[0]), (0.6, TAN[1]), (1, TAN[2])], cx, cy, r)


def gloss(p, cx, cy, rx, ry, rot=-20, opacity=0.55):
    g = p.linear([(0, "#ffffff", opacity), (1, "#ffffff", 0)], 0, 0, 0.3, 1)
    return ellipse(cx, cy, rx, ry, fill=g, transform=f"rotate({rot} {cx} {cy})")


HEAD = "M0 19 C25 19 39 30 39 46 C39 62 23 71 0 71 C-23 71 -39 62 -39 46 C-39 30 -25 19 0 19 Z"
BODY = "M-22 60 C-30 65 -37 78 -37 88 C-37 97 -22 101 0 101 C22 101 37 97 37 88 C37 78 30 65 22 60 Z"
# The raised left arm: shoulder hidden behind the head, elbow out to the side, paw on the bubble's lower left.
ARM_L = ("M-27 64 C-36 53 -42 43 -41 34 C-40 26 -34 19 -25 13 C-18 9 -17 0 -22 -3 C-28 -6 -35 -3 -36 3 "
         "C-42 11 -51 21 -52 33 C-53 45 -47 58 -38 66 Z")
SCARF = ("M-31 65 C-18 73 18 73 31 65 C34 67 35 72 33 76 C20 85 -20 85 -33 76 C-35 72 -34 67 -31 65 Z")
SCARF_END = "M-16 76 C-22 80 -27 89 -25 98 C-22 101 -15 100 -12 96 C-12 89 -10 83 -8 78 Z"


def build():
    r = Rig("Bear", zoom=1.07, anchor=(0.0, 0.0))
    r.keep_size.add("bubble")
    r.bone("root", (0, 101))
    r.bone("hold", (0, 0), parent="body")

    # Ground shadow.
    p = Pic("Soft ground shadow under the bear.")
    box = (-54, 92, 108, 18)
    p.add(ellipse(0, 101, 48, 7.5, fill=p.radial([(0, "#1d3a0c", 0.42), (0.7, "#1d3a0c", 0.22), (1, "#1d3a0c", 0)],
                                                0.5, 0.5, 0.5)))
    r.part("shadow", (0, 101), box, p)

    # Stubby tail, peeking out at the right when he sways.
    p = Pic("Stubby tail, seen beside the body.")
    box = (22, 82, 26, 26)
    shape = circle(35, 94, 8.5)
    p.shadow(box, shape, 1, 1.5, 1.2, 0.25)
    p.add(circle(35, 94, 8.5, fill=fur(p, box), stroke=FUR_OUT, stroke_width=2.2))
    p.add(gloss(p, 32, 90, 3.5, 2, -30, 0.5))
    r.part("tail", (30, 96), box, p, parent="body", dy=-8)

    # The bubbles: placeholders that the game replaces with the real bubble.
    for pid, note in (("31", "the bubble the bear holds"), ("32", "the bubble arriving in a swap")):
        p = Pic(f"Stand-in for {note}; the game draws the real bubble here.")
        box = (-29, -29, 58, 58)
        p.add(circle(0, 0, 27.5, fill=p.radial([(0, "#f4fbff"), (0.5, "#b9d8ee"), (1, "#6f98bc")], 0.36, 0.3, 0.8),
                     stroke="#4d7598", stroke_width=2.2))
        p.add(gloss(p, -9, -14, 10, 6, -30, 0.7))
        r.part(pid, (0, 0), box, p, parent="hold", texture="bubble")

    # Arms, raised, holding the bubble; the shoulders hide behind the head.
    for side, sign in (("l", 1), ("r", -1)):
        p = Pic(f"{'Left' if sign > 0 else 'Right'} arm, raised, paw holding the bubble from below.")
        d = ARM_L if sign > 0 else mirror_x(ARM_L)
        box = (-58, -9, 46, 80) if sign > 0 else (12, -9, 46, 80)
        p.shadow(box, path(d), 1.2 * sign if sign > 0 else 1.2, 2.4, 1.6, 0.28)
        p.add(path(d, fill=fur(p, box, 0.3 if sign > 0 else 0.45, 0.2, 0.9), stroke=FUR_OUT, stroke_width=2.6,
                   stroke_linejoin="round"))
        # Paw pad, and a little light along the upper arm.
        px = -26 * sign
        p.add(ellipse(px, 3, 5.2, 4.4, fill=tan(p), stroke=TAN_OUT, stroke_width=1.2,
                      transform=f"rotate({-30 * sign} {px} 3)"))
        for dx, dy in ((-4, -4), (0, -6), (4, -4)):
            p.add(circle(px + dx * sign * 0.9, 3 + dy * 0.9, 1.4, fill=TAN[1], stroke=TAN_OUT, stroke_width=0.6))
        gx = -47 * sign
        p.add(gloss(p, gx, 30, 3, 10, 30 * sign, 0.4))
        r.part(f"arm_{side}", (-33 * sign, 62), box, p, parent="hold")

    # Body with its light belly.
    p = Pic("Round body with a light belly.")
    box = (-42, 54, 84, 52)
    p.shadow(box, path(BODY), 1.2, 2.2, 1.6, 0.22)
    p.add(path(BODY, fill=fur(p, box, 0.35, 0.2, 0.85), stroke=FUR_OUT, stroke_width=2.8, stroke_linejoin="round"))
    p.add(ellipse(0, 89, 21, 9.5, fill=tan(p, 0.4, 0.25), stroke=TAN_OUT, stroke_width=1.2, stroke_opacity=0.6))
    p.add(gloss(p, -25, 80, 5, 8, 25, 0.3))
    r.part("body", (0, 100), box, p, parent="root")

    # Feet.
    for side, sign in (("l", 1), ("r", -1)):
        p = Pic(f"{'Left' if sign > 0 else 'Right'} foot with its pads.")
        cx = -18 * sign
        box = (cx - 15, 92, 30, 22)
        shape = ellipse(cx, 104, 11.5, 7)
        p.shadow(box, shape, 0.8, 1.2, 1.0, 0.3)
        p.add(ellipse(cx, 104, 11.5, 7, fill=fur(p, box, 0.4, 0.2), stroke=FUR_OUT, stroke_width=2.4))
        p.add(ellipse(cx, 105.5, 6, 3.6, fill=tan(p), stroke=TAN_OUT, stroke_width=1))
        for dx in (-5.5, 0, 5.5):
            p.add(circle(cx + dx * 0.9, 100.4 - abs(dx) * 0.15, 1.5, fill=TAN[1], stroke=TAN_OUT, stroke_width=0.6))
        r.part(f"foot_{side}", (cx, 108), box, p, parent="root", dy=-9)

    # Red scarf around the neck, its knot and end at the bear's left.
    p = Pic("Red scarf around the neck.")
    box = (-38, 60, 76, 30)
    p.shadow(box, path(SCARF), 0.8, 2.4, 1.4, 0.3)
    p.add(path(SCARF, fill=p.linear([(0, RED[0]), (0.5, RED[1]), (1, RED[2])]), stroke=RED_OUT, stroke_width=2.4,
               stroke_linejoin="round"))
    p.add(path("M-28 70 C-15 78 15 78 28 70", fill="none", stroke="#ffffff", stroke_width=1.6, stroke_opacity=0.35,
               stroke_linecap="round"))
    p.add(path("M-30 75 C-17 82 17 82 30 75", fill="none", stroke=RED_OUT, stroke_width=1, stroke_opacity=0.35))
    r.part("scarf", (0, 72), box, p, parent="body", dy=-4.5)

    p = Pic("The scarf's knot and hanging end.")
    box = (-32, 70, 28, 34)
    shape = path(SCARF_END)
    p.shadow(box, shape, 0.8, 1.8, 1.2, 0.3)
    p.add(path(SCARF_END, fill=p.linear([(0, RED[0]), (0.45, RED[1]), (1, RED[2])], 0, 0, 0.4, 1), stroke=RED_OUT,
               stroke_width=2.2, stroke_linejoin="round"))
    p.add(path("M-19 86 L-15 87 M-21 92 L-16 93", stroke=RED_OUT, stroke_width=1, stroke_opacity=0.5,
               stroke_linecap="round"))
    p.add(ellipse(-13, 78, 5.5, 4.5, fill=p.radial([(0, RED[0]), (1, RED[1])]), stroke=RED_OUT, stroke_width=2))
    r.part("scarf_end", (-13, 78), box, p, parent="scarf", dy=-4.5)

    # Ears behind the head.
    for side, sign in (("l", 1), ("r", -1)):
        p = Pic(f"{'Left' if sign > 0 else 'Right'} ear.")
        cx = -31 * sign
        box = (cx - 16, 8, 32, 32)
        p.shadow(box, circle(cx, 24, 12.5), 1, 1.6, 1.2, 0.25)
        p.add(circle(cx, 24, 12.5, fill=fur(p, box, 0.35, 0.25), stroke=FUR_OUT, stroke_width=2.6))
        p.add(circle(cx + 1.5 * sign, 25.5, 7, fill=p.radial([(0, "#ffe1bf"), (1, "#e7a777")], 0.5, 0.6, 0.7),
                     stroke=TAN_OUT, stroke_width=1))
        r.part(f"ear_{side}", (-25 * sign, 32), box, p, parent="head", dy=1)

    # Head: fur, muzzle, nose, cheeks.
    p = Pic("Head with muzzle, nose and rosy cheeks; eyes and mouth are parts of their own.")
    box = (-45, 15, 90, 62)
    p.shadow(box, path(HEAD), 1.4, 2.8, 2.0, 0.3)
    p.add(path(HEAD, fill=fur(p, box, 0.34, 0.22, 0.82), stroke=FUR_OUT, stroke_width=2.8))
    p.add(gloss(p, -15, 29, 14, 6.5, -18, 0.5))
    p.add(ellipse(0, 58.5, 16.5, 11, fill=tan(p, 0.4, 0.3), stroke=TAN_OUT, stroke_width=1.3))
    p.add(ellipse(-5, 54, 6, 2.8, fill="#ffffff", fill_opacity=0.35))
    for sx in (-1, 1):
        p.add(ellipse(26 * sx, 56.5, 6.5, 4.2, fill=p.radial([(0, PINK, 0.75), (1, PINK, 0)], 0.5, 0.5, 0.5)))
    nose = "M-6.5 56.5 Q0 53.8 6.5 56.5 Q8 57.8 6.2 59.8 L1.8 63.2 Q0 64.4 -1.8 63.2 L-6.2 59.8 Q-8 57.8 -6.5 56.5 Z"
    p.add(path(nose, fill=p.radial([(0, "#6a3a22"), (1, DARK)], 0.4, 0.3, 0.8), stroke=DARK, stroke_width=1,
               transform="translate(0 -7)"))
    p.add(ellipse(-2, 50, 2.4, 1.2, fill="#ffffff", fill_opacity=0.7))
    r.part("head", (0, 69), box, p, parent="body")

    # Eyes, pupils, lids for blinks, happy closed eyes, brows.
    for side, sign in (("l", 1), ("r", -1)):
        cx = -15 * sign
        p = Pic("Eye white.")
        box = (cx - 10, 36, 20, 22)
        p.add(ellipse(cx, 47, 7.6, 9, fill=p.radial([(0, "#ffffff"), (0.75, "#fbf6f0"), (1, "#dccfc4")], 0.4, 0.3, 0.7),
                      stroke=FUR_OUT, stroke_width=1.7))
        r.part(f"eye_{side}", (cx, 47), box, p, parent="head", dy=-4.5)
    for side, sign in (("l", 1), ("r", -1)):
        cx = -14.5 * sign
        p = Pic("Pupil with its shine.")
        box = (cx - 7, 42, 14, 14)
        p.add(circle(cx, 49, 5.7, fill=p.radial([(0, "#4a2a18"), (0.6, "#24120a"), (1, "#0f0703")], 0.5, 0.65, 0.6)))
        p.add(circle(cx - 2, 46.6, 2.2, fill="#ffffff"))
        p.add(circle(cx + 2, 51.4, 1.0, fill="#ffffff", fill_opacity=0.85))
        r.part(f"pupil_{side}", (cx, 49), box, p, parent=f"eye_{side}", dy=-4.5)
    for side, sign in (("l", 1), ("r", -1)):
        cx = -15 * sign
        p = Pic("Eyelid in the colour of the face around the eye: scaled down from the brow to close the eye.")
        box = (cx - 10, 36, 20, 22)
        shade = [("#d79859", "#bb7534"), ("#bf7938", "#ac662a")][0 if sign > 0 else 1]
        # Opaque over the eye and its outline, fading out at the rim into the face.
        fade = p.fade_edge(lambda fill: ellipse(cx, 46.6, 9.4, 10.6, fill=fill))
        p.add(ellipse(cx, 46.6, 9.4, 10.6, fill=p.linear([(0, shade[0]), (1, shade[1])]), mask=fade))
        p.add(path(f"M{cx - 7.4} 49 Q{cx} 55 {cx + 7.4} 49", fill="none", stroke=FUR_OUT, stroke_width=2.2,
                   stroke_linecap="round"))
        p.add(path(f"M{cx - 6.5} 48.2 L{cx - 8.6} 46.8 M{cx + 6.5} 48.2 L{cx + 8.6} 46.8", stroke=FUR_OUT,
                   stroke_width=1.4, stroke_linecap="round"))
        r.part(f"lid_{side}", (cx, 37.2), box, p, parent="head", visible=False, dy=-4.5)
    for side, sign in (("l", 1), ("r", -1)):
        cx = -15 * sign
        p = Pic("Happy closed eye.")
        box = (cx - 10, 38, 20, 18)
        p.add(path(f"M{cx - 7} 51 Q{cx} 40 {cx + 7} 51", fill="none", stroke=FUR_OUT, stroke_width=3.2,
                   stroke_linecap="round"))
        r.part(f"eye_happy_{side}", (cx, 47), box, p, parent="head", visible=False, dy=-4.5)
    for side, sign in (("l", 1), ("r", -1)):
        cx = -15 * sign
        p = Pic("Brow, shown for feelings.")
        box = (cx - 9, 29, 18, 10)
        p.add(path(f"M{cx - 5} 34.6 Q{cx} 31.8 {cx + 5} 34", fill="none", stroke=FUR_OUT, stroke_width=1.9,
                   stroke_linecap="round"))
        r.part(f"brow_{side}", (cx, 34), box, p, parent="head", visible=False, dy=-4.5)

    # Mouths.
    line = f'<path d="M0 63 L0 66.6" stroke="{FUR_OUT}" stroke-width="1.8" stroke-linecap="round"/>'
    p = Pic("Closed smile.")
    box = (-11, 60, 22, 16)
    p.add(line)
    p.add(path("M-7.5 66.5 Q-3.6 71.5 0 66.6 Q3.6 71.5 7.5 66.5", fill="none", stroke=FUR_OUT, stroke_width=1.9,
               stroke_linecap="round", stroke_linejoin="round"))
    r.part("mouth", (0, 67), box, p, parent="head", dy=-8)

    p = Pic("Open, laughing mouth.")
    box = (-12, 60, 24, 22)
    p.add(line)
    d = "M-8.5 66.4 Q0 68.4 8.5 66.4 Q8 77.5 0 78.5 Q-8 77.5 -8.5 66.4 Z"
    p.add(path(d, fill=p.linear([(0, "#5a1410"), (1, "#9a2c22")]), stroke=FUR_OUT, stroke_width=1.8,
               stroke_linejoin="round"))
    p.add(ellipse(0, 75.2, 4.8, 2.6, fill="#ff8a8e"))
    r.part("mouth_open", (0, 67), box, p, parent="head", visible=False, dy=-8)

    p = Pic("Round open mouth, for a yawn.")
    box = (-10, 62, 20, 20)
    p.add(ellipse(0, 71.5, 5.2, 6.4, fill=p.linear([(0, "#4a100c"), (1, "#8f281f")]), stroke=FUR_OUT,
                  stroke_width=1.8))
    p.add(ellipse(0, 75.3, 3.2, 1.8, fill="#ff8a8e"))
    # Opens downwards from under the nose.
    r.part("mouth_o", (0, 65.5), box, p, parent="head", visible=False, dy=-8)

    p = Pic("Sad mouth.")
    box = (-10, 60, 20, 16)
    p.add(line)
    p.add(path("M-6 72 Q0 66.5 6 72", fill="none", stroke=FUR_OUT, stroke_width=1.9, stroke_linecap="round"))
    r.part("mouth_sad", (0, 69), box, p, parent="head", visible=False, dy=-8)
    return r
