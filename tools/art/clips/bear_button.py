"""The map bear: Zabble peeking over the current level's button, waving and cheering. Writes
content/animations/BearButton."""
import os

from heroes_path import ROOT
import bear_art
from bear_art import FUR_OUT, TAN, TAN_OUT, fur, tan, gloss
from rig import Sequence, write_clip
from svg import Pic, ellipse, circle, path, mirror_x
from anim_util import blink, happy_eyes, open_mouth, wave

# Arm hanging at the bear's left side, shoulder under the scarf, paw by the belly.
ARM = "M-24 64 C-31 64 -37 70 -39 79 C-41 87 -40 93 -35 95 C-30 97 -26 93 -25 87 C-24 80 -21 72 -18 68 Z"
SHOULDER = (-26, 67)
TOP = 100


# How far above the clip's origin his belly stands: the button's top edge hides him from there down.
BEHIND = -112.0


def lift(r, dy):
    """Moves the whole drawing up or down: pictures, pivots and boxes alike."""
    for node in r.nodes.values():
        node.pivot = (node.pivot[0], node.pivot[1] + dy)
        if hasattr(node, "box"):
            node.box = (node.box[0], node.box[1] + dy, node.box[2], node.box[3])
            node.art.dy += dy
    r.dy += dy


def rest_depth(r, part):
    return r.parts.index(r.nodes[part])


def build():
    r = bear_art.build()
    # Drawn at the hero's size and shown at twice that, he stands so far behind the button, which is about 300
    # across, that his head and shoulders show over it.
    r.zoom = 1.0
    r.keep_size.clear()
    lift(r, BEHIND)
    dropped = {"31", "32", "arm_l", "arm_r", "shadow"}
    r.parts = [p for p in r.parts if p.id not in dropped]
    for pid in dropped:
        del r.nodes[pid]
    order = [p.id for p in r.parts]
    for side, sign in (("l", 1), ("r", -1)):
        p = Pic(f"{'Left' if sign > 0 else 'Right'} arm hanging at his side.")
        d = ARM if sign > 0 else mirror_x(ARM)
        box = (-46, 58, 32, 44) if sign > 0 else (14, 58, 32, 44)
        p.shadow(box, path(d), 1.0, 1.8, 1.4, 0.28)
        p.add(path(d, fill=fur(p, box, 0.4, 0.2, 0.9), stroke=FUR_OUT, stroke_width=2.6, stroke_linejoin="round"))
        px = -32 * sign
        p.add(ellipse(px, 90, 4.6, 3.6, fill=tan(p), stroke=TAN_OUT, stroke_width=1.1))
        p.add(gloss(p, -33 * sign, 76, 2.5, 7, 20 * sign, 0.35))
        part = r.part(f"arm_{side}", (SHOULDER[0] * sign, SHOULDER[1]), box, p, parent="body")
        r.parts.remove(part)
        r.parts.insert(order.index("body") + 1, part)
    return r


