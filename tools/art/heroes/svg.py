"""SVG pictures of rig parts, drawn in the clip's own space: each file's viewBox is the part's box."""
import os


class Pic:
    def __init__(self, comment):
        self.comment = comment
        self.defs = []
        self.body = []
        self.n = 0
        self.dy = 0.0

    def uid(self, stem):
        self.n += 1
        return f"{stem}{self.n}"

    def radial(self, stops, cx=0.36, cy=0.3, r=0.78, fx=None, fy=None):
        gid = self.uid("g")
        st = "".join(f'<stop offset="{o}" stop-color="{c}"' + (f' stop-opacity="{a}"' if a is not None else "") + "/>"
                     for o, c, a in _stops(stops))
        f = (f' fx="{fx}" fy="{fy}"' if fx is not None else "")
        self.defs.append(f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}"{f}>{st}</radialGradient>')
        return f"url(#{gid})"

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1):
        gid = self.uid("g")
        st = "".join(f'<stop offset="{o}" stop-color="{c}"' + (f' stop-opacity="{a}"' if a is not None else "") + "/>"
                     for o, c, a in _stops(stops))
        self.defs.append(f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">{st}</linearGradient>')
        return f"url(#{gid})"

    def blur(self, box, sd):
        fid = self.uid("f")
        x0, y0, w, h = box
        self.defs.append(f'<filter id="{fid}" filterUnits="userSpaceOnUse" x="{_n(x0)}" y="{_n(y0)}" width="{_n(w)}" '
                         f'height="{h}"><feGaussianBlur stdDeviation="{sd}"/></filter>')
        return f"url(#{fid})"

    def fade_edge(self, shape_with_fill):
        """A mask that shows the middle of a shape and fades out at its rim; the shape takes the fill it is given."""
        mid = self.uid("g")
        self.defs.append(f'<radialGradient id="{mid}"><stop offset="0.88" stop-color="#ffffff"/>'
                         f'<stop offset="1" stop-color="#ffffff" stop-opacity="0"/></radialGradient>')
        mid_id = self.uid("m")
        self.defs.append(f'<mask id="{mid_id}">{shape_with_fill(f"url(#{mid})")}</mask>')
        return f"url(#{mid_id})"

    def clip(self, shape):
        cid = self.uid("c")
        self.defs.append(f'<clipPath id="{cid}">{shape}</clipPath>')
        return f"url(#{cid})"

    def add(self, s):
        self.body.append(s)

    def shadow(self, box, shape, dx=1.2, dy=2.6, sd=1.8, opacity=0.3, color="#2b1505"):
        """A soft shadow of the shape, cast down and to the right."""
        f = self.blur(box, sd)
        self.add(f'<g filter="{f}" opacity="{opacity}" transform="translate({dx} {dy})" fill="{color}" '
                 f'stroke="{color}">{shape}</g>')

    def write(self, folder, name, box):
        x0, y0, w, h = (_n(v) for v in box)
        text = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="{x0} {y0} {w} {h}">',
                f"  <!-- {self.comment} -->"]
        if self.defs:
            text.append("  <defs>")
            text += ["    " + d for d in self.defs]
            text.append("  </defs>")
        if self.dy:
            text.append(f'  <g transform="translate(0 {_n(self.dy)})">')
            text += ["    " + b for b in self.body]
            text.append("  </g>")
        else:
            text += ["  " + b for b in self.body]
        text.append("</svg>")
        with open(os.path.join(folder, name + ".svg"), "w") as f:
            f.write("\n".join(text) + "\n")


def _stops(stops):
    out = []
    for s in stops:
        if len(s) == 2:
            out.append((s[0], s[1], None))
        else:
            out.append(s)
    return out


def ellipse(cx, cy, rx, ry, **attrs):
    return f'<ellipse cx="{_n(cx)}" cy="{_n(cy)}" rx="{_n(rx)}" ry="{_n(ry)}"{_attrs(attrs)}/>'


def circle(cx, cy, r, **attrs):
    return f'<circle cx="{_n(cx)}" cy="{_n(cy)}" r="{_n(r)}"{_attrs(attrs)}/>'


def path(d, **attrs):
    return f'<path d="{d}"{_attrs(attrs)}/>'


def group(inner, **attrs):
    return f'<g{_attrs(attrs)}>{"".join(inner) if isinstance(inner, list) else inner}</g>'


def _attrs(attrs):
    out = ""
    for k, v in attrs.items():
        if isinstance(v, float):
            v = _n(v)
        out += f' {k.replace("_", "-")}="{v}"'
    return out


def mirror_x(d, cx=0.0):
    """The path mirrored about the vertical line x = cx; numbers in pairs (x y) after each command letter."""
    import re
    tokens = re.findall(r"[A-Za-z]|-?\d*\.?\d+", d)
    out = []
    is_x = True
    for t in tokens:
        if t.isalpha():
            if out:
                out.append(t)
            else:
                out.append(t)
            is_x = True
            continue
        v = float(t)
        if is_x:
            v = 2 * cx - v
        out.append(_n(v))
        is_x = not is_x
    return " ".join(out)


def _n(v):
    v = round(v, 2)
    return str(int(v)) if v == int(v) else str(v)
