"""Draws the level map: one tall scene per land under content/art/map/, each cut into tiles by the content build,
and writes the map's records (the tile blocks, the 180 levels on the road, the bubble columns) into the
"level_protos" list of content/data/main_config.json and the tile entries into content/art/pictures.json.

    python3 map_art.py

Run it again after editing; it writes the same files from the same code."""
import bisect
import json
import math
import os
import random
import re

import layout as L
import stamps as S

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "content")
ROAD_HALF = 105
# The road found by `layout.design()`: its seed, its margin at the turns and the height of each bend.
ROAD = (7, 520, 610)


class Theme:
    def __init__(self, ground, patches, road, stamps, landmarks, water=None, sides=None, rows=None):
        self.ground = ground          # colours of the ground from the land's bottom to its top
        self.patches = patches        # colours of soft patches over it
        self.road = road              # edge, surface, stones
        self.stamps = stamps          # (stamp, weight, low scale, high scale)
        self.landmarks = landmarks    # (stamp, scale): the land's few big pictures, placed first
        self.water = water            # a stamp the rising bubbles come out of
        self.sides = sides            # what runs down both edges of the land, outside the road's turns
        self.rows = rows              # things standing in rows down both edges


def themes():
    grass_road = ("#b07b3e", "#f3dba4", "#d9bd80")
    return {
        "01_houses": Theme(("#7fcf4b", "#8fd858"), ("#9be06a", "#6cbf3e", "#a8e37a"), grass_road,
                           [(S.round_tree(), 5, 0.9, 1.2), (S.round_tree(fruit="#e8403a"), 2, 0.9, 1.1),
                            (S.bush(flower="#ff8ab0"), 3, 0.8, 1.1), (S.flowers(), 3, 1, 1.3), (S.fence(), 2, 1, 1.1),
                            (S.cottage(), 3, 0.9, 1.1), (S.cottage(roof="#4a8ee0", roof_dark="#234f8a"), 2, 0.9, 1.1),
                            (S.cottage(roof="#f0a03a", roof_dark="#9a5a10"), 2, 0.9, 1.0)],
                           [(S.cottage(), 1.5), (S.cottage(roof="#4a8ee0", roof_dark="#234f8a"), 1.4), (S.pond(), 1.1)],
                           water=S.pond()),
        "02_candies": Theme(("#f9c6df", "#c9f0dc"), ("#ffd9ec", "#b7ecd5", "#fff0c9"), ("#c0508a", "#fff4fa", "#ffb0d4"),
                            [(S.candy_tree(), 5, 0.9, 1.3), (S.candy_cane(), 3, 1, 1.3), (S.gumdrop(), 4, 0.9, 1.3),
                             (S.donut(), 2, 1, 1.3), (S.cupcake_house(), 2, 0.9, 1.1)],
                            [(S.cupcake_house(), 1.6), (S.cupcake_house(), 1.4), (S.donut(), 2.2)],
                            sides=river("#ff9ac8", "#8a5232", "#c9926a")),
        "03_iceland": Theme(("#e4f3fc", "#f5fbff"), ("#d2ebf8", "#ffffff", "#c7e4f5"), ("#6f9cbc", "#ffffff", "#cfe6f4"),
                            [(S.pine(snow=True), 6, 0.9, 1.2), (S.snowman(), 2, 1, 1.2), (S.ice_block(), 3, 0.9, 1.3),
                             (S.igloo(), 2, 0.9, 1.1), (S.rock("#c8d6e0", "#7d93a6"), 2, 0.8, 1.1)],
                            [(S.igloo(), 1.6), (S.frozen_lake(), 1.3), (S.snowman(), 1.6)], water=S.frozen_lake(),
                            sides=ridges(True)),
        "04_farm": Theme(("#92cf4e", "#a6d65a"), ("#c9dc6a", "#7dbd3c", "#b5d957"), ("#9a6a34", "#e6c584", "#c9a462"),
                         [(S.hay(), 3, 0.9, 1.2), (S.sunflower(), 4, 0.8, 1.1), (S.fence("#c08a4a", "#6b4218"), 3, 1, 1.2),
                          (S.round_tree(fruit="#ff9a2a"), 3, 0.9, 1.1), (S.field(), 2, 1, 1.3),
                          (S.field(("#f2d060", "#d9b040")), 2, 1, 1.3)],
                         [(S.barn(), 1.4), (S.barn(), 1.2), (S.hay(), 1.8)]),
        "05_oasis": Theme(("#f2d48a", "#f6dfa0"), ("#f8e6b4", "#e9c577", "#fbeac2"), ("#b3803e", "#fff1cc", "#e6c98a"),
                          [(S.palm(), 5, 0.9, 1.3), (S.cactus(), 1, 0.8, 1.0), (S.tent(), 1, 0.9, 1.1),
                           (S.tent("#4a9ee0"), 1, 0.9, 1.0), (S.camel(), 1, 1, 1.2), (S.rock("#d9b27a", "#9a7440"), 2, 0.8, 1.1)],
                          [(S.pond(), 1.8), (S.tent("#d94a7a"), 1.5), (S.camel(), 1.5)], water=S.pond(),
                          rows=edges(S.palm(), 1.0, 1.3)),
        "06_japan": Theme(("#a6d86a", "#b2dd7a"), ("#c4e896", "#8fcb58", "#ffe0ec"), ("#8a8a80", "#e6e2d6", "#c8c4b4"),
                          [(S.cherry_tree(), 6, 0.9, 1.2), (S.lantern(), 1.5, 1, 1.3), (S.torii(), 1, 0.9, 1.1),
                           (S.bush("#5aaa3a", "#2f6a1e"), 2, 0.8, 1.0), (S.stones(), 2, 1, 1.3)],
                          [(S.pagoda(), 1.5), (S.lily_pond(), 1.3), (S.torii(), 1.5)], water=S.lily_pond()),
        "07_trees": Theme(("#4fa848", "#5cb450"), ("#3f9a3a", "#6cc25a", "#48a040"), ("#7a4e26", "#d9b27a", "#b58a54"),
                          [(S.big_tree(), 6, 0.9, 1.2), (S.pine(), 3, 1, 1.3), (S.mushroom(), 3, 0.9, 1.3),
                           (S.bush("#3f9e3a", "#1f5e1c"), 3, 0.9, 1.2), (S.mushroom("#f0a03a"), 1, 0.9, 1.2)],
                          [(S.tree_house(), 1.5), (S.tree_house(), 1.3), (S.big_tree(), 1.5)],
                          rows=edges(S.big_tree(), 1.0, 1.3)),
        "08_park": Theme(("#86d05a", "#94d866"), ("#a6e07a", "#74c048", "#b2e68a"), ("#8a8a94", "#eeeef0", "#d0d0d8"),
                         [(S.round_tree(), 4, 0.9, 1.2), (S.bench(), 3, 1, 1.2), (S.lamp(), 1, 1, 1.2),
                          (S.flowerbed(), 3, 0.9, 1.2), (S.bush(flower="#ffffff"), 2, 0.8, 1.1)],
                         [(S.fountain(), 1.6), (S.flowerbed(), 1.6), (S.fountain(), 1.3)], water=S.fountain(),
                         rows=edges(S.round_tree(), 1.0, 1.25)),
        "10_vestern": Theme(("#f0c27a", "#f4cd8c"), ("#e9b060", "#f6d8a0", "#dca052"), ("#8a5428", "#e6b070", "#c48a4a"),
                            [(S.cactus(), 6, 0.9, 1.3), (S.wheel(), 2, 1, 1.2), (S.rock("#d08a4a", "#8a4a1c"), 3, 0.9, 1.3),
                             (S.saloon(), 2, 0.9, 1.1), (S.water_tower(), 1, 0.9, 1.1)],
                            [(S.saloon(), 1.5), (S.water_tower(), 1.4), (S.saloon(), 1.3)]),
        "09_tibet": Theme(("#a8c48a", "#bcc9a6"), ("#c2d0b0", "#98b47a", "#d8dccc"), ("#7a6a5a", "#e8e0d0", "#c8bca8"),
                          [(S.peak(), 3, 0.8, 1.1), (S.prayer_flags(), 2, 1, 1.2), (S.rock(), 3, 0.9, 1.3),
                           (S.pine(), 2, 0.9, 1.1), (S.stupa(), 1, 0.9, 1.1)],
                          [(S.stupa(), 1.5), (S.peak(), 1.5), (S.prayer_flags(), 1.5)], sides=ridges(True)),
        "11_canyon": Theme(("#e49a62", "#eeae76"), ("#f0b888", "#d9804a", "#f6c89c"), ("#8a3a18", "#f6d2a8", "#d9a070"),
                           [(S.mesa(), 5, 0.5, 0.8), (S.boulder_red(), 4, 0.9, 1.4), (S.cactus(), 2, 0.8, 1.1),
                            (S.bush("#7aa83a", "#4a6a1e"), 2, 0.7, 1.0)],
                           [(S.mesa(), 1.6), (S.pond("#4ab4e0", "#2a7aa8", "#c87a4a"), 1.5), (S.mesa(), 1.4)],
                           water=S.pond("#4ab4e0", "#2a7aa8", "#c87a4a"), sides=river("#b8643a", "#4ab4e0", "#d8f4ff")),
        "12_flowerland": Theme(("#7ed85a", "#8fe068"), ("#a6ec7a", "#ffd0ec", "#fff2a0"), ("#b0609a", "#fff0f8", "#ffc8e4"),
                               [(S.giant_flower(), 4, 0.9, 1.3), (S.giant_flower("#ff8ad0", "#ffe24a"), 3, 0.9, 1.3),
                                (S.tulip(), 3, 1, 1.3), (S.tulip("#b46cff"), 2, 1, 1.3), (S.butterfly(), 2, 1, 1.4),
                                (S.flowers(), 4, 1.1, 1.5)],
                               [(S.giant_flower("#ffd21f", "#ff7a2a", 1.4), 1.6), (S.lily_pond(), 1.3),
                                (S.giant_flower("#ff5a8a", "#ffe24a", 1.3), 1.6)], water=S.lily_pond()),
        "13_wonderland": Theme(("#d8c8f4", "#e6d8fa"), ("#f4d8f0", "#c8d8ff", "#fff2d0"), ("#8a6ac0", "#ffffff", "#ffb8e0"),
                               [(S.toy_blocks(), 3, 0.9, 1.2), (S.spinning_top(), 3, 1, 1.3), (S.floating_island(), 2, 0.9, 1.1),
                                (S.candy_tree(), 2, 0.9, 1.1), (S.butterfly("#8ad8ff"), 2, 1, 1.3), (S.gumdrop(), 2, 1, 1.2)],
                               [(S.rainbow(), 1.4), (S.floating_island(), 1.7), (S.rainbow(), 1.2)]),
        "14_mushroom_town": Theme(("#88d060", "#9ad872"), ("#a8e480", "#76c04c", "#c0ec9a"), ("#8a5a2e", "#f0dcb0", "#cfb080"),
                                  [(S.mushroom_house(), 3, 0.9, 1.1), (S.mushroom_house("#4a8ee0"), 2, 0.9, 1.1),
                                   (S.mushroom(), 4, 1, 1.4), (S.mushroom("#b46cff"), 2, 1, 1.3), (S.bush(), 3, 0.9, 1.2),
                                   (S.fence("#c08a4a", "#6b4218"), 1, 1, 1.1)],
                                  [(S.mushroom_house("#f0a03a"), 1.6), (S.mushroom_house(), 1.5), (S.pond(), 1.2)],
                                  water=S.pond()),
    }


