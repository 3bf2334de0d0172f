"""Cut-out rig authoring: bones with pictures, keyed per sequence with eases, baked by forward kinematics into the
flat keyframes of animation.json and fitted back to few keyframes with the player's own easing curves."""
import json
import math
import os
import shutil

# ---------------------------------------------------------------- easing, as the player computes it
BACK = 1.70158


def _joined(a, b, t):
    return 0.5 * a(2 * t) if t < 0.5 else 0.5 * b(2 * t - 1) + 0.5


def _out_bounce(t):
    s, p = 7.5625, 2.75
    if t < 1 / p:
        return s * t * t
    if t < 2 / p:
        t -= 1.5 / p
        return s * t * t + 0.75
    if t < 2.5 / p:
        t -= 2.25 / p
        return s * t * t + 0.9375
    t -= 2.625 / p
    return s * t * t + 0.984375


EASES = {
    "linear": lambda t: t,
    "easeInQuad": lambda t: t * t,
    "easeOutQuad": lambda t: t * (2 - t),
    "easeInOutQuad": lambda t: _joined(lambda u: u * u, lambda u: u * (2 - u), t),
    "easeIn": lambda t: t ** 3,
    "easeOut": lambda t: (t - 1) ** 3 + 1,
    "easeInOut": lambda t: _joined(lambda u: u ** 3, lambda u: (u - 1) ** 3 + 1, t),
    "easeInSine": lambda t: 1.0 if t >= 1 else 1 - math.cos(t * math.pi / 2),
    "easeOutSine": lambda t: math.sin(t * math.pi / 2),
    "easeInOutSine": lambda t: 0.5 * (1 - math.cos(t * math.pi)),
    "easeOutBack": lambda t: (t - 1) ** 2 * ((BACK + 1) * (t - 1) + BACK) + 1,
    "easeInBack": lambda t: t * t * ((BACK + 1) * t - BACK),
    "easeOutBounce": _out_bounce,
    "easeOutElastic": lambda t: t if t <= 0 or t >= 1 else
    2 ** (-10 * t) * math.sin((t - 0.075) * 2 * math.pi / 0.3) + 1,
}
# Short names for authoring.
E = {"lin": "linear", "io": "easeInOutSine", "in": "easeInSine", "out": "easeOutSine", "qin": "easeInQuad",
     "qout": "easeOutQuad", "qio": "easeInOutQuad", "back": "easeOutBack", "backin": "easeInBack",
     "bounce": "easeOutBounce", "elastic": "easeOutElastic", "cin": "easeIn", "cout": "easeOut",
     "step": "step"}
# Curves the fitter may choose, plainest first.
FIT_EASES = ["linear", "easeInOutSine", "easeInSine", "easeOutSine", "easeInQuad", "easeOutQuad", "easeInOutQuad",
             "easeOutBack", "easeInBack", "easeIn", "easeOut"]

CHANNELS = ("x", "y", "rot", "sx", "sy", "alpha", "skew")
STEPPED = ("vis", "depth")
# Control channels: how far an arm follows its reach target (1) or its own keys (0).
CONTROL = ("ik",)
REST = {"x": 0.0, "y": 0.0, "rot": 0.0, "sx": 1.0, "sy": 1.0, "alpha": 1.0, "skew": 0.0, "ik": 1.0}


def ease_value(name, t):
    if name == "step":
        return 0.0
    return EASES[name](t)


# ---------------------------------------------------------------- matrices (a, b, c, d, tx, ty)
def mat_mul(m, n):
    a, b, c, d, tx, ty = m
    a2, b2, c2, d2, tx2, ty2 = n
    return (a * a2 + c * b2, b * a2 + d * b2, a * c2 + c * d2, b * c2 + d * d2, a * tx2 + c * ty2 + tx,
            b * tx2 + d * ty2 + ty)


def mat_local(x, y, rot, sx, sy, skew=0.0):
    r = math.radians(rot)
    k = math.radians(skew)
    return (sx * math.cos(r), sx * math.sin(r), -sy * math.sin(r + k), sy * math.cos(r + k), x, y)


def mat_inv(m):
    a, b, c, d, tx, ty = m
    det = a * d - b * c
    ia, ib, ic, id_ = d / det, -b / det, -c / det, a / det
    return (ia, ib, ic, id_, -(ia * tx + ic * ty), -(ib * tx + id_ * ty))


def apply(m, p):
    a, b, c, d, tx, ty = m
    return (a * p[0] + c * p[1] + tx, b * p[0] + d * p[1] + ty)


