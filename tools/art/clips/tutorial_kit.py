"""The tutorial clips' kit: a little field with its cannon, bubbles that sit in its cells, shots that fly, pop and
fall, and the obstacles and boosters played from their own clips, all laid out frame by frame.

A clip is a `Scene` of parts drawn in the order they are made. Each part follows a `Track` of keys (position,
scale, turn, alpha, tint); an `Actor` is one of the field's creature clips placed by a track and played by a
schedule of its sequences. The scene samples every part at every frame, keeps only the keyframes that a straight
step between them would not give, and ends with a short fade back to its first frame, so that it loops.
"""
import json
import math
import os
import re
import shutil
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.normpath(os.path.join(HERE, '..', '..', '..', 'content'))
sys.path.insert(0, os.path.join(HERE, '..', 'creatures'))
import lib  # noqa: E402  the creatures' keyframe builder

FOLDER = 'Tutorial'
OUT = os.path.join(CONTENT, 'animations', FOLDER)
ATLAS = os.path.join(CONTENT, 'art', 'atlasses')

# The little field: a cell of the game's 58 units shown at 44, rows 38 apart, the ceiling row at -124.
BALL = 0.76
STEP = 44
ROW = 38
TOP = -124
CANNON = (0, 118)
SHOT_SPEED = 24  # units a frame
COLOURS = ['#FF4949', '#61D1FF', '#00FF00', '#FFFD67', '#FF5AFF', '#FFA800']


def cell(r, c):
    """The centre of column c of row r; even rows hold ten cells from x -198, odd rows nine from -176."""
    x0 = -198 if r % 2 == 0 else -176
    return (x0 + STEP * c, TOP + ROW * r)


# ---------- easing ----------
def _back(u):
    return lib.back_out(u, 1.4)


EASES = {'linear': lambda u: u, 'io': lib.ease_io, 'out': lib.ease_out, 'in': lib.ease_in, 'back': _back}


class Track:
    """Keys in rising time; each holds the whole pose and says how the part moves towards it from the key before
    ('step' holds the earlier pose until the key). Hidden before its first key."""

    START = dict(x=0.0, y=0.0, s=1.0, sx=1.0, sy=1.0, rot=0.0, a=1.0, color=None, vis=True)

    def __init__(self, t=None, spin=0.0, **pose):
        self.keys = []
        self.spin = spin  # degrees a frame, turned on top of the keys
        if t is not None:
            self.set(t, **pose)

    def _last(self):
        return dict(self.keys[-1][1]) if self.keys else dict(self.START)

    def to(self, t, ease='io', **pose):
        state = self._last()
        state.update(pose)
        if self.keys and t < self.keys[-1][0]:
            raise ValueError(f'key at {t} comes before {self.keys[-1][0]}')
        self.keys.append((t, state, ease))
        return self

    def set(self, t, **pose):
        return self.to(t, 'step', **pose)

    def hide(self, t):
        return self.set(t, vis=False)

    def hold(self, t):
        """A key that keeps the pose until t, so that the next move starts there."""
        return self.to(t, 'step')

    def end(self):
        return self.keys[-1][0] if self.keys else 0

    def state(self):
        return self._last()

    def at(self, t):
        out = self._at(t)
        if out is not None and self.spin:
            out['rot'] += self.spin * t
        return out

    def _at(self, t):
        if not self.keys or t < self.keys[0][0]:
            return None
        i = 0
        while i + 1 < len(self.keys) and self.keys[i + 1][0] <= t:
            i += 1
        t0, a, _ = self.keys[i]
        if i + 1 == len(self.keys) or self.keys[i + 1][2] == 'step':
            return dict(a)
        t1, b, ease = self.keys[i + 1]
        u = EASES[ease]((t - t0) / (t1 - t0)) if t1 > t0 else 1
        out = dict(a)
        for k in ('x', 'y', 's', 'sx', 'sy', 'rot', 'a'):
            out[k] = a[k] + (b[k] - a[k]) * u
        if a['color'] or b['color']:
            out['color'] = lib.mix(a['color'] or '#FFFFFF', b['color'] or '#FFFFFF', u)
        return out


