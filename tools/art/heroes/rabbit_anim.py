"""Tovik's sequences. The paws reach for the bubble's sides wherever the hold goes; "ik" 0 frees them."""
from rig import Sequence, Slice
from anim_util import blink, close_eyes, show, hide, happy_eyes, open_mouth, wave, ground_shadow, world_point
import choreo as C

from rabbit_art import X, HOLD, PAW_L, DY
GRIP = {"arm_l": (PAW_L[0], PAW_L[1] + DY), "arm_r": (2 * X - PAW_L[0], PAW_L[1] + DY)}
TOP = 100


def seqs(rig):
    out = []

    def new(name, n):
        s = Sequence(rig, name, n)
        ground_shadow(s, "shadow", 102 + rig.dy)
        for arm, grip in GRIP.items():
            dx = grip[0] - X

            def target(frame, s=s, dx=dx, grip=grip):
                hx, hy = world_point(s, "hold", frame, HOLD)
                return (hx + dx * rig.zoom, hy + (grip[1] - HOLD[1]) * rig.zoom)
            s.reach[arm] = (target, grip)
        out.append(s)
        return s

    def ears_follow(s, frames_rots):
        for f, rl, rr in frames_rots:
            s.key("ear_l", f, rot=rl)
            s.key("ear_r", f, rot=rr)

    # Idle_1: breathes, blinks and twitches his nose. Its first frame is the still pose.
    s = new("Idle_1", 36)
    wave(s, "body", "sy", 1, 36, [1, 1.025, 1])
    wave(s, "body", "sx", 1, 36, [1, 0.99, 1])
    wave(s, "ear_l", "rot", 1, 36, [0, -2, 0])
    wave(s, "ear_r", "rot", 1, 36, [0, 2, 0])
    blink(s, 10)
    s.key("head", 1, rot=0)
    s.key("head", 8, rot=-4)
    s.key("head", 20, rot=-4)
    s.key("head", 30, rot=0)
    s.key("ear_r", 18, rot=0)
    s.key("ear_r", 20, "qout", rot=12)
    s.key("ear_r", 23, rot=-3)
    s.key("ear_r", 27, rot=0)
    wave(s, "nose", "sy", 20, 30, [1, 0.8, 1.1, 0.82, 1.08, 1])
    wave(s, "nose", "y", 20, 30, [0, -0.6, 0.3, -0.6, 0.3, 0])

    # Idle_2: an ear flicks and flops, then the other twitches.
    s = new("Idle_2", 40)
    s.key("ear_l", 1, rot=0)
    s.key("ear_l", 4, rot=0)
    s.key("ear_l", 7, "qout", rot=-34)
    s.key("ear_l", 11, "io", rot=8)
    s.key("ear_l", 14, "io", rot=-10)
    s.key("ear_l", 18, rot=0)
    s.key("ear_r", 1, rot=0)
    s.key("ear_r", 22, rot=0)
    s.key("ear_r", 24, "qout", rot=14)
    s.key("ear_r", 26, rot=-4)
    s.key("ear_r", 28, rot=10)
    s.key("ear_r", 31, rot=0)
    s.key("head", 1, rot=0)
    s.key("head", 7, rot=-4)
    s.key("head", 16, rot=0)
    s.key("head", 24, rot=3)
    s.key("head", 32, rot=0)
    s.key("head", 40, rot=0)
    blink(s, 33)

    # Idle_3: a long yawn, ears stretching back.
    s = new("Idle_3", 60)
    s.key("head", 1, rot=0, y=0)
    s.key("head", 16, rot=-6, y=-2)
    s.key("head", 34, rot=-5, y=-2)
    s.key("head", 46, rot=0, y=0)
    s.key("body", 1, sy=1, sx=1)
    s.key("body", 16, sy=1.06, sx=0.97)
    s.key("body", 34, sy=1.06, sx=0.97)
    s.key("body", 44, sy=0.98, sx=1.01)
    s.key("body", 52, sy=1, sx=1)
    s.key("hold", 1, y=0)
    s.key("hold", 16, y=-4)
    s.key("hold", 34, y=-4)
    s.key("hold", 46, y=0)
    for side, sign in (("l", -1), ("r", 1)):
        s.key(f"ear_{side}", 1, rot=0, sy=1)
        s.key(f"ear_{side}", 16, rot=14 * sign, sy=1.06)
        s.key(f"ear_{side}", 34, rot=12 * sign, sy=1.06)
        s.key(f"ear_{side}", 42, "qout", rot=-6 * sign, sy=1)
        s.key(f"ear_{side}", 48, rot=0)
        show(s, f"brow_{side}", 10, 40)
        s.key(f"brow_{side}", 10, y=2, rot=0)
        s.key(f"brow_{side}", 18, y=-1, rot=-8 * sign)
        s.key(f"brow_{side}", 38, y=0, rot=0)
    close_eyes(s, 8, 15, 36, 42)
    show(s, "mouth_o", 9, 41)
    hide(s, "mouth", 9, 41)
    s.key("mouth_o", 9, "qout", sx=0.5, sy=0.4)
    s.key("mouth_o", 20, sx=1.3, sy=1.5)
    s.key("mouth_o", 32, sx=1.2, sy=1.4)
    s.key("mouth_o", 40, sx=0.5, sy=0.4)
    blink(s, 52)

    # Idle_4: a little dance, hopping from side to side.
    s = new("Idle_4", 48)
    wave(s, "root", "x", 1, 41, [0, -6, 6, -6, 0])
    for f in (1, 11, 21, 31, 41):
        s.key("root", f, "qout", y=0)
    for f in (6, 16, 26, 36):
        s.key("root", f, "qin", y=-8)
    s.key("root", 48, y=0)
    wave(s, "body", "rot", 1, 41, [0, -8, 8, -8, 0])
    wave(s, "head", "rot", 1, 41, [0, 4, -4, 4, 0])
    wave(s, "ear_l", "rot", 3, 45, [0, 14, -10, 14, 0])
    wave(s, "ear_r", "rot", 3, 45, [0, 10, -14, 10, 0])
    wave(s, "tail", "rot", 1, 41, [0, 30, -30, 30, 0])
    wave(s, "hold", "y", 1, 41, [0, -3, 0, -3, 0, -3, 0, -3, 0])
    happy_eyes(s, 6, 38)
    open_mouth(s, 6, 38)

    # pass_p1: he tosses his bubble up to the bear; it lands in the bear's paws at the last frame.
    s = new("pass_p1", C.PASS_P1)
    rel = C.PASS_RELEASE
    s.key("hold", 1, x=0, y=0)
    s.key("hold", 5, "io", x=2, y=5)
    s.key("hold", rel, "cout", x=-30, y=-38)
    s.key("body", 1, sy=1, sx=1, rot=0)
    s.key("body", 5, sy=0.92, sx=1.04, rot=2)
    s.key("body", rel - 1, "qout", sy=1.07, sx=0.97, rot=-6)
    s.key("body", rel + 5, sy=1.0, sx=1, rot=-3)
    s.key("root", 1, y=0)
    s.key("root", 5, "qout", y=0)
    s.key("root", rel, "qin", y=-6)
    s.key("root", rel + 5, y=0)
    s.key("head", 1, rot=0)
    s.key("head", 5, rot=-4)
    s.key("head", rel, rot=-6)
    s.key("head", C.PASS_P1, rot=-3)
    ears_follow(s, [(1, 0, 0), (5, 8, 12), (rel, -14, -8), (rel + 4, 6, 8), (C.PASS_P1, 0, 2)])
    for arm, sign in (("arm_l", 1), ("arm_r", -1)):
        s.key(arm, rel, "io", ik=1)
        s.key(arm, rel + 3, ik=0)
        s.key(arm, rel + 3, rot=150 * sign, sy=1.0)
        s.key(arm, C.PASS_P1, rot=140 * sign, sy=1.0)
    for node in ("pupil_l", "pupil_r"):
        s.key(node, 1, x=0, y=0)
        s.key(node, 5, x=-2.3, y=-1.5)
        s.key(node, rel, x=-2, y=-2.6)
        s.key(node, C.PASS_P1 - 3, x=-2.6, y=-1.2)
        s.key(node, C.PASS_P1, x=-2.6, y=-0.6)
    open_mouth(s, rel - 2, C.PASS_P1 + 1)
    s.key("38", rel, "step", depth=TOP)

    # pass_p2: his paws come down, empty.
    s = new("pass_p2", C.PASS_P2)
    s.key("body", 1, rot=-3, sy=1)
    s.key("body", 7, rot=1, sy=0.97)
    s.key("body", 14, rot=0, sy=1)
    s.key("head", 1, rot=-3)
    s.key("head", 9, rot=0)
    ears_follow(s, [(1, 0, 2), (5, -8, -6), (9, 4, 3), (14, 0, 0)])
    for arm, sign in (("arm_l", 1), ("arm_r", -1)):
        s.key(arm, 1, ik=0, rot=140 * sign, sy=1)
        s.key(arm, 9, "qout", rot=-8 * sign, sy=1)
        s.key(arm, 9, "io", ik=0)
        s.key(arm, 14, ik=1, rot=0)
    for node in ("pupil_l", "pupil_r"):
        s.key(node, 1, x=-2.6, y=-0.6)
        s.key(node, 8, x=0, y=0)
    open_mouth(s, 1, 6)
    blink(s, 8)
    hide(s, "38", 1, C.PASS_P2 + 1)

    # fetch_p1: he bends down to the basket at his side; a new bubble shows in his paws at the last frame.
    s = new("fetch_p1", C.FETCH_P1)
    s.key("hold", 1, x=0, y=0)
    s.key("hold", 7, "io", x=16, y=26)
    s.key("hold", 10, "io", x=16, y=26)
    s.key("hold", C.FETCH_P1, x=6, y=-2)
    s.key("body", 1, rot=0, sy=1)
    s.key("body", 7, rot=12, sy=0.93)
    s.key("body", 10, rot=12, sy=0.93)
    s.key("body", C.FETCH_P1, "io", rot=2, sy=1.03)
    s.key("head", 1, rot=0)
    s.key("head", 7, rot=6)
    s.key("head", 11, rot=6)
    s.key("head", C.FETCH_P1, rot=-2)
    ears_follow(s, [(1, 0, 0), (7, 16, 20), (11, 12, 18), (C.FETCH_P1, -6, -4)])
    for node in ("pupil_l", "pupil_r"):
        s.key(node, 1, x=0, y=0)
        s.key(node, 6, x=2.2, y=2.4)
        s.key(node, 11, x=2.2, y=2.4)
        s.key(node, C.FETCH_P1, x=0, y=0.8)
    hide(s, "38", 1, C.FETCH_P1)
    s.key("38", C.FETCH_P1, sx=0.45, sy=0.45)
    show(s, "sparkle", C.FETCH_P1 - 2, C.FETCH_P1 + 1)
    s.key("sparkle", C.FETCH_P1 - 2, x=6, y=-2, sx=0.3, sy=0.3, rot=0, alpha=1)
    s.key("sparkle", C.FETCH_P1, x=6, y=-2, sx=0.8, sy=0.8, rot=15, alpha=1)

    # fetch_p2: the new bubble swells to its size as he brings it home, with a happy hop.
    s = new("fetch_p2", C.FETCH_P2)
    s.key("38", 1, "back", sx=0.45, sy=0.45)
    s.key("38", 9, sx=1, sy=1)
    s.key("hold", 1, x=6, y=-2)
    s.key("hold", 6, "io", x=2, y=-6)
    s.key("hold", 12, x=0, y=0)
    show(s, "sparkle", 1, 9)
    s.key("sparkle", 1, "qout", x=6, y=-2, sx=0.8, sy=0.8, rot=15, alpha=1)
    s.key("sparkle", 8, x=3, y=-6, sx=1.5, sy=1.5, rot=50, alpha=0)
    s.key("body", 1, rot=2, sy=1.03)
    s.key("body", 4, rot=0, sy=0.94, sx=1.03)
    s.key("body", 8, sy=1.05, sx=0.98)
    s.key("body", 12, sy=0.96, sx=1.02)
    s.key("body", 16, sy=1, sx=1)
    s.key("root", 1, y=0)
    s.key("root", 4, "qout", y=0)
    s.key("root", 8, "qin", y=-6)
    s.key("root", 12, y=0)
    s.key("head", 1, rot=-2)
    s.key("head", 10, rot=0)
    ears_follow(s, [(1, -6, -4), (5, 8, 10), (9, -10, -12), (13, 4, 5), (18, 0, 0)])
    for node in ("pupil_l", "pupil_r"):
        s.key(node, 1, x=0, y=0.8)
        s.key(node, 4, x=0, y=0)
    happy_eyes(s, 4, 14)
    open_mouth(s, 4, 15)

    # The swap is keyed as one run and cut in three: swap_p1, he tosses his bubble over to the bear; swap_p2, his
    # paws are empty while both bubbles fly; swap_p3, he catches the bear's.
    w = Sequence(rig, "swap", C.SWAP)
    ground_shadow(w, "shadow", 102 + rig.dy)
    for arm, grip in GRIP.items():
        dx = grip[0] - X

        def target(frame, w=w, dx=dx, grip=grip):
            hx, hy = world_point(w, "hold", frame, HOLD)
            return (hx + dx * rig.zoom, hy + (grip[1] - HOLD[1]) * rig.zoom)
        w.reach[arm] = (target, grip)
    p2end = C.SWAP_P1 + C.SWAP_P2
    swap = [Slice(w, "swap_p1", 0, C.SWAP_P1), Slice(w, "swap_p2", C.SWAP_P1, C.SWAP_P2),
            Slice(w, "swap_p3", p2end, C.SWAP_P3)]
    out.extend(swap)
    rel, catch = C.SWAP_R_RELEASE, C.SWAP_B_LAND

    def keys(node, entries):
        for k, ease, values in entries:
            w.key(node, k, ease, **values)

    keys("hold", [(1, "io", dict(x=0, y=0)), (5, "io", dict(x=2, y=5)), (rel, "cout", dict(x=-30, y=-36)),
                  (rel + 8, "io", dict(x=0, y=0)), (catch, "cout", dict(x=0, y=0)), (catch + 3, "io", dict(x=0, y=6)),
                  (catch + 7, "io", dict(x=0, y=-1)), (C.SWAP - 1, "io", dict(x=0, y=0)),
                  (C.SWAP, "io", dict(x=0, y=0))])
    keys("body", [(1, "io", dict(sy=1, sx=1, rot=0)), (5, "io", dict(sy=0.93, sx=1.04, rot=2)),
                  (rel - 1, "qout", dict(sy=1.07, sx=0.97, rot=-6)), (rel + 6, "io", dict(sy=1, sx=1, rot=-1)),
                  (catch, "cout", dict(sy=1.02, sx=1, rot=0)), (catch + 3, "io", dict(sy=0.92, sx=1.05, rot=2)),
                  (catch + 7, "io", dict(sy=1.02, sx=0.99, rot=0)), (C.SWAP, "io", dict(sy=1, sx=1, rot=0))])
    keys("root", [(1, "io", dict(y=0)), (5, "qout", dict(y=0)), (rel, "qin", dict(y=-5)), (rel + 5, "io", dict(y=0)),
                  (C.SWAP, "io", dict(y=0))])
    keys("head", [(1, "io", dict(rot=0)), (5, "io", dict(rot=-4)), (rel + 2, "io", dict(rot=-5)),
                  (16, "io", dict(rot=-2)), (catch - 2, "io", dict(rot=2)), (catch + 6, "io", dict(rot=0)),
                  (C.SWAP, "io", dict(rot=0))])
    keys("ear_l", [(1, "io", dict(rot=0)), (5, "io", dict(rot=8)), (rel, "io", dict(rot=-14)),
                   (rel + 4, "io", dict(rot=6)), (18, "io", dict(rot=-2)), (catch, "io", dict(rot=0)),
                   (catch + 3, "io", dict(rot=14)), (catch + 7, "io", dict(rot=-6)), (C.SWAP, "io", dict(rot=0))])
    keys("ear_r", [(1, "io", dict(rot=0)), (5, "io", dict(rot=12)), (rel, "io", dict(rot=-8)),
                   (rel + 4, "io", dict(rot=8)), (18, "io", dict(rot=2)), (catch, "io", dict(rot=0)),
                   (catch + 3, "io", dict(rot=-14)), (catch + 7, "io", dict(rot=6)), (C.SWAP, "io", dict(rot=0))])
    for node in ("pupil_l", "pupil_r"):
        keys(node, [(1, "io", dict(x=0, y=0)), (5, "io", dict(x=-2.4, y=-1.5)), (rel + 2, "io", dict(x=-2.6, y=-2.4)),
                    (15, "io", dict(x=-1, y=-3)), (20, "io", dict(x=1.2, y=-3)), (catch, "io", dict(x=-0.6, y=-2.2)),
                    (catch + 4, "io", dict(x=0, y=0)), (C.SWAP, "io", dict(x=0, y=0))])
    for arm, sign in (("arm_l", 1), ("arm_r", -1)):
        # Up with the throw, then open wide for the catch, and closing on the bubble as it lands.
        keys(arm, [(rel, "io", dict(ik=1)), (rel + 2, "io", dict(ik=0, rot=150 * sign, sy=1)),
                   (rel + 4, "io", dict(ik=0, rot=150 * sign, sy=1)), (rel + 10, "io", dict(ik=0, rot=28 * sign)),
                   (catch - 2, "io", dict(ik=0, rot=32 * sign)), (catch, "io", dict(ik=1, rot=0)),
                   (C.SWAP, "io", dict(ik=1))])
    # His own bubble flies in front of him once let go; the bear's comes in front and is gripped.
    w.key("38", rel, "step", depth=TOP)
    hide(w, "38", C.SWAP_P1 + 1, p2end + 1)
    w.key("38", catch, "step", depth=rig.parts.index(rig.nodes["38"]))
    happy_eyes(w, catch + 1, catch + 8)
    open_mouth(w, rel - 2, C.SWAP_P1 + 3)
    open_mouth(w, catch + 1, catch + 9)

    # Happy: a bubble lands in his empty paws; he hops for joy.
    s = new("Happy", 36)
    s.key("38", 1, "back", sx=0.5, sy=0.5)
    s.key("38", 9, sx=1, sy=1)
    s.key("root", 1, y=0)
    s.key("root", 4, "cout", y=0)
    s.key("root", 11, "cin", y=-18)
    s.key("root", 17, "qout", y=0)
    s.key("root", 20, "qout", y=0)
    s.key("root", 24, "qin", y=-7)
    s.key("root", 28, y=0)
    s.key("body", 1, sy=1, sx=1)
    s.key("body", 4, "cout", sy=0.9, sx=1.05)
    s.key("body", 8, sy=1.08, sx=0.97)
    s.key("body", 14, sy=1, sx=1)
    s.key("body", 17, "qout", sy=0.9, sx=1.05)
    s.key("body", 21, sy=1.04, sx=0.98)
    s.key("body", 28, sy=0.95, sx=1.03)
    s.key("body", 33, sy=1, sx=1)
    s.key("hold", 1, y=0)
    s.key("hold", 4, y=2)
    s.key("hold", 10, y=-6)
    s.key("hold", 17, y=2)
    s.key("hold", 23, y=-3)
    s.key("hold", 30, y=0)
    wave(s, "ear_l", "rot", 1, 34, [0, 10, -16, 12, -8, 4, 0])
    wave(s, "ear_r", "rot", 1, 34, [0, -10, 16, -12, 8, -4, 0])
    wave(s, "tail", "rot", 4, 30, [0, 20, -20, 10, 0])
    happy_eyes(s, 3, 31)
    open_mouth(s, 3, 32)

    # Lost: his ears droop, he hangs his head.
    s = new("Lost", 40)
    s.key("body", 1, sy=1, sx=1)
    s.key("body", 14, sy=0.94, sx=1.03)
    s.key("body", 22, sy=0.97, sx=1.01)
    s.key("body", 32, sy=0.93, sx=1.04)
    s.key("body", 40, sy=0.93, sx=1.04)
    s.key("head", 1, y=0, rot=0)
    s.key("head", 14, y=3, rot=5)
    s.key("head", 40, y=3.5, rot=6)
    s.key("hold", 1, y=0)
    s.key("hold", 14, y=4)
    s.key("hold", 40, y=5)
    s.key("ear_l", 1, rot=0)
    s.key("ear_l", 16, "qout", rot=-108)
    s.key("ear_l", 22, rot=-98)
    s.key("ear_l", 40, rot=-102)
    s.key("ear_r", 1, rot=0)
    s.key("ear_r", 12, rot=0)
    s.key("ear_r", 22, "qout", rot=112)
    s.key("ear_r", 28, rot=100)
    s.key("ear_r", 40, rot=105)
    for side, sign in (("l", -1), ("r", 1)):
        show(s, f"brow_{side}", 4, 41)
        s.key(f"brow_{side}", 4, rot=0, y=0)
        s.key(f"brow_{side}", 14, rot=18 * sign, y=-2)
        s.key(f"brow_{side}", 40, rot=18 * sign, y=-2)
    for node in ("pupil_l", "pupil_r"):
        s.key(node, 1, y=0, x=0)
        s.key(node, 12, y=2.4, x=0.5)
        s.key(node, 40, y=2.4, x=0.5)
    show(s, "mouth_sad", 6, 41)
    hide(s, "mouth", 6, 41)
    close_eyes(s, 24, 27, 31, 35)
    for side in ("l", "r"):
        s.key(f"lid_{side}", 35, "step", vis=True, sy=0.4)
        s.key(f"lid_{side}", 40, vis=True, sy=0.4)
    return out, w