def river(bank, water, shine):
    """A stream winding down both edges of the land."""
    def draw(top, bottom, rnd, space):
        out = ""
        for cx in (150, L.WIDTH - 150):
            phase = rnd.uniform(0, 6)
            pts = []
            y = bottom + 100
            while y > top - 100:
                x = cx + 55 * math.sin(y / 260 + phase) + 22 * math.sin(y / 97 + phase)
                pts.append((x, y))
                y -= 30
            d = "M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in pts)
            out += f'<path d="{d}" fill="none" stroke="{bank}" stroke-width="170" stroke-linecap="round"/>'
            out += f'<path d="{d}" fill="none" stroke="{water}" stroke-width="118" stroke-linecap="round"/>'
            out += (f'<path d="{d}" fill="none" stroke="{shine}" stroke-opacity="0.6" stroke-width="16" '
                    f'stroke-dasharray="60 140" stroke-linecap="round" transform="translate(-24 0)"/>')
            for x, y in pts[::6]:
                space.things.append((x, y, 95))
            space.springs += [(round(x), round(y)) for x, y in pts[::15]]
        return out
    return draw


def ridges(snow):
    """Mountains down both edges of the land."""
    peak = S.peak(snow)[0]
    def draw(top, bottom, rnd, space):
        items = []
        for side in (0, 1):
            y = bottom - 20
            while y > top + 380:
                x = rnd.uniform(40, 190) if side == 0 else rnd.uniform(L.WIDTH - 190, L.WIDTH - 40)
                sc = rnd.uniform(1.2, 1.7)
                items.append((y, peak(x, y, sc, rnd)))
                space.things.append((x, y - 60, 170 * sc * 0.8))
                y -= rnd.uniform(200, 300)
        items.sort(key=lambda i: i[0])
        return "".join(i[1] for i in items)
    return draw