def solve_reach(parent, shoulder, grip, target):
    """Rotation and length (scale along the limb) that take the grip point, given from the pivot, to the target."""
    t = apply(mat_inv(parent), target)
    vx, vy = t[0] - shoulder[0], t[1] - shoulder[1]
    gx, gy = grip
    length2 = vx * vx + vy * vy
    s = math.sqrt(max(0.05, (length2 - gx * gx) / (gy * gy)))
    r = math.atan2(vy, vx) - math.atan2(s * gy, gx)
    return math.degrees(r), s


def decompose(m, prev_rot=None):
    a, b, c, d, tx, ty = m
    sx = math.hypot(a, b)
    r = math.atan2(b, a)
    sy = math.hypot(c, d)
    kr = math.atan2(-c, d)
    if a * d - b * c < 0:
        sy = -sy
        kr = math.atan2(c, -d)
    rot = math.degrees(r)
    skew = math.degrees(kr - r)
    skew = (skew + 180) % 360 - 180
    if prev_rot is not None:
        while rot - prev_rot > 180:
            rot -= 360
        while rot - prev_rot < -180:
            rot += 360
    return {"x": tx, "y": ty, "rot": rot, "sx": sx, "sy": sy, "skew": skew}


# ---------------------------------------------------------------- rig
class Part:
    def __init__(self, pid, pivot, box, art, parent=None, visible=True, texture=None):
        self.id = pid
        self.pivot = pivot          # (x, y) in the clip's space at rest
        self.box = box              # (x0, y0, w, h) of the picture in the clip's space at rest
        self.art = art              # SVG elements drawn in the clip's space
        self.parent = parent
        self.visible = visible
        self.texture = texture or pid


class Bone:
    """A bone without a picture: moves its children."""

    def __init__(self, bid, pivot, parent=None):
        self.id = bid
        self.pivot = pivot
        self.parent = parent


class Rig:
    def __init__(self, name, dy=0.0, zoom=1.0, anchor=(0.0, 0.0)):
        self.name = name
        # The whole hero drawn larger about an anchor: pictures are drawn at this many pixels a unit and every
        # position is spread about the anchor, so that the pictures need no scaling when played.
        self.zoom = zoom
        self.anchor = anchor
        self.keep_size = set()
        self.nodes = {}
        self.parts = []     # drawing order, bottom first
        # Moves the whole drawing up or down: pictures, pivots and boxes alike.
        self.dy = dy

    def bone(self, bid, pivot, parent=None):
        self.nodes[bid] = Bone(bid, (pivot[0], pivot[1] + self.dy), parent)

    def part(self, pid, pivot, box, art, parent=None, dy=0.0, **kw):
        dy = self.dy + dy
        pivot = (pivot[0], pivot[1] + dy)
        box = (box[0], box[1] + dy, box[2], box[3])
        art.dy = dy
        p = Part(pid, pivot, box, art, parent, **kw)
        self.nodes[pid] = p
        self.parts.append(p)
        return p

    def rest_offset(self, node):
        if node.parent is None:
            return node.pivot
        par = self.nodes[node.parent]
        return (node.pivot[0] - par.pivot[0], node.pivot[1] - par.pivot[1])


