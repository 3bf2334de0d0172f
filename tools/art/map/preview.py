"""Shows the level map as the game lays it out, for looking at: the built tiles placed by the records exactly as the
map places them, the level buttons on their records and the cloud on top.

    python3 preview.py BUILT_CONTENT_FOLDER OUT_FOLDER

writes OUT_FOLDER/strip.png (the whole map, small, in four columns from the bottom up) and screen_N.png (a few
screens at the player's scale; further arguments give their top edges). Needs rsvg-convert. The strip is drawn
smaller than the tiles, so hairlines may show between them there that the game does not draw."""
import json
import math
import os
import struct
import subprocess
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.join(HERE, "..", "..", "..", "content")
TOP = -30924


def ctex_to_png(src, dst):
    data = open(src, "rb").read()
    assert data[:4] == b"TZTX", src
    w, h = struct.unpack_from("<II", data, 8)
    length = struct.unpack_from("<I", data, 24)[0]
    rows = zlib.decompress(data[28:28 + length])
    raw = b"".join(b"\0" + rows[y * w * 4:(y + 1) * w * 4] for y in range(h))

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b"")
    open(dst, "wb").write(png)


def half_up(v):
    return math.floor(v + 0.5)


def main():
    built, out = sys.argv[1], sys.argv[2]
    os.makedirs(os.path.join(out, "tiles"), exist_ok=True)
    records = json.load(open(os.path.join(CONTENT, "data", "main_config.json")))["level_protos"]
    tiles, buttons, bubbles = [], [], []
    left, right, bottom = 1e9, -1e9, -1e9
    for r in records:
        if r["type"] == "background":
            left, right = min(left, r["x"]), max(right, r["x"] + r["width"])
            bottom = max(bottom, r["y"] + r["height"])
            step = r["tileSize"] * r["tileScale"]
            for row in range(r["tileRows"]):
                for col in range(r["tileColumns"]):
                    name = r["tileAsset"].replace("{0}", str(row * r["tileColumns"] + col), 1)
                    png = os.path.join(out, "tiles", name.replace(".ctex", ".png"))
                    ctex_to_png(os.path.join(built, "img", "map", "bg", name), png)
                    # The last row of a block lies under every other tile.
                    layer = -1 if row == r["tileRows"] - 1 else 0
                    tiles.append((layer, png, half_up(col * step + r["x"]), half_up(row * step + r["y"]),
                                  r["tileSize"] * r["tileScale"]))
        elif r["type"] == "level":
            buttons.append((r["ident"], r["x"], r["y"]))
        elif r["type"] == "bubble":
            bubbles.append((r["x"], r["y"]))
    tiles.sort(key=lambda t: t[0])
    art = os.path.join(CONTENT, "art")
    for pic in ("gold_up", "green_up", "gray_up", "star_3", "star_2"):
        subprocess.run(["rsvg-convert", os.path.join(art, "atlasses", "map_level_button", pic + ".svg"), "-o",
                        os.path.join(out, pic + ".png")], check=True)
    subprocess.run(["rsvg-convert", os.path.join(art, "map", "limiter.svg"), "-o", os.path.join(out, "limiter.png")],
                   check=True)
    width = right - left
    body = []
    for _, png, x, y, size in tiles:
        body.append(f'<image href="{png}" x="{x}" y="{y}" width="{size}" height="{size}" preserveAspectRatio="none"/>')
    for x, y in bubbles:
        body.append(f'<rect x="{x - 100}" y="{y - 800}" width="200" height="800" fill="#ffffff" fill-opacity="0.12" '
                    f'stroke="#ffffff" stroke-dasharray="20 20" stroke-width="6"/>')
    for ident, x, y in buttons:
        n = int(ident)
        face = "gold_up" if n % 7 == 0 else "green_up" if n < 100 else "gray_up"
        body.append(f'<image href="{out}/{face}.png" x="{x - 153}" y="{y - 142}" width="306" height="284"/>')
        if n < 100:
            body.append(f'<image href="{out}/star_{3 if n % 7 == 0 else 2}.png" x="{x - 140}" y="{y - 325}" '
                        f'width="280" height="200"/>')
        body.append(f'<text x="{x}" y="{y + 70 - 60 + 40}" font-family="sans-serif" font-weight="bold" font-size="84" '
                    f'text-anchor="middle" fill="#ffffff" stroke="#4a2c00" stroke-width="5">{ident}</text>')
    body.append(f'<image href="{out}/limiter.png" x="{left}" y="{TOP}" width="{width}" height="{width * 700 / 1440}" '
                f'preserveAspectRatio="none"/>')
    scene = "\n".join(body)

    def render(name, top, height, scale):
        svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width * scale:.0f}" height="{height * scale:.0f}" '
               f'viewBox="{left} {top} {width} {height}"><rect x="{left}" y="{top}" width="{width}" height="{height}" '
               f'fill="#ff00ff"/>{scene}</svg>')
        path = os.path.join(out, name + ".svg")
        open(path, "w").write(svg)
        subprocess.run(["rsvg-convert", path, "-o", os.path.join(out, name + ".png")], check=True)

    # The strip: four columns of a quarter of the map each, the bottom quarter on the left.
    quarter = (bottom - TOP) / 4
    for i in range(4):
        render(f"strip_{i}", bottom - (i + 1) * quarter, quarter, 0.06)
    parts = "".join(f'<image href="{out}/strip_{i}.png" x="{i * (width * 0.06 + 10):.0f}" y="0" '
                    f'width="{width * 0.06:.0f}" height="{quarter * 0.06:.0f}"/>' for i in range(4))
    strip = os.path.join(out, "strip.svg")
    open(strip, "w").write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{4 * (width * 0.06 + 10):.0f}" '
                           f'height="{quarter * 0.06:.0f}">{parts}</svg>')
    subprocess.run(["rsvg-convert", strip, "-o", os.path.join(out, "strip.png")], check=True)
    # Screens at the player's scale: the map's width on a stage 1024 wide, 1536 high.
    scale = 1024 / width
    screen = 1536 / scale
    for i, top in enumerate(sys.argv[3:] and [float(v) for v in sys.argv[3:]] or
                            [bottom - screen, -9000, -16200, -24000, TOP]):
        # On the tiles' grid of 45 units, 16 pixels here, so that their edges fall between pixels.
        render(f"screen_{i}", math.floor(top / 45) * 45, screen, scale)


if __name__ == "__main__":
    main()