def edges(stamp, low, high):
    """A row of one kind of thing down both edges of the land, outside the road's turns."""
    draw, r = stamp
    def place(top, bottom, rnd, space):
        items = []
        for side in (0, 1):
            y = bottom - 30
            while y > top + 3 * r * high:
                sc = rnd.uniform(low, high)
                x = rnd.uniform(30, 150) if side == 0 else rnd.uniform(L.WIDTH - 150, L.WIDTH - 30)
                if space.free(x, y, r * sc * 0.7, 1.8 * r * sc):
                    items.append((y, draw(x, y, sc, rnd)))
                    space.things.append((x, y, r * sc * 0.7))
                y -= rnd.uniform(0.9, 1.3) * r * sc
        items.sort(key=lambda i: i[0])
        return "".join(i[1] for i in items)
    return place


class Space:
    """What is taken on the map: the road, the buttons and what has been drawn so far."""

    def __init__(self, road, levels):
        pts = sorted(road.points, key=lambda p: p[1])
        self.road_y = [p[1] for p in pts]
        self.road = pts
        self.buttons = [b for x, y in levels for b in L.boxes_at(x, y)[:2]]
        self.things = []
        self.springs = []             # places in running water where bubbles may rise

    def column_clear(self, x, y):
        """Whether bubbles rising from (x, y), 200 wide and 800 up, stay on the map and pass no button's face or
        stars."""
        column = (x - 100, y - 800, x + 100, y)
        return column[0] >= 0 and column[2] <= L.WIDTH and column[1] > L.CLOUD_BOTTOM and \
            not any(L.overlaps(column, b) for b in self.buttons)

    def road_distance(self, x, y, reach):
        lo = bisect.bisect_left(self.road_y, y - reach)
        hi = bisect.bisect_right(self.road_y, y + reach)
        best = 1e9
        for px, py in self.road[lo:hi]:
            best = min(best, math.hypot(px - x, py - y))
        return best

    def free(self, x, y, r, up):
        """Whether a picture of radius r standing at (x, y), reaching `up` above its foot, fits."""
        if self.road_distance(x, y - up / 2, r + up) < ROAD_HALF + r * 0.8:
            return False
        if self.road_distance(x, y, r + ROAD_HALF) < ROAD_HALF + r * 0.7:
            return False
        box = (x - r, y - up, x + r, y + 10)
        if any(L.overlaps(box, b) for b in self.buttons):
            return False
        return all(math.hypot(x - tx, (y - ty) * 1.6) > (r + tr) * 0.9 for tx, ty, tr in self.things)