def pose_of(st):
    if st is None or not st['vis'] or st['a'] <= 0.001:
        return None
    d = dict(x=st['x'], y=st['y'], scaleX=st['s'] * st['sx'], scaleY=st['s'] * st['sy'], rotation=st['rot'],
             alpha=max(0.0, min(1.0, st['a'])))
    if st['color']:
        d['color'] = st['color']
    return d


# ---------- the field's creature clips ----------
class Clip:
    """One animation of a built source, sampled at any frame as its player would."""

    def __init__(self, folder, anim_id=None, pictures=''):
        self.prefix = pictures  # put before the pictures' names in the tutorial's folder, which holds several clips'
        with open(os.path.join(CONTENT, 'animations', folder, 'animation.json')) as fh:
            doc = json.load(fh)
        anims = doc['bundle'] if 'bundle' in doc else [doc['animation']]
        self.anim = next(a for a in anims if anim_id is None or a.get('id') == anim_id)
        self.folder = folder
        self.pictures = doc.get('pictures', {})
        self.seqs = {s['name']: (s['start'], s['end']) for s in self.anim['sequences']}
        self.keys = {}
        for pid, keys in self.anim['timeline'].items():
            state = dict(x=0.0, y=0.0, scaleX=1.0, scaleY=1.0, rotation=0.0, alpha=1.0, visible=True,
                         color='#FFFFFF', ease='linear')
            full = []
            for k in keys:
                state = dict(state)
                state.update(k)
                full.append(state)
            self.keys[pid] = full

    def parts(self):
        return self.anim['parts']

    def pose(self, pid, frame):
        keys = self.keys.get(pid, [])
        if not keys or frame < keys[0]['frame']:
            return None
        i = 0
        while i + 1 < len(keys) and keys[i + 1]['frame'] <= frame:
            i += 1
        a = keys[i]
        out = dict(a)
        if i + 1 < len(keys) and a['ease'] != 'step':
            b = keys[i + 1]
            u = (frame - a['frame']) / (b['frame'] - a['frame'])
            for k in ('x', 'y', 'scaleX', 'scaleY', 'rotation', 'alpha'):
                out[k] = a[k] + (b[k] - a[k]) * u
            if a['color'] != b['color']:
                out['color'] = lib.mix(a['color'], b['color'], u)
        return out if out['visible'] else None


