"""Small motions that both heroes use."""


def blink(s, f, dur=5, sides=("l", "r")):
    """Lids close from the brow and open again, from frame f over `dur` frames."""
    for side in sides:
        lid = f"lid_{side}"
        s.key(lid, f, "step", vis=True)
        s.key(lid, f, "qin", sy=0.2)
        s.key(lid, f + 2, "io", sy=1.0)
        s.key(lid, f + 3, "qout", sy=1.0)
        s.key(lid, f + dur, "step", sy=0.2, vis=False)
        if f > 1:
            s.key(lid, f - 1, "step", vis=False)
        # While the lid is down the eye under it is not drawn at all.
        hide(s, f"eye_{side}", f + 2, f + 4)


def close_eyes(s, f0, f1, f_open, f_end, sides=("l", "r"), amount=1.0):
    """Lids down from f0 to f1, held, up again from f_open to f_end."""
    for side in sides:
        lid = f"lid_{side}"
        if f0 > 1:
            s.key(lid, f0 - 1, "step", vis=False)
        s.key(lid, f0, "step", vis=True)
        s.key(lid, f0, "io", sy=0.2)
        s.key(lid, f1, "io", sy=amount)
        s.key(lid, f_open, "io", sy=amount)
        s.key(lid, f_end, "step", sy=0.2, vis=False)
        if amount >= 0.95:
            hide(s, f"eye_{side}", f1, f_open + 1)


def show(s, part, f0, f1):
    """The part shows from f0 up to, not including, f1."""
    if f0 > 1:
        s.key(part, f0 - 1, "step", vis=False)
    s.key(part, f0, "step", vis=True)
    if f1 <= s.length:
        s.key(part, f1, "step", vis=False)


def hide(s, part, f0, f1):
    if f0 > 1:
        s.key(part, f0 - 1, "step", vis=True)
    s.key(part, f0, "step", vis=False)
    if f1 <= s.length:
        s.key(part, f1, "step", vis=True)


def happy_eyes(s, f0, f1):
    for side in ("l", "r"):
        show(s, f"eye_happy_{side}", f0, f1)
        hide(s, f"eye_{side}", f0, f1)


def open_mouth(s, f0, f1, part="mouth_open"):
    show(s, part, f0, f1)
    hide(s, "mouth", f0, f1)


def wave(s, node, ch, f0, f1, values, ease="io"):
    """Keys spread evenly from f0 to f1 through the listed values."""
    n = len(values) - 1
    for i, v in enumerate(values):
        f = round(f0 + (f1 - f0) * i / n)
        s.key(node, f, ease, **{ch: v})


def world_point(seq, node, frame, local=(0.0, 0.0)):
    """Where a point given in the node's rest position (clip space) is at a frame."""
    cache = {}
    m, _ = seq.world(node, frame, cache)
    n = seq.rig.nodes[node]
    lx, ly = local[0] - n.pivot[0], local[1] - n.pivot[1]
    a, b, c, d, tx, ty = m
    return (a * lx + c * ly + tx, b * lx + d * ly + ty)



def ground_shadow(s, part, rest_y, root="root", rest=(0.0, 0.0)):
    """The shadow stays on the ground and shrinks while the hero is in the air."""
    def over(frame):
        cache = {}
        m, _ = s.world(root, frame, cache)
        z, (ax, ay) = s.rig.zoom, s.rig.anchor
        ground = ay + z * (rest_y - ay)
        lift = ground - m[5]
        k = max(0.55, 1 - lift / 55)
        return {"x": m[4], "y": ground, "rot": 0.0, "sx": k, "sy": k, "alpha": max(0.4, 1 - lift / 60),
                "skew": 0.0}
    s.overrides[part] = over