def road_pieces(road, top, bottom):
    """The road's points within a height range, in runs of neighbouring points."""
    pieces, cur = [], []
    for p in road.points:
        if top - 400 <= p[1] <= bottom + 400:
            cur.append(p)
        elif cur:
            pieces.append(cur)
            cur = []
    if cur:
        pieces.append(cur)
    return pieces


def draw_road(road, theme, top, bottom):
    edge, surface, stones = theme.road
    out = ""
    for piece in road_pieces(road, top, bottom):
        d = "M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in piece)
        out += f'<path d="{d}" fill="none" stroke="#000000" stroke-opacity="0.12" stroke-width="{2 * ROAD_HALF + 34}" ' \
               f'stroke-linecap="round" stroke-linejoin="round" transform="translate(0 12)"/>'
        out += f'<path d="{d}" fill="none" stroke="{edge}" stroke-width="{2 * ROAD_HALF + 16}" stroke-linecap="round" ' \
               f'stroke-linejoin="round"/>'
        out += f'<path d="{d}" fill="none" stroke="{surface}" stroke-width="{2 * ROAD_HALF - 10}" stroke-linecap="round" ' \
               f'stroke-linejoin="round"/>'
    # Stepping stones down the middle, placed by their distance along the whole road so neighbouring lands agree.
    s = 60.0
    while s < road.length[-1]:
        x, y = road.at(s)
        if top - 60 <= y <= bottom + 60:
            x2, y2 = road.at(s + 1)
            ang = math.degrees(math.atan2(y2 - y, x2 - x))
            out += f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="26" ry="14" fill="{stones}" ' \
                   f'transform="rotate({ang:.1f} {x:.1f} {y:.1f})"/>'
        s += 120
    return out


