import json, math, os

# The animation sources live in the repository's content folder.
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..', 'content', 'animations')


def f(v):
    v = round(v, 2)
    if v == int(v):
        return str(int(v))
    return repr(v)


# ---------- svg ----------
def svg(w, h, defs, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f'  <defs>\n{defs}  </defs>\n{body}</svg>\n')


def stops(sts):
    out = ''
    for s in sts:
        off, col = s[0], s[1]
        op = f' stop-opacity="{s[2]}"' if len(s) > 2 else ''
        out += f'      <stop offset="{off}" stop-color="{col}"{op}/>\n'
    return out


def lg(id, sts, x1=0, y1=0, x2=0, y2=1, user=False):
    u = ' gradientUnits="userSpaceOnUse"' if user else ''
    return f'    <linearGradient id="{id}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}"{u}>\n{stops(sts)}    </linearGradient>\n'


def rg(id, sts, cx=0.38, cy=0.32, r=0.75, user=False):
    u = ' gradientUnits="userSpaceOnUse"' if user else ''
    return f'    <radialGradient id="{id}" cx="{cx}" cy="{cy}" r="{r}"{u}>\n{stops(sts)}    </radialGradient>\n'


def gloss(cx, cy, rx, ry, rot=-30, op=0.6):
    return f'  <ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="#FFFFFF" fill-opacity="{op}" transform="rotate({rot} {cx} {cy})"/>\n'


def write(folder, name, text):
    os.makedirs(os.path.join(ROOT, folder), exist_ok=True)
    with open(os.path.join(ROOT, folder, name), 'w') as fh:
        fh.write(text)


# ---------- easing for authoring ----------
def ease_io(u):
    return 0.5 - 0.5 * math.cos(math.pi * u)


def ease_out(u):
    return 1 - (1 - u) ** 2


def ease_in(u):
    return u * u


def back_out(u, s=1.7):
    u -= 1
    return u * u * ((s + 1) * u + s) + 1


def curve(t, pts, e=ease_io):
    """Piecewise value through (t, v) points, eased between them."""
    if t <= pts[0][0]:
        return pts[0][1]
    for (t0, v0), (t1, v1) in zip(pts, pts[1:]):
        if t <= t1:
            u = (t - t0) / (t1 - t0) if t1 > t0 else 1
            return v0 + (v1 - v0) * e(u)
    return pts[-1][1]


def wave(t, length, amp, cycles=1, phase=0.0):
    return amp * math.sin(2 * math.pi * (cycles * t / (length - 1) + phase))


# ---------- animation ----------
TOL = {'x': 0.12, 'y': 0.12, 'scaleX': 0.006, 'scaleY': 0.006, 'rotation': 0.4, 'alpha': 0.015}


def _close(a, b, c, u):
    if a.get('color') != b.get('color') or a.get('color') != c.get('color'):
        return False
    for k, tol in TOL.items():
        if abs(a[k] + (c[k] - a[k]) * u - b[k]) > tol:
            return False
    return True


def simplify(ss, times):
    """Which samples to keep so that linear steps between them stay within TOL of every sample."""
    n = len(ss)
    keep = [False] * n
    keep[0] = True
    i = 0
    while i < n - 1:
        if ss[i] is None:
            j = i + 1
            while j < n and ss[j] is None:
                j += 1
            if j < n:
                keep[j] = True
            i = j
            continue
        if ss[i + 1] is None:
            keep[i + 1] = True
            i += 1
            continue
        j = i + 1
        while j + 1 < n and ss[j + 1] is not None:
            ok = all(_close(ss[i], ss[m], ss[j + 1], (times[m] - times[i]) / (times[j + 1] - times[i]))
                     for m in range(i + 1, j + 1))
            if not ok:
                break
            j += 1
        keep[j] = True
        i = j
    return keep