class Actor:
    """A creature clip in the scene: placed and scaled by its track, each of its parts tinted unless spared."""

    def __init__(self, scene, clip, name, track, scale, tint=None, spared=()):
        self.clip, self.track, self.scale = clip, track, scale
        self.tint, self.spared = tint, set(spared)
        self.plays = []  # (scene frame, sequence, loop)
        self.ids = []
        for p in clip.parts():
            # The pictures keep their names, less a folder's own prefix; the parts take the actor's name.
            texture = clip.prefix + p['texture']
            scene.picture_from_clip(clip, p['texture'], texture)
            self.ids.append((p['id'], scene.add_part(f'{name}_{p["id"]}', texture, p['pivot'], self)))

    def play(self, t, seq, loop=False):
        if seq not in self.clip.seqs:
            raise KeyError(f'{self.clip.anim.get("id")} has no sequence {seq}')
        self.plays.append((t, seq, loop))
        self.plays.sort(key=lambda p: p[0])
        return self

    def then(self, seq, loop=False):
        """Plays seq as soon as the last one played once is over."""
        t, last, _ = self.plays[-1]
        start, end = self.clip.seqs[last]
        return self.play(t + end - start + 1, seq, loop)

    def length(self, seq):
        start, end = self.clip.seqs[seq]
        return end - start + 1

    def frame(self, t):
        current = None
        for p in self.plays:
            if p[0] <= t:
                current = p
        if current is None:
            return None
        t0, seq, loop = current
        start, end = self.clip.seqs[seq]
        n = end - start + 1
        k = t - t0
        return start + (k % n if loop else min(k, n - 1))

    def poses(self, t):
        place = self.track.at(t)
        frame = self.frame(t)
        out = {}
        for pid, scene_id in self.ids:
            out[scene_id] = None
            if place is None or not place['vis'] or frame is None:
                continue
            p = self.clip.pose(pid, frame)
            if p is None:
                continue
            s = place['s'] * self.scale
            r = math.radians(place['rot'])
            x, y = p['x'] * s * place['sx'], p['y'] * s * place['sy']
            d = dict(x=place['x'] + x * math.cos(r) - y * math.sin(r), y=place['y'] + x * math.sin(r) + y * math.cos(r),
                     scaleX=p['scaleX'] * s * place['sx'], scaleY=p['scaleY'] * s * place['sy'],
                     rotation=p['rotation'] + place['rot'], alpha=p['alpha'] * place['a'])
            color = p['color'] if p['color'] != '#FFFFFF' else None
            tint = place['color'] or self.tint
            if tint and pid not in self.spared:
                color = multiply(color or '#FFFFFF', tint)
            if color:
                d['color'] = color
            if d['alpha'] > 0.001:
                out[scene_id] = d
        return out


def multiply(c1, c2):
    a = [int(c1[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i:i + 2], 16) for i in (1, 3, 5)]
    return '#' + ''.join(f'{round(x * y / 255):02X}' for x, y in zip(a, b))


# ---------- pictures ----------
def svg_size(path):
    with open(path) as fh:
        head = fh.read(600)
    w = re.search(r'width="([0-9.]+)"', head)
    h = re.search(r'height="([0-9.]+)"', head)
    return float(w.group(1)), float(h.group(1))


class Scene:
    def __init__(self, anim_id, length):
        self.id, self.length = anim_id, length
        self.parts = []  # (id, texture, pivot, track or actor)
        self.counts = {}
        self.pictures = {}  # texture: source scale, for pictures drawn finer than a unit a pixel
        self.tracks = []

    # -- parts --
    def add_part(self, pid, texture, pivot, owner):
        self.parts.append((pid, texture, pivot, owner))
        return pid

    def picture(self, texture, source):
        """Copies a picture of the game into the clip's folder under the texture's name."""
        dest = os.path.join(OUT, texture + '.svg')
        if os.path.abspath(source) != os.path.abspath(dest):
            shutil.copyfile(source, dest)
        return dest

    def picture_from_clip(self, clip, name, texture):
        self.picture(texture, os.path.join(CONTENT, 'animations', clip.folder, name + '.svg'))
        if name in clip.pictures:
            self.pictures[texture] = clip.pictures[name]

    def part(self, texture, track, pivot=None, res=1):
        """A part showing the clip folder's picture `texture`, turning about its centre unless told; a picture
        drawn `res` pixels a unit is shown at 1 / res."""
        n = self.counts.get(texture, 0) + 1
        self.counts[texture] = n
        if pivot is None:
            w, h = svg_size(os.path.join(OUT, texture + '.svg'))
            pivot = [w / 2, h / 2]
        if res != 1:
            self.pictures[texture] = {'scale': res}
        pid = f'{texture}_{n}'
        self.parts.append((pid, texture, list(pivot), (track, res)))
        return track

    def actor(self, clip, name, track, scale, **kw):
        return Actor(self, clip, name, track, scale, **kw)

    # -- sampling --
    def raw(self, t):
        out = {}
        for pid, _, _, owner in self.parts:
            if isinstance(owner, Actor):
                if pid not in out:
                    out.update(owner.poses(t))
            else:
                track, res = owner
                p = pose_of(track.at(t))
                if p is not None and res != 1:
                    p['scaleX'] /= res
                    p['scaleY'] /= res
                out[pid] = p
        return out

    def fn(self, reset=12):
        """Frame t of the loop: the story until its last frames, then a fade from its end back to its start."""
        first = self.raw(0)
        last_t = self.length - reset - 1
        last = self.raw(last_t)
        half = reset // 2

        def faded(p, u):
            if p is None:
                return None
            q = dict(p)
            q['alpha'] = p['alpha'] * u
            return q if q['alpha'] > 0.001 else None

        def at(t):
            if t <= last_t:
                return self.raw(t)
            k = t - last_t
            out = {}
            for pid in first:
                if same(first[pid], last[pid]):
                    out[pid] = first[pid]
                elif k <= half:
                    out[pid] = faded(last[pid], 1 - k / half)
                else:
                    out[pid] = faded(first[pid], (k - half) / (reset - half))
            return out
        return at

    def build(self):
        a = lib.Anim(self.id)
        for pid, texture, pivot, _ in self.parts:
            a.parts.append((pid, texture, pivot, 1))
        a.seq('loop', self.length, self.fn(), step=1)
        return a.build()