def land_svg(block, theme, road, space, rnd, bubbles):
    top, height = block["y"], block["height"]
    bottom = top + height
    own_bottom = block.get("own_bottom", bottom)
    g0, g1 = theme.ground
    defs = (f'<linearGradient id="ground" gradientUnits="userSpaceOnUse" x1="0" y1="{bottom}" x2="0" y2="{top}">'
            f'<stop offset="0" stop-color="{g0}"/><stop offset="1" stop-color="{g1}"/></linearGradient>')
    body = f'<rect x="0" y="{top}" width="{L.WIDTH}" height="{height}" fill="url(#ground)"/>'
    # Soft patches of other shades, fading out to their edges, give the ground some rolling life.
    for i, colour in enumerate(theme.patches):
        defs += (f'<radialGradient id="patch{i}"><stop offset="0" stop-color="{colour}" stop-opacity="0.85"/>'
                 f'<stop offset="0.6" stop-color="{colour}" stop-opacity="0.55"/>'
                 f'<stop offset="1" stop-color="{colour}" stop-opacity="0"/></radialGradient>')
    for _ in range(int(height / 70)):
        x, y = rnd.uniform(0, L.WIDTH), rnd.uniform(top, bottom)
        rx = rnd.uniform(160, 420)
        body += S.ell(x, y, rx, rx * rnd.uniform(0.3, 0.5), f"url(#patch{rnd.randrange(len(theme.patches))})")
    for _ in range(int(height / 30)):
        x, y = rnd.uniform(0, L.WIDTH), rnd.uniform(top, bottom)
        body += S.path(f"M{x:.0f} {y:.0f} q4 -14 8 0 q4 -12 8 0", "none", "#000000", 2.5,
                       ' stroke-opacity="0.10"')
    if theme.sides:
        body += theme.sides(top, bottom, rnd, space)
    body += draw_road(road, theme, top, bottom)

    placed = []
    if theme.rows:
        placed.append((top, theme.rows(top + 20, own_bottom, rnd, space)))
    wet = False
    # Things stand anywhere in the land's own block, also where it fades in over the land above, since it lies on
    # top there: so the two lands' things mingle at the border. Below, they stop where the land below has barely
    # begun to cover this one.
    lo = top + 20
    hi = own_bottom + 0.15 * block["fade"] if block["fade"] else bottom - 20
    # The landmarks first, where there is most room, then the small things wherever they fit.
    for stamp, scale in theme.landmarks:
        draw, r = stamp
        for _ in range(400):
            x, y = rnd.uniform(r * scale, L.WIDTH - r * scale), rnd.uniform(lo + 2 * r * scale, hi)
            if space.free(x, y, r * scale, 2 * r * scale):
                space.things.append((x, y, r * scale))
                placed.append((y, draw(x, y, scale, rnd)))
                foot = (round(x), round(y - 40 * scale))
                if theme.water is not None and draw.__qualname__ == theme.water[0].__qualname__ and not wet \
                        and space.column_clear(*foot):
                    wet = True
                    bubbles.append(foot)
                break
    if not wet:
        for foot in space.springs:
            if top + 900 < foot[1] < own_bottom and space.column_clear(*foot):
                bubbles.append(foot)
                break
    space.springs = []
    weights = [w for _, w, _, _ in theme.stamps]
    tries = int(L.WIDTH * (hi - lo) / 2400)
    for _ in range(tries):
        (draw, r), _, a, b = rnd.choices(theme.stamps, weights)[0]
        scale = rnd.uniform(a, b) * 1.2
        x, y = rnd.uniform(20, L.WIDTH - 20), rnd.uniform(lo + 1.6 * r * scale, hi)
        # Where a full-sized one does not fit, a smaller one may.
        for shrink in (1, 0.75):
            if space.free(x, y, r * scale * shrink, 1.8 * r * scale * shrink):
                space.things.append((x, y, r * scale * shrink))
                placed.append((y, draw(x, y, scale * shrink, rnd)))
                break
    placed.sort(key=lambda p: p[0])
    things = "".join(p[1] for p in placed)

    if block["fade_top"]:
        fade_end = top + block["fade_top"] - L.GRID
        defs += (f'<linearGradient id="fade" gradientUnits="userSpaceOnUse" x1="0" y1="{top}" x2="0" y2="{fade_end}">'
                 f'<stop offset="0" stop-color="#ffffff" stop-opacity="0"/>'
                 f'<stop offset="1" stop-color="#ffffff" stop-opacity="1"/></linearGradient>'
                 f'<mask id="in" maskUnits="userSpaceOnUse" x="0" y="{top}" width="{L.WIDTH}" height="{height}">'
                 f'<rect x="0" y="{top}" width="{L.WIDTH}" height="{height}" fill="url(#fade)"/></mask>')
        body = f'<g mask="url(#in)">{body}</g>'
    body += things
    name = block["name"]
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{L.WIDTH}" height="{height}" '
            f'viewBox="0 {top} {L.WIDTH} {height}">\n'
            f'<!-- The level map\'s land {name}, levels {block["first"]} to {block["last"]}, in map units: it fades in '
            f'over the land above it at its top. Drawn by tools/art/map/map_art.py. -->\n'
            f'<defs>{defs}</defs>\n{body}\n</svg>\n')