class Sequence:
    def __init__(self, rig, name, length):
        self.rig = rig
        self.name = name
        self.length = length
        self.keys = {}        # (node, channel) -> [(frame, value, ease)]
        self.overrides = {}   # part -> function(frame) -> dict or None (world pose in clip space)
        self.reach = {}       # node -> (function(frame) -> target point in clip space, the node's own grip point)

    def key(self, node, frame, ease="io", **values):
        assert node in self.rig.nodes, node
        assert 1 <= frame <= self.length, (self.name, node, frame)
        for ch, v in values.items():
            assert ch in CHANNELS or ch in STEPPED or ch in CONTROL, ch
            lst = self.keys.setdefault((node, ch), [])
            lst[:] = [k for k in lst if k[0] != frame]
            lst.append((frame, v, E.get(ease, ease)))
            lst.sort()


    def value(self, node, ch, frame):
        lst = self.keys.get((node, ch))
        if ch in STEPPED:
            if not lst:
                return None
            v = None
            for f, val, _ in lst:
                if f <= frame:
                    v = val
            return v
        if not lst:
            return REST[ch]
        if lst[0][0] > 1:
            # A channel first keyed later moves there from its rest value.
            lst = [(1, REST[ch], "easeInOutSine")] + lst
        if frame <= lst[0][0]:
            return lst[0][1]
        for (f0, v0, e0), (f1, v1, _) in zip(lst, lst[1:]):
            if f0 <= frame <= f1:
                if e0 == "step":
                    return v0 if frame < f1 else v1
                t = (frame - f0) / (f1 - f0)
                return v0 + (v1 - v0) * ease_value(e0, t)
        return lst[-1][1]

    def world(self, node_id, frame, cache):
        ck = (node_id, frame)
        if ck in cache:
            return cache[ck]
        node = self.rig.nodes[node_id]
        ox, oy = self.rig.rest_offset(node)
        v = {ch: self.value(node_id, ch, frame) for ch in CHANNELS}
        if node_id in self.reach:
            w = self.value(node_id, "ik", frame)
            if w > 0:
                target_fn, grip = self.reach[node_id]
                pm = self.world(node.parent, frame, cache)[0] if node.parent is not None else (1, 0, 0, 1, 0, 0)
                r_ik, s_ik = solve_reach(pm, (ox + v["x"], oy + v["y"]), (grip[0] - node.pivot[0],
                                                                           grip[1] - node.pivot[1]),
                                         target_fn(frame))
                while r_ik - v["rot"] > 180:
                    r_ik -= 360
                while r_ik - v["rot"] < -180:
                    r_ik += 360
                v["rot"] = v["rot"] + (r_ik - v["rot"]) * w
                v["sy"] = v["sy"] + (s_ik - v["sy"]) * w
        local = mat_local(ox + v["x"], oy + v["y"], v["rot"], v["sx"], v["sy"], v["skew"])
        if node.parent is not None:
            m = mat_mul(self.world(node.parent, frame, cache)[0], local)
            alpha = self.world(node.parent, frame, cache)[1] * v["alpha"]
        else:
            z, (ax, ay) = self.rig.zoom, self.rig.anchor
            m, alpha = mat_mul((z, 0, 0, z, ax - z * ax, ay - z * ay), local), v["alpha"]
        cache[ck] = (m, alpha)
        return cache[ck]

    def visible(self, part, frame):
        v = self.value(part.id, "vis", frame)
        node = part
        vis = part.visible if v is None else v
        # A hidden parent hides its children.
        while node.parent is not None and vis:
            node = self.rig.nodes[node.parent]
            pv = self.value(node.id, "vis", frame)
            if pv is False:
                vis = False
        return vis

    def pose(self, part, frame, cache):
        o = self.overrides.get(part.id)
        if o is not None:
            w = o(frame)
            if w is not None:
                return dict(w)
        m, alpha = self.world(part.id, frame, cache)
        d = decompose(m)
        d["alpha"] = alpha
        # The pictures are drawn at the zoom already.
        d["sx"] /= self.rig.zoom
        d["sy"] /= self.rig.zoom
        return d



# ---------------------------------------------------------------- baking and fitting
TOL = {"x": 0.3, "y": 0.3, "rot": 0.35, "sx": 0.005, "sy": 0.005, "alpha": 0.012, "skew": 0.35}
ROUND = {"x": 2, "y": 2, "rot": 2, "sx": 4, "sy": 4, "alpha": 3, "skew": 2}
OUT = {"x": "x", "y": "y", "rot": "rotation", "sx": "scaleX", "sy": "scaleY", "alpha": "alpha", "skew": "skewX"}


def bake(rig, sequences):
    """Every part's pose at every frame of the whole timeline."""
    frames = {p.id: [] for p in rig.parts}
    layout = []
    start = 1
    for seq in sequences:
        layout.append((seq.name, start, start + seq.length - 1))
        for f in range(1, seq.length + 1):
            cache = {}
            for idx, p in enumerate(rig.parts):
                pose = seq.pose(p, f, cache)
                pose["vis"] = bool(seq.visible(p, f))
                dv = seq.value(p.id, "depth", f)
                pose["depth"] = idx if dv is None else dv
                frames[p.id].append(pose)
        start += seq.length
    # Continuous angles through the timeline.
    for pid, lst in frames.items():
        prev = None
        for pose in lst:
            if prev is not None:
                while pose["rot"] - prev > 180:
                    pose["rot"] -= 360
                while pose["rot"] - prev < -180:
                    pose["rot"] += 360
            prev = pose["rot"]
    return frames, layout


def _fits(poses, i, j, ease):
    a, b = poses[i], poses[j]
    for k in range(i + 1, j):
        p = poses[k]
        if not p["vis"]:
            # A hidden part may be anywhere.
            continue
        t = ease_value(ease, (k - i) / (j - i))
        for ch in CHANNELS:
            if abs(a[ch] + (b[ch] - a[ch]) * t - p[ch]) > TOL[ch]:
                return False
    return True