def seqs(r):
    out = []

    def new(name, n):
        s = Sequence(r, name, n)
        out.append(s)
        return s

    # Appearance_1: pops up from behind the button with a springy stretch.
    s = new("Appearance_1", 22)
    s.key("root", 1, "qout", sx=0.2, sy=0.1, y=18)
    s.key("root", 9, "qio", sx=0.88, sy=1.16, y=-6)
    s.key("root", 14, "qio", sx=1.1, sy=0.9, y=0)
    s.key("root", 18, "io", sx=0.97, sy=1.03)
    s.key("root", 22, sx=1, sy=1, y=0)
    for side, sign in (("l", 1), ("r", -1)):
        s.key(f"arm_{side}", 1, "qout", rot=60 * sign)
        s.key(f"arm_{side}", 10, "io", rot=-14 * sign)
        s.key(f"arm_{side}", 22, rot=0)
        s.key(f"ear_{side}", 9, "qout", rot=0)
        s.key(f"ear_{side}", 13, "io", rot=-18 * sign)
        s.key(f"ear_{side}", 19, rot=0)
    happy_eyes(s, 1, 16)
    open_mouth(s, 1, 16)

    # Idle_2: breathes, looks around the map, blinks, flicks an ear.
    s = new("Idle_2", 60)
    wave(s, "body", "sy", 1, 60, [1, 1.025, 1, 1.025, 1])
    wave(s, "body", "sx", 1, 60, [1, 0.99, 1, 0.99, 1])
    for node in ("pupil_l", "pupil_r"):
        s.key(node, 1, x=0, y=0)
        s.key(node, 8, x=-2.4, y=0.4)
        s.key(node, 20, x=-2.4, y=0.4)
        s.key(node, 28, x=2.4, y=-0.6)
        s.key(node, 42, x=2.4, y=-0.6)
        s.key(node, 50, x=0, y=0)
        s.key(node, 60, x=0, y=0)
    s.key("head", 1, rot=0)
    s.key("head", 9, rot=-4)
    s.key("head", 20, rot=-4)
    s.key("head", 29, rot=4)
    s.key("head", 42, rot=4)
    s.key("head", 51, rot=0)
    s.key("head", 60, rot=0)
    blink(s, 23)
    s.key("ear_r", 44, rot=0)
    s.key("ear_r", 46, "qout", rot=-14)
    s.key("ear_r", 49, rot=0)

    # Idle_1: a big friendly wave with his left paw, smiling.
    s = new("Idle_1", 48)
    s.key("arm_l", 1, "qout", rot=0)
    s.key("arm_l", 8, "io", rot=128)
    for i, f in enumerate(range(8, 38, 5)):
        s.key("arm_l", f, "io", rot=128 if i % 2 == 0 else 96)
    s.key("arm_l", 38, "io", rot=128)
    # Raised, the paw shows in front of his cheek.
    s.key("arm_l", 1, "step", depth=rest_depth(r, "arm_l"))
    s.key("arm_l", 4, "step", depth=TOP)
    s.key("arm_l", 44, "step", depth=rest_depth(r, "arm_l"))
    s.key("arm_l", 47, rot=0)
    s.key("arm_l", 48, rot=0)
    s.key("body", 1, rot=0)
    s.key("body", 8, rot=-3)
    s.key("body", 38, rot=-3)
    s.key("body", 47, rot=0)
    s.key("head", 1, rot=0)
    wave(s, "head", "rot", 8, 38, [0, 4, 0, 4, 0, 4, 0])
    s.key("head", 48, rot=0)
    happy_eyes(s, 7, 40)
    open_mouth(s, 7, 40)

    # Pushed: ducks as the button goes down, then jumps up cheering and holds it.
    s = new("Pushed", 20)
    s.key("root", 1, "qout", sx=1, sy=1, y=0)
    s.key("root", 4, "qio", sx=1.12, sy=0.84, y=4)
    s.key("root", 10, "qout", sx=0.94, sy=1.08, y=-10)
    s.key("root", 16, "io", sx=1.03, sy=0.98, y=-3)
    s.key("root", 20, sx=1, sy=1, y=-4)
    for side, sign in (("l", 1), ("r", -1)):
        s.key(f"arm_{side}", 1, "qout", rot=0)
        s.key(f"arm_{side}", 4, "qout", rot=-20 * sign)
        s.key(f"arm_{side}", 11, "back", rot=125 * sign)
        s.key(f"arm_{side}", 20, rot=118 * sign)
        s.key(f"arm_{side}", 1, "step", depth=rest_depth(r, f"arm_{side}"))
        s.key(f"arm_{side}", 7, "step", depth=TOP)
        s.key(f"ear_{side}", 4, "qout", rot=0)
        s.key(f"ear_{side}", 9, "io", rot=-16 * sign)
        s.key(f"ear_{side}", 16, rot=0)
    happy_eyes(s, 4, 21)
    open_mouth(s, 4, 21)
    return out


def main():
    r = build()
    path_ = os.path.join(ROOT, "BearButton")
    layout, total, _ = write_clip(r, seqs(r), path_)
    print("BearButton keyframes", total, "frames", layout[-1][2])


if __name__ == "__main__":
    main()
