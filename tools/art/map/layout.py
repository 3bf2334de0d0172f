"""The level map's geometry: the winding road, the level buttons placed along it, and the blocks of tiles that the
fourteen lands are drawn on. Everything is in map units, x to the right, y down; the cloud closes the map at the top.
"""
import math
import random

WIDTH = 2880
TOP = -30924                 # where the game puts the cloud's top edge
CLOUD_BOTTOM = -29524        # the cloud picture is 1440 x 700, stretched to the map's width
TILE_PIXELS = 512
TILE_SCALE = 2.8125          # one texel is about one stage unit at the map's usual scale of 0.36
TILE_UNITS = TILE_PIXELS * TILE_SCALE   # 1440
COLUMNS = round(WIDTH / TILE_UNITS)
GRID = 45                    # 16 texels: blocks start on this grid, so their texels line up where they overlap

# What a level button needs around its origin: the face, the stars and the bear above it, and a friend's avatar in
# its frame 300 to the left (left, top, right, bottom).
FACE = (-153, -142, 153, 142)
CROWN = (-150, -370, 150, -125)
AVATAR = (-431, -145, -169, 105)
BOXES = (FACE, CROWN, AVATAR)

# The fourteen lands from the bottom up, with the levels each holds.
LANDS = [
    ("01_houses", 1, 10), ("02_candies", 11, 20), ("03_iceland", 21, 30), ("04_farm", 31, 40),
    ("05_oasis", 41, 50), ("06_japan", 51, 60), ("07_trees", 61, 70), ("08_park", 71, 80),
    ("10_vestern", 81, 90), ("09_tibet", 91, 100), ("11_canyon", 101, 120), ("12_flowerland", 121, 140),
    ("13_wonderland", 141, 160), ("14_mushroom_town", 161, 180),
]
LEVELS = 180


