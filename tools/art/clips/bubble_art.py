"""A glossy blue bubble with its drop, 58 units across, as the clips show it where no game bubble stands in."""
from svg import Pic, ellipse, circle, path

R = 29


def bubble(cx, cy, comment="A blue bubble with its drop."):
    p = Pic(comment)
    p.add(circle(cx, cy, 27.5, fill=p.radial([(0, "#bfeaff"), (0.45, "#3aa6ec"), (1, "#0d5aa8")], 0.38, 0.3, 0.8),
                 stroke="#0a4a8c", stroke_width=2.2))
    drop = (f"M{cx} {cy - 14} C{cx + 6} {cy - 5} {cx + 11} {cy + 1} {cx + 11} {cy + 7} "
            f"C{cx + 11} {cy + 13} {cx + 6} {cy + 17} {cx} {cy + 17} C{cx - 6} {cy + 17} {cx - 11} {cy + 13} "
            f"{cx - 11} {cy + 7} C{cx - 11} {cy + 1} {cx - 6} {cy - 5} {cx} {cy - 14} Z")
    p.add(path(drop, fill=p.radial([(0, "#ffffff"), (1, "#d7efff")], 0.4, 0.3, 0.8), fill_opacity=0.92))
    p.add(ellipse(cx - 9, cy - 15, 10, 5.5, fill=p.linear([(0, "#ffffff", 0.85), (1, "#ffffff", 0.1)]),
                  transform=f"rotate(-30 {cx - 9} {cy - 15})"))
    p.add(circle(cx + 15, cy + 11, 2.2, fill="#ffffff", fill_opacity=0.5))
    return p