class Anim:
    def __init__(self, id, fps=30, res=1.0):
        self.id = id
        self.fps = fps
        self.parts = []  # (id, texture, pivot)
        self.base = {}
        self.seqs = []
        self.res = res  # pictures drawn res times finer; parts shown at 1/res
        self.colored = set()

    def part(self, id, texture, pivot, x=0, y=0, sx=1, sy=1, rot=0, res=None):
        r = self.res if res is None else res
        self.parts.append((id, texture, pivot, r))
        self.base[id] = dict(x=x, y=y, sx=sx, sy=sy, rot=rot, res=r)

    def seq(self, name, length, fn, step=2):
        self.seqs.append((name, length, fn, step))

    def pose(self, pid, g=None, dx=0, dy=0, sx=1, sy=1, rot=0, alpha=1, color=None):
        """The part's pose: its base moved by (dx, dy), scaled and turned, then the group transform g."""
        b = self.base[pid]
        x, y = b['x'] + dx, b['y'] + dy
        psx, psy, prot = b['sx'] * sx, b['sy'] * sy, b['rot'] + rot
        if g:
            px, py = g.get('px', 0), g.get('py', 0)
            gsx, gsy, grot = g.get('sx', 1), g.get('sy', 1), g.get('rot', 0)
            lx, ly = (x - px) * gsx, (y - py) * gsy
            a = math.radians(grot)
            x = px + g.get('dx', 0) + lx * math.cos(a) - ly * math.sin(a)
            y = py + g.get('dy', 0) + lx * math.sin(a) + ly * math.cos(a)
            psx *= gsx
            psy *= gsy
            prot += grot
        d = dict(x=x, y=y, scaleX=psx / b['res'], scaleY=psy / b['res'], rotation=prot, alpha=max(0, min(1, alpha)))
        if color:
            d['color'] = color
        return d

    def build(self):
        timeline = {p[0]: [] for p in self.parts}
        sequences = []
        frame = 1
        for name, length, fn, step in self.seqs:
            for t in range(length):
                for pid, pz in fn(t).items():
                    if pz and 'color' in pz:
                        self.colored.add(pid)
        for name, length, fn, step in self.seqs:
            start = frame
            times = list(range(0, length, step))
            if times[-1] != length - 1:
                times.append(length - 1)
            samples = {p[0]: [] for p in self.parts}
            for t in times:
                poses = fn(t)
                for pid, _, _, _ in self.parts:
                    samples[pid].append(poses.get(pid))
            for pid, _, _, _ in self.parts:
                ss = samples[pid]
                if all(s is None for s in ss):
                    timeline[pid].append({'frame': start, 'visible': False})
                    continue
                keep = simplify(ss, times)
                for i, s in enumerate(ss):
                    if not keep[i]:
                        continue
                    k = {'frame': start + times[i]}
                    if s is None:
                        k['visible'] = False
                    else:
                        k['visible'] = True
                        for key in ('x', 'y', 'scaleX', 'scaleY', 'rotation', 'alpha'):
                            k[key] = round(s[key], 3)
                        if pid in self.colored:
                            k['color'] = s.get('color', '#FFFFFF')
                    timeline[pid].append(k)
            sequences.append({'name': name, 'start': start, 'end': start + length - 1})
            frame = start + length
        parts = [{'id': pid, 'texture': tex, 'pivot': [piv[0], piv[1]]} for pid, tex, piv, _ in self.parts]
        return {'id': self.id, 'frameRate': self.fps, 'frames': frame - 1, 'parts': parts,
                'timeline': timeline, 'sequences': sequences}


def dump_anim(a):
    """Compact but readable: one keyframe a line."""
    lines = ['{']
    lines.append(f'  "id": {json.dumps(a["id"])},')
    lines.append(f'  "frameRate": {a["frameRate"]},')
    lines.append(f'  "frames": {a["frames"]},')
    lines.append('  "parts": [')
    lines.append(',\n'.join('    ' + json.dumps(p) for p in a['parts']))
    lines.append('  ],')
    lines.append('  "timeline": {')
    tl = []
    for pid, keys in a['timeline'].items():
        tl.append(f'    {json.dumps(pid)}: [\n' + ',\n'.join('      ' + json.dumps(k) for k in keys) + '\n    ]')
    lines.append(',\n'.join(tl))
    lines.append('  },')
    lines.append('  "sequences": [')
    lines.append(',\n'.join('    ' + json.dumps(s) for s in a['sequences']))
    lines.append('  ]')
    lines.append('}')
    return '\n'.join(lines)


def write_single(folder, anim, extra=None):
    a = anim.build()
    a.pop('id')
    body = dump_anim({'id': '', **a}).replace('  "id": "",\n', '')
    text = '{\n'
    if extra:
        for k, v in extra.items():
            text += f'  {json.dumps(k)}: {json.dumps(v)},\n'
    text += '  "animation": ' + body.replace('\n', '\n  ') + '\n}\n'
    write(folder, 'animation.json', text)


def write_bundle(folder, anims, extra=None):
    text = '{\n'
    if extra:
        for k, v in extra.items():
            text += f'  {json.dumps(k)}: {json.dumps(v)},\n'
    text += '  "bundle": [\n'
    text += ',\n'.join('    ' + dump_anim(a.build()).replace('\n', '\n    ') for a in anims)
    text += '\n  ]\n}\n'
    write(folder, 'animation.json', text)


def res_pictures(textures, res):
    return {t: {'scale': res} for t in textures}


def mix(c1, c2, u):
    u = max(0, min(1, u))
    a = [int(c1[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i:i + 2], 16) for i in (1, 3, 5)]
    return '#' + ''.join(f'{round(x + (y - x) * u):02X}' for x, y in zip(a, b))


def star4(x, y, s, fill='#FFFFFF', stroke='#F2B400', sw=0.8):
    k = 0.28
    return (f'  <path d="M{x},{y - s} L{x + s * k},{y - s * k} L{x + s},{y} L{x + s * k},{y + s * k} L{x},{y + s} '
            f'L{x - s * k},{y + s * k} L{x - s},{y} L{x - s * k},{y - s * k}Z" fill="{fill}" stroke="{stroke}" '
            f'stroke-width="{sw}" stroke-linejoin="round"/>\n')


def glow(id, w, color='#FFFFFF', op=0.9):
    return svg(w, w, rg(id, [(0, color, op), (0.45, color, op * 0.45), (1, color, 0)], 0.5, 0.5, 0.5),
               f'  <circle cx="{w / 2}" cy="{w / 2}" r="{w / 2}" fill="url(#{id})"/>\n')