def overlaps(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


def boxes_at(x, y):
    return [(x + l, y + t, x + r, y + b) for l, t, r, b in BOXES]


# Which parts of two buttons must stay apart: no face under anything of another button, no stars on stars. An
# avatar may lie over another button's stars or avatar, since friends wait on few levels at a time.
APART = ((0, 0), (0, 1), (1, 0), (0, 2), (2, 0), (1, 1))


def clash(p, q):
    """Whether two buttons cover one another."""
    pa = boxes_at(*p)
    qa = boxes_at(*q)
    return any(overlaps(pa[i], qa[j]) for i, j in APART)


class Road:
    """A meander: gently waving runs across the map joined by round turns that climb at either side."""

    def __init__(self, seed, pitch, bottom, margin=560):
        rnd = random.Random(seed)
        r = pitch / 2
        left, right = margin + r, WIDTH - margin - r
        pts = []
        # In from below the bottom edge, then the first run from the middle to the right.
        y = bottom - 380.0
        x = WIDTH / 2
        for i in range(12):
            pts.append((x - 60 * (1 - i / 12) ** 2, bottom + 300 - (bottom + 300 - y) * i / 12))
        going = 1
        start = x
        while y > TOP - 600:
            end = right if going > 0 else left
            end += rnd.uniform(-50, 50)
            wave = rnd.uniform(-90, 90)
            n = max(8, int(abs(end - start) / 20))
            for i in range(n):
                u = i / n
                pts.append((start + (end - start) * u, y - wave * math.sin(math.pi * u) ** 2))
            # Half a circle up to the next run.
            for i in range(36):
                a = math.pi * i / 36
                pts.append((end + going * r * math.sin(a), y - r + r * math.cos(a)))
            y -= pitch
            start = end
            going = -going
        self.points = pts
        self.length = [0.0]
        for (ax, ay), (bx, by) in zip(self.points, self.points[1:]):
            self.length.append(self.length[-1] + math.hypot(bx - ax, by - ay))

    def at(self, s):
        """The point at arc length s."""
        lo, hi = 0, len(self.length) - 1
        while hi - lo > 1:
            mid = (lo + hi) // 2
            if self.length[mid] <= s:
                lo = mid
            else:
                hi = mid
        span = self.length[hi] - self.length[lo] or 1
        t = (s - self.length[lo]) / span
        (ax, ay), (bx, by) = self.points[lo], self.points[hi]
        return (ax + (bx - ax) * t, ay + (by - ay) * t)

    def arc_at_y(self, y):
        for i, (_, py) in enumerate(self.points):
            if py <= y:
                return self.length[i]
        return self.length[-1]


def place_levels(road, first_y, step=12):
    """Walks up the road and puts each button at the first place that is clear of all before it."""
    s = road.arc_at_y(first_y)
    placed = [road.at(s)]
    while len(placed) < LEVELS:
        s += 300
        while True:
            p = road.at(s)
            inside = p[0] + AVATAR[0] >= 0 and p[0] + FACE[2] <= WIDTH
            if inside and not any(clash(p, q) for q in placed[-12:]):
                break
            s += step
            if s > road.length[-1]:
                return None
        placed.append(p)
    return [(round(x), round(y)) for x, y in placed]


def design():
    """The road whose 180th level comes closest below the cloud with room for its stars."""
    limit = CLOUD_BOTTOM + 60 - CROWN[1]
    best = None
    for seed in (7, 11, 23):
        for margin in (440, 480, 520):
            for pitch in range(560, 661, 10):
                road = Road(seed, pitch, 0, margin)
                levels = place_levels(road, -300)
                if levels is None or levels[-1][1] < limit:
                    continue
                if best is None or levels[-1][1] < best[1][-1][1]:
                    best = (road, levels, (seed, margin, pitch))
    return best


def blocks(levels):
    """The tile blocks, one per land: each block's last row runs under the top of the block below, where that land
    fades in over it. The blocks' heights and overlaps are chosen together so that the fades fall between the lands'
    levels as well as they can. Returns dicts from the bottom land up."""
    def cost(k, middle):
        """Levels of land k above the fade's middle and of land k + 1 below it, then the room left to them."""
        lower = levels[LANDS[k][1] - 1:LANDS[k][2]]
        upper = levels[LANDS[k + 1][1] - 1:LANDS[k + 1][2]]
        wrong = sum(1 for _, y in lower if y < middle) + sum(1 for _, y in upper if y > middle)
        room = min(abs(y - middle) for _, y in lower[-6:] + upper[:6])
        return 1000 * wrong - min(room, 150)

    top = math.floor(TOP / GRID) * GRID
    # From the top land down: the best way to reach each possible top of the next block.
    states = {top: (0, [])}
    for k in range(len(LANDS) - 2, -1, -1):
        nxt = {}
        for above, (total, path) in states.items():
            for rows in range(1, 12):
                for fade in range(450, 721, GRID):
                    here = above + rows * TILE_UNITS - fade
                    c = total + cost(k, here + fade / 2)
                    if here not in nxt or c < nxt[here][0]:
                        nxt[here] = (c, path + [(rows, fade)])
        states = nxt
    top0, (_, path) = min(states.items(), key=lambda item: item[1][0])
    out = []
    y = top
    for k, (rows, fade) in zip(range(len(LANDS) - 1, 0, -1), path):
        out.append(dict(name=LANDS[k][0], first=LANDS[k][1], last=LANDS[k][2], y=y, rows=rows, fade=fade))
        y = y + rows * TILE_UNITS - fade
    assert y == top0
    bottom_needed = max(y for _, y in levels[:10]) + FACE[3] + 120
    out.append(dict(name=LANDS[0][0], first=1, last=10, y=top0, rows=math.ceil((bottom_needed - top0) / TILE_UNITS),
                    fade=0))
    out.reverse()
    # Each land fades in at its top over the last row of the land above; the top land is under the cloud.
    for k, b in enumerate(out):
        b["height"] = b["rows"] * TILE_UNITS
        b["bottom"] = b["y"] + b["height"]
        b["fade_top"] = out[k + 1]["fade"] if k + 1 < len(out) else 0
    return out