def main():
    road = L.Road(ROAD[0], ROAD[2], 0, ROAD[1])
    levels = L.place_levels(road, -300)
    assert levels and len(levels) == L.LEVELS
    blocks = L.blocks(levels)
    # Each land is wholly its own down to where the land below begins to fade in over it.
    for k, b in enumerate(blocks):
        b["own_bottom"] = blocks[k - 1]["y"] if k > 0 else b["y"] + b["rows"] * L.TILE_UNITS
    all_themes = themes()
    space = Space(road, levels)
    bubbles = []
    os.makedirs(os.path.join(ROOT, "art", "map"), exist_ok=True)
    for k, b in enumerate(blocks):
        rnd = random.Random(1000 + k)
        svg = land_svg(b, all_themes[b["name"]], road, space, rnd, bubbles)
        with open(os.path.join(ROOT, "art", "map", f"land_{b['name']}.svg"), "w") as f:
            f.write(svg)

    # Records: the blocks, the levels, then the bubble columns.
    records = []
    for b in blocks:
        records.append({"type": "background", "tileAsset": f"map_{b['name'][:2]}_{{0}}.ctex", "tileSize": L.TILE_PIXELS,
                        "tileColumns": L.COLUMNS, "tileRows": b["rows"], "tileScale": L.TILE_SCALE, "x": 0,
                        "y": int(b["y"]), "width": L.WIDTH, "height": b["height"]})
    for i, (x, y) in enumerate(levels):
        records.append({"type": "level", "ident": str(i + 1), "x": x, "y": y})
    for x, y in bubbles:
        records.append({"type": "bubble", "x": x, "y": y})
    config = os.path.join(ROOT, "data", "main_config.json")
    text = open(config).read()
    lines = ",\n".join("    " + json.dumps(r) for r in records)
    text = re.sub(r'"level_protos": \[.*?\n  \]', lambda m: f'"level_protos": [\n{lines}\n  ]', text, count=1, flags=re.S)
    open(config, "w").write(text)

    manifest = os.path.join(ROOT, "art", "pictures.json")
    data = open(manifest).read()
    entries = [json.dumps({"source": f"map/land_{b['name']}.svg", "output": f"img/map/bg/map_{b['name'][:2]}_{{0}}.ctex",
                           "tiles": {"size": L.TILE_PIXELS, "columns": L.COLUMNS, "rows": b["rows"]}, "mipmaps": True})
               for b in blocks]
    kept = [line for line in data.split("\n") if '"map/land_' not in line]
    at = next(i for i, line in enumerate(kept) if '"map/limiter.svg"' in line)
    kept[at + 1:at + 1] = [f"    {e}," for e in entries]
    open(manifest, "w").write("\n".join(kept))
    print(f"{len(blocks)} lands, {len(levels)} levels, {len(bubbles)} bubble columns; level 180 at {levels[-1]}")


if __name__ == "__main__":
    main()
