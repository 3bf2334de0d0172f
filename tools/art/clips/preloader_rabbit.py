"""The loading dialog: Tovik hops on the spot, tossing his bubble up at the top of each hop and catching it as he
lands. The whole timeline loops. Writes content/animations/preloader_rabbit."""
import os

from heroes_path import ROOT
import rabbit_art
from rabbit_art import X
from rabbit_anim import GRIP
from rig import Sequence, write_clip
from anim_util import blink, happy_eyes, open_mouth, ground_shadow, world_point
from bubble_art import bubble

N = 44


def build():
    r = rabbit_art.build()
    # Nothing stands in for his bubble in the dialog: he holds a real one.
    part = r.nodes["38"]
    pic = bubble(X, 64, "The blue bubble Tovik plays with.")
    pic.dy = part.art.dy
    part.art = pic
    # Always loading, never greeting: the sparkle stays away.
    r.parts = [p for p in r.parts if p.id != "sparkle"]
    del r.nodes["sparkle"]
    return r


def hop(r):
    s = Sequence(r, "hop", N)
    ground_shadow(s, "shadow", 102 + r.dy)
    for arm, grip in GRIP.items():
        dx = grip[0] - X

        def target(frame, s=s, dx=dx, grip=grip):
            hx, hy = world_point(s, "hold", frame, rabbit_art.HOLD)
            return (hx + dx * r.zoom, hy + (grip[1] - rabbit_art.HOLD[1]) * r.zoom)
        s.reach[arm] = (target, grip)

    # Crouch, spring up, land soft, settle.
    s.key("root", 1, "io", y=0)
    s.key("root", 7, "qout", y=0)
    s.key("root", 17, "qin", y=-30)
    s.key("root", 27, "io", y=0)
    s.key("root", N, y=0)
    s.key("body", 1, "io", sx=1, sy=1)
    s.key("body", 7, "qout", sx=1.08, sy=0.88)
    s.key("body", 11, "io", sx=0.95, sy=1.07)
    s.key("body", 20, "qout", sx=1, sy=1)
    s.key("body", 27, "qout", sx=1.09, sy=0.87)
    s.key("body", 33, "io", sx=0.98, sy=1.02)
    s.key("body", 38, sx=1, sy=1)
    # The ears trail behind the hop and flop on landing.
    for side, sign in (("l", -1), ("r", 1)):
        ear = f"ear_{side}"
        s.key(ear, 1, "io", rot=0)
        s.key(ear, 7, "io", rot=-6 * sign)
        s.key(ear, 13, "io", rot=14 * sign)
        s.key(ear, 22, "io", rot=-8 * sign)
        s.key(ear, 29, "qout", rot=16 * sign)
        s.key(ear, 36, "io", rot=-4 * sign)
        s.key(ear, 42, rot=0)
    # The bubble leaves his paws near the top of the hop and drops back into them as he lands.
    s.key("38", 1, y=0, sx=1, sy=1)
    s.key("38", 9, "qout", y=0)
    s.key("38", 20, "qin", y=-140, rot=0)
    s.key("38", 31, "qout", y=0, sx=1, sy=1, rot=0)
    s.key("38", 33, "io", sx=1.1, sy=0.9)
    s.key("38", 37, sx=1, sy=1)
    # He watches it go up and come down.
    for node in ("pupil_l", "pupil_r"):
        s.key(node, 1, "io", y=0)
        s.key(node, 9, "io", y=0)
        s.key(node, 16, "io", y=-2.8)
        s.key(node, 24, "io", y=-2.8)
        s.key(node, 31, y=0)
    s.key("head", 1, "io", rot=0)
    s.key("head", 14, "io", rot=-3)
    s.key("head", 24, "io", rot=3)
    s.key("head", 34, rot=0)
    happy_eyes(s, 24, 34)
    open_mouth(s, 10, 34)
    blink(s, 38)
    return [s]


def main():
    r = build()
    folder = os.path.join(ROOT, "preloader_rabbit")
    layout, total, _ = write_clip(r, hop(r), folder)
    print("preloader_rabbit keyframes", total, "frames", layout[-1][2])


if __name__ == "__main__":
    main()