def fit(poses, s, e):
    """Key frames (indices into poses) for the range s..e (inclusive) and the ease of each."""
    keys = [(s, "linear")]
    i = s
    while i < e:
        # A stepped change must land on a key.
        limit = e
        for k in range(i + 1, e + 1):
            if poses[k]["vis"] != poses[i]["vis"] or poses[k]["depth"] != poses[i]["depth"]:
                limit = k
                break
        best = (i + 1, "linear")
        misses = 0
        for j in range(i + 2, limit + 1):
            found = None
            for ease in FIT_EASES:
                if _fits(poses, i, j, ease):
                    found = ease
                    break
            if found:
                best = (j, found)
                misses = 0
            else:
                misses += 1
                if misses > 4:
                    break
        keys[-1] = (keys[-1][0], best[1])
        keys.append((best[0], "linear"))
        i = best[0]
    return keys


def fmt_num(v, digits):
    v = round(v, digits)
    if v == int(v):
        return int(v)
    return v


def export(rig, sequences, folder):
    frames, layout = bake(rig, sequences)
    timeline = {}
    total = 0
    for p in rig.parts:
        poses = frames[p.id]
        keys = []
        shown = None
        for name, s, e in layout:
            for idx, ease in fit(poses, s - 1, e - 1):
                pose = poses[idx]
                k = {"frame": idx + 1}
                for ch in CHANNELS:
                    val = fmt_num(pose[ch], ROUND[ch])
                    if shown is None or shown.get(ch) != val:
                        default = REST[ch]
                        if shown is not None or val != default:
                            k[OUT[ch]] = val
                if shown is None or shown.get("vis") != pose["vis"]:
                    if shown is not None or not pose["vis"]:
                        k["visible"] = pose["vis"]
                if shown is None or shown.get("depth") != pose["depth"]:
                    idx_default = rig.parts.index(p)
                    if shown is not None or pose["depth"] != idx_default:
                        k["depth"] = pose["depth"]
                nxt = dict(shown or {"ease": "linear"})
                for ch in CHANNELS:
                    nxt[ch] = fmt_num(pose[ch], ROUND[ch])
                nxt["vis"] = pose["vis"]
                nxt["depth"] = pose["depth"]
                shown = nxt
                shown_ease = shown.get("ease", "linear")
                want = ease
                if want != shown_ease:
                    k["ease"] = want
                    shown["ease"] = want
                if keys and keys[-1]["frame"] == k["frame"]:
                    continue
                keys.append(k)
        timeline[p.id] = keys
        total += len(keys)
    parts = []
    for p in rig.parts:
        x0, y0, w, h = p.box
        parts.append({"id": p.id, "texture": p.texture,
                      "pivot": [fmt_num(p.pivot[0] - x0, 2), fmt_num(p.pivot[1] - y0, 2)]})
    n = layout[-1][2]
    lines = ["{"]
    if rig.zoom != 1:
        lines.append(f'  "scale": {rig.zoom},')
        if rig.keep_size:
            kept = ", ".join(f'{json.dumps(t)}: {{"scale": 1}}' for t in sorted(rig.keep_size))
            lines.append(f'  "pictures": {{{kept}}},')
    lines += ['  "animation": {', '    "frameRate": 30,', f'    "frames": {n},', '    "parts": [']
    lines.append(",\n".join("      " + json.dumps(p) for p in parts))
    lines.append("    ],")
    lines.append('    "timeline": {')
    blocks = []
    for p in rig.parts:
        ks = ",\n".join("        " + json.dumps(k) for k in timeline[p.id])
        blocks.append(f'      {json.dumps(p.id)}: [\n{ks}\n      ]')
    lines.append(",\n".join(blocks))
    lines.append("    },")
    lines.append('    "sequences": [')
    lines.append(",\n".join("      " + json.dumps({"name": nm, "start": s, "end": e}) for nm, s, e in layout))
    lines.append("    ]")
    lines.append("  }")
    lines.append("}")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "animation.json"), "w") as f:
        f.write("\n".join(lines) + "\n")
    return layout, total, frames


def write_clip(rig, sequences, folder):
    """The rig's clip written afresh into `folder`: each of its pictures once, then the sequences' keyframes (see
    `export`, whose result it returns)."""
    if os.path.isdir(folder):
        shutil.rmtree(folder)
    os.makedirs(folder)
    written = set()
    for p in rig.parts:
        if p.texture not in written:
            p.art.write(folder, p.texture, p.box)
            written.add(p.texture)
    return export(rig, sequences, folder)


class Slice:
    """A stretch of a longer keyed run that plays as a sequence of its own."""

    def __init__(self, whole, name, offset, length):
        self.whole = whole
        self.rig = whole.rig
        self.name = name
        self.offset = offset
        self.length = length

    def value(self, node, ch, frame):
        return self.whole.value(node, ch, frame + self.offset)

    def world(self, node_id, frame, cache):
        return self.whole.world(node_id, frame + self.offset, cache)

    def visible(self, part, frame):
        return self.whole.visible(part, frame + self.offset)

    def pose(self, part, frame, cache):
        return self.whole.pose(part, frame + self.offset, cache)
