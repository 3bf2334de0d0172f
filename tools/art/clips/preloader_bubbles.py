"""The busy animation: one bubble bouncing on the spot and squashing as it lands; the game runs six of them in a
row, each with its own colour, a little apart in time. Writes content/animations/preloader_bubbles."""
import json
import os
import shutil

from heroes_path import ROOT
from svg import Pic, ellipse
from bubble_art import bubble, R

FLOOR = 49      # where its bottom lands, below the origin
APEX = -20      # its centre at the top of the hop
FRAMES = 30


def shadow():
    p = Pic("Soft shadow on the ground under the bubble.")
    p.add(ellipse(26, 7, 24, 6, fill=p.radial([(0, "#2b1505", 0.35), (0.7, "#2b1505", 0.18), (1, "#2b1505", 0)],
                                              0.5, 0.5, 0.5)))
    return p


def squash(frame, sx, sy, ease, lift=0.0):
    """A key for the bubble, its bottom kept on the floor (or `lift` above it) while it squashes."""
    k = {"frame": frame, "x": 0, "y": round(FLOOR - lift - R * sy, 2), "scaleX": sx, "scaleY": sy}
    if ease:
        k["ease"] = ease
    return k


def main():
    folder = os.path.join(ROOT, "preloader_bubbles")
    if os.path.isdir(folder):
        shutil.rmtree(folder)
    os.makedirs(folder)
    bubble(29, 29, "A blue bubble; the game puts its own bubble here.").write(folder, "ball", (0, 0, 58, 58))
    shadow().write(folder, "shadow", (0, 0, 52, 14))
    hop = FLOOR - R - APEX
    ball = [
        squash(1, 1.2, 0.78, "easeOutQuad"),
        squash(4, 0.92, 1.1, "easeOutSine", 6),
        {"frame": 15, "y": APEX, "scaleX": 1, "scaleY": 1, "ease": "easeInSine"},
        squash(26, 0.93, 1.08, "easeOutQuad", 4),
        squash(28, 1.06, 0.94, "easeOutQuad"),
        squash(FRAMES, 1.14, 0.84, None),
    ]
    shade = [
        {"frame": 1, "x": 0, "y": FLOOR, "scaleX": 1.1, "alpha": 1, "ease": "easeOutSine"},
        {"frame": 15, "scaleX": 0.55, "alpha": 0.45, "ease": "easeInSine"},
        {"frame": 28, "scaleX": 1.0, "alpha": 0.95, "ease": "easeOutQuad"},
        {"frame": FRAMES, "scaleX": 1.1, "alpha": 1},
    ]
    anim = {"animation": {
        "frameRate": 30, "frames": FRAMES,
        "parts": [{"id": "shadow", "texture": "shadow", "pivot": [26, 7]},
                  {"id": "2", "texture": "ball", "pivot": [29, 29]}],
        "timeline": {"shadow": shade, "2": ball},
        "sequences": [{"name": "bounce", "start": 1, "end": FRAMES}],
    }}
    with open(os.path.join(folder, "animation.json"), "w") as f:
        json.dump(anim, f, indent=1)
        f.write("\n")
    print("preloader_bubbles frames", FRAMES, "hop", hop)


if __name__ == "__main__":
    main()