def same(p, q):
    if p is None or q is None:
        return p is q
    return all(abs(p[k] - q[k]) < 0.01 for k in ('x', 'y', 'scaleX', 'scaleY', 'rotation', 'alpha')) and \
        p.get('color') == q.get('color')


# ---------- moves ----------
def path_length(points):
    return sum(math.hypot(b[0] - a[0], b[1] - a[1]) for a, b in zip(points, points[1:]))


def along(points, d):
    """The point at distance d along a polyline."""
    for a, b in zip(points, points[1:]):
        seg = math.hypot(b[0] - a[0], b[1] - a[1])
        if d <= seg:
            u = d / seg if seg else 1
            return (a[0] + (b[0] - a[0]) * u, a[1] + (b[1] - a[1]) * u)
        d -= seg
    return points[-1]


def heading(points, d):
    """The direction of travel at distance d, in degrees clockwise from straight up."""
    for a, b in zip(points, points[1:]):
        seg = math.hypot(b[0] - a[0], b[1] - a[1])
        if d <= seg or b == points[-1]:
            return math.degrees(math.atan2(b[0] - a[0], a[1] - b[1]))
        d -= seg
    return 0.0


def fly(track, t0, points, speed=SHOT_SPEED, turn=False):
    """Moves a track along the points at a steady speed from t0; gives the frame of arrival."""
    total = path_length(points)
    n = max(1, math.ceil(total / speed))
    track.hold(t0)
    for k in range(1, n + 1):
        x, y = along(points, total * k / n)
        pose = dict(x=x, y=y)
        if turn:
            pose['rot'] = heading(points, total * (k - 0.5) / n)
        track.to(t0 + k, 'linear', **pose)
    return t0 + n


def fall(track, t0, vx=0.0, vy=-2.0, g=1.1, floor=150, spin=0.0):
    """Drops a track from where it is under gravity, fading out as it leaves the field; gives the last frame."""
    st = track.state()
    x, y = st['x'], st['y']
    track.hold(t0)
    t = 0
    while True:
        t += 1
        x += vx
        vy += g
        y += vy
        a = max(0.0, min(1.0, (floor + 20 - y) / 40)) * st['a']
        track.to(t0 + t, 'linear', x=x, y=y, a=a, rot=st['rot'] + spin * t)
        if a <= 0 or t > 60:
            break
    track.hide(t0 + t + 1)
    return t0 + t


def off_wall(start, target, side, wall=197):
    """The path from start that bounces once off the side wall (side -1 left, 1 right) to target."""
    wx = side * wall
    # Mirror the target in the wall and aim straight at the mirror image.
    mx = 2 * wx - target[0]
    u = (wx - start[0]) / (mx - start[0])
    wy = start[1] + (target[1] - start[1]) * u
    return [start, (wx, wy), target]
