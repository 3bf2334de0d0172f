"""Draws and times the two heroes: writes content/animations/Bear and content/animations/Rabbit."""
import os

import bear_art
import bear_anim
import rabbit_art
import rabbit_anim
import choreo as C
from anim_util import world_point
from rig import write_clip

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "content", "animations")
X = 112


def bubble(x, y, s=1.0):
    return {"x": x, "y": y, "rot": 0.0, "sx": s, "sy": s, "alpha": 1.0, "skew": 0.0}


def wire_flights(bear_seqs, rabbit_seqs, swap_run):
    b = {s.name: s for s in bear_seqs}
    r = {s.name: s for s in rabbit_seqs}

    # Pass: from the rabbit's paws up to the bear's.
    p1 = r["pass_p1"]
    rel = C.PASS_RELEASE
    start = world_point(p1, "38", rel, rabbit_art.HOLD)
    end = world_point(b["new_ball"], "31", C.PASS_P1, (0, 0))

    def pass_flight(f):
        if f < rel:
            return None
        u = (f - rel) / (C.PASS_P1 - rel)
        return bubble(*C.arc(start, end, 34, u))
    p1.overrides["38"] = pass_flight

    # Swap: both bubbles in the air at once, the rabbit's low, the bear's high.
    cb = b["change_the_ball"]
    r_rel, r_land = C.SWAP_R_RELEASE, C.SWAP_R_LAND
    b_rel, b_land = C.SWAP_B_RELEASE, C.SWAP_B_LAND
    r_start = world_point(swap_run, "38", r_rel, rabbit_art.HOLD)
    r_end = world_point(cb, "32", r_land, (0, 0))
    b_start = world_point(cb, "31", b_rel, (0, 0))
    b_end = world_point(swap_run, "38", b_land, rabbit_art.HOLD)

    def rabbit_ball(k):
        u = (k - r_rel) / (r_land - r_rel)
        return bubble(*C.arc(r_start, r_end, 10, u))

    def bear_ball(k):
        u = (k - b_rel) / (b_land - b_rel)
        return bubble(*C.arc(b_start, b_end, 72, u))

    def rabbit_38(k):
        if r_rel <= k <= C.SWAP_P1:
            return rabbit_ball(k)
        if C.SWAP_P1 + C.SWAP_P2 < k <= b_land:
            return bear_ball(k)
        return None

    def bear_31(k):
        return bear_ball(min(k, b_land)) if k >= b_rel else None

    def bear_32(k):
        return rabbit_ball(k) if r_rel <= k <= r_land else None
    swap_run.overrides["38"] = rabbit_38
    cb.overrides["31"] = bear_31
    cb.overrides["32"] = bear_32


def checks(bear_frames, bear_layout, rabbit_frames, rabbit_layout):
    """What the game relies on: still poses where sequences meet, and the two bear bubbles resting alike."""
    problems = []
    # The bubble arriving in a swap stays in "32": it must rest where "31" does, outside the swap.
    for name, s, e in bear_layout:
        if name == "change_the_ball":
            continue
        for f in range(s - 1, e):
            a, c = bear_frames["31"][f], bear_frames["32"][f]
            if any(abs(a[k] - c[k]) > 1e-6 for k in ("x", "y", "sx", "sy", "rot")):
                problems.append(f"{name} frame {f + 1}: 31 and 32 differ")
                break
    # The bear's two still poses are one.
    rest = {p: bear_frames[p][0] for p in bear_frames}
    idle2 = [s for n, s, e in bear_layout if n == "Idle_2"][0]
    for p in bear_frames:
        a, c = rest[p], bear_frames[p][idle2 - 1]
        if any(abs(a[k] - c[k]) > 1e-6 for k in ("x", "y", "sx", "sy", "rot")) or a["vis"] != c["vis"]:
            problems.append(f"bear Idle_1 and Idle_2 start differently in {p}")
    for layout, frames, who in ((bear_layout, bear_frames, "bear"), (rabbit_layout, rabbit_frames, "rabbit")):
        # Sequences that begin or end mid-motion, by design.
        mid = {"swap_p1": "e", "swap_p2": "se", "swap_p3": "s", "pass_p1": "e", "pass_p2": "s", "fetch_p1": "e",
               "fetch_p2": "s", "Lost": "e", "ball_liftoff": "s"}
        for name, s, e in layout:
            for f, edge in ((s - 1, "s"), (e - 1, "e")):
                if edge in mid.get(name, ""):
                    continue
                for p in frames:
                    if p in ("31", "32", "38", "sparkle", "shadow"):
                        continue
                    a, c = frames[p][0], frames[p][f]
                    if a["vis"] != c["vis"]:
                        problems.append(f"{who} {name} frame {f - s + 2}: {p} shows differently")
                    elif a["vis"] and any(min(abs(a[k] - c[k]), abs(abs(a[k] - c[k]) - 360), abs(abs(a[k] - c[k]) - 720)) > 0.02 for k in ("x", "y", "sx", "sy", "rot")):
                        d = {k: round(c[k] - a[k], 3) for k in ("x", "y", "sx", "sy", "rot") if abs(a[k] - c[k]) > 0.02}
                        problems.append(f"{who} {name} frame {f - s + 2}: {p} is off its still pose {d}")
    return problems


def main():
    bear = bear_art.build()
    rabbit = rabbit_art.build()
    bs = bear_anim.seqs(bear)
    rs, swap_run = rabbit_anim.seqs(rabbit)
    wire_flights(bs, rs, swap_run)
    out = {}
    for rig, seqs, folder in ((bear, bs, "Bear"), (rabbit, rs, "Rabbit")):
        path = os.path.join(ROOT, folder)
        layout, total, frames = write_clip(rig, seqs, path)
        out[folder] = (layout, frames)
        print(folder, "keyframes", total, "frames", layout[-1][2])
        for name, s, e in layout:
            print(f"   {name:16s} {s:4d}-{e:4d} ({e - s + 1} frames, {(e - s + 1) / 30:.2f} s)")
    for p in checks(out["Bear"][1], out["Bear"][0], out["Rabbit"][1], out["Rabbit"][0]):
        print("warning:", p)


if __name__ == "__main__":
    main()
