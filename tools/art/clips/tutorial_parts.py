"""What every tutorial clip shares: the little field and its cannon, the loaded bubble and its shot with the aiming
finger and dots, pops, frame-by-frame bursts, labels drawn in the game's own digits, and the pictures taken from
the game's atlas."""
import os

from tutorial_kit import (ATLAS, BALL, CANNON, COLOURS, OUT, Track, along, fly, path_length)

BUBBLES = os.path.join(ATLAS, 'prototype_atlas', 'bubbles')

# The game's pictures that the clips show, by the names they take in the clip's folder.
GAME_PICTURES = {
    'honeycomb': os.path.join(BUBBLES, 'ball_honeycomb.svg'),
    'cactus': os.path.join(BUBBLES, 'ball_cactus.svg'),
    'ice': os.path.join(BUBBLES, 'ice_01.svg'),
    'snowflake': os.path.join(BUBBLES, 'snowflake.svg'),
    'morph_icon': os.path.join(BUBBLES, 'morph_color_s.svg'),
    'booster_disc': os.path.join(ATLAS, 'prototype_atlas_ui', 'frame', 'booster_disc.svg'),
    'shots_counter': os.path.join(ATLAS, 'prototype_atlas', 'gui', 'shots_counter.svg'),
}
for i in range(6):
    GAME_PICTURES[f'ball_{i}_morph'] = os.path.join(BUBBLES, f'ball_{i}_morph.svg')
BURSTS = {'iceboom': 9, 'GiftBoom': 9, 'puff': 9, 'poof_boom': 9}
for name, n in BURSTS.items():
    for k in range(1, n + 1):
        GAME_PICTURES[f'{name}_{k:02d}'] = os.path.join(ATLAS, 'prototype_atlas', 'explosions', f'{name}_{k:02d}.svg')

# Digits as the game's counters draw them: a white stroke over a dark outline, on a 10 by 16 cell.
GLYPHS = {
    '0': 'M5,1.5 C8.5,1.5 9.5,5 9.5,8 C9.5,11 8.5,14.5 5,14.5 C1.5,14.5 0.5,11 0.5,8 C0.5,5 1.5,1.5 5,1.5Z',
    '1': 'M2.5,4 L6,1.5 L6,14.5',
    '2': 'M1,4.5 C1.5,2 3.2,1.3 5,1.3 C7.3,1.3 9,2.8 9,5 C9,8.5 3,10.5 1,14.5 L9.3,14.5',
    '3': 'M1.5,3.2 C2.5,1.6 3.9,1.3 5.1,1.3 C7.1,1.3 8.5,2.4 8.5,4.3 C8.5,6.4 6.7,7.5 4.3,7.5 C7.1,7.5 8.9,8.8 '
         '8.9,11 C8.9,13.4 7.1,14.7 4.9,14.7 C3.3,14.7 1.9,14.1 1.1,12.6',
    '4': 'M7,14.5 L7,1.5 L0.8,10.5 L9.5,10.5',
    '5': 'M8.8,1.5 L2.2,1.5 L1.6,7.2 C2.6,6.4 3.8,6 5.2,6 C7.8,6 9.4,7.8 9.4,10.2 C9.4,12.8 7.6,14.6 5,14.6 '
         'C3.2,14.6 1.9,13.9 1,12.6',
    '6': 'M8.2,2.2 C7.4,1.6 6.4,1.3 5.4,1.3 C2.4,1.3 0.8,4.5 0.8,8.8 C0.8,12.4 2.4,14.6 5,14.6 C7.6,14.6 9.2,12.7 '
         '9.2,10.2 C9.2,7.7 7.5,6.1 5.2,6.1 C3.2,6.1 1.6,7.3 0.9,9',
    '7': 'M0.8,1.5 L9.2,1.5 L3.8,14.5',
    '8': 'M5,7.6 C2.6,7.6 1.3,6.3 1.3,4.5 C1.3,2.6 2.9,1.3 5,1.3 C7.1,1.3 8.7,2.6 8.7,4.5 C8.7,6.3 7.4,7.6 5,7.6 '
         'C2.3,7.6 0.8,9 0.8,11 C0.8,13.2 2.6,14.6 5,14.6 C7.4,14.6 9.2,13.2 9.2,11 C9.2,9 7.7,7.6 5,7.6Z',
    '9': 'M1.8,13.8 C2.6,14.4 3.6,14.7 4.6,14.7 C7.6,14.7 9.2,11.5 9.2,7.2 C9.2,3.6 7.6,1.4 5,1.4 C2.4,1.4 0.8,3.3 '
         '0.8,5.8 C0.8,8.3 2.5,9.9 4.8,9.9 C6.8,9.9 8.4,8.7 9.1,7',
    '+': 'M5,4 L5,12 M1,8 L9,8',
}


def label_picture(name, text, ink='#3A2A10', fill='#FFFFFF'):
    """Writes a picture of a short text in the counters' digits; gives its name."""
    pad, adv = 3, 11
    w, h = pad * 2 + adv * len(text) - 1, 22
    body = ''
    for i, ch in enumerate(text):
        d = GLYPHS[ch]
        g = f'  <g transform="translate({pad + i * adv},{pad})">\n'
        g += (f'    <path d="{d}" fill="none" stroke="{ink}" stroke-width="5.2" stroke-linecap="round" '
              'stroke-linejoin="round"/>\n')
        g += (f'    <path d="{d}" fill="none" stroke="{fill}" stroke-width="2.4" stroke-linecap="round" '
              'stroke-linejoin="round"/>\n')
        body += g + '  </g>\n'
    with open(os.path.join(OUT, name + '.svg'), 'w') as fh:
        fh.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
                 f'{body}</svg>\n')
    return name


def mark_pictures():
    """The verdicts a clip can show over its field: a green tick and a red cross."""
    tick = ('<svg xmlns="http://www.w3.org/2000/svg" width="60" height="60" viewBox="0 0 60 60">\n'
            '  <circle cx="30" cy="30" r="27" fill="#3FBF3A" stroke="#FFFFFF" stroke-width="4"/>\n'
            '  <path d="M16,31 L26,41 L44,20" fill="none" stroke="#FFFFFF" stroke-width="7" stroke-linecap="round" '
            'stroke-linejoin="round"/>\n</svg>\n')
    cross = ('<svg xmlns="http://www.w3.org/2000/svg" width="60" height="60" viewBox="0 0 60 60">\n'
             '  <circle cx="30" cy="30" r="27" fill="#E8383D" stroke="#FFFFFF" stroke-width="4"/>\n'
             '  <path d="M19,19 L41,41 M41,19 L19,41" fill="none" stroke="#FFFFFF" stroke-width="7" '
             'stroke-linecap="round"/>\n</svg>\n')
    for name, text in (('tick', tick), ('cross', cross)):
        with open(os.path.join(OUT, name + '.svg'), 'w') as fh:
            fh.write(text)


def field(sc):
    sc.part('field', Track(0))
    sc.part('cannon', Track(0, x=0, y=132), pivot=[42, 14])


def ball(sc, colour, at, t=0, s=BALL):
    return sc.part(f'ball_{colour}', Track(t, x=at[0], y=at[1], s=s))


def pop(sc, tracks, t, stagger=0):
    """Each bubble swells and fades under a burst of sparks, one after the other by `stagger` frames."""
    for i, tr in enumerate(tracks):
        k = t + i * stagger
        st = tr.state()
        tr.hold(k)
        tr.to(k + 4, 'out', s=st['s'] * 1.3, a=0)
        tr.hide(k + 5)
        sc.part('pop', Track(k, x=st['x'], y=st['y'], s=0.25, a=1).to(k + 8, 'out', s=0.9, a=0).hide(k + 9))
    return t + (len(tracks) - 1) * stagger + 9


def burst(sc, name, at, t, s=0.76, step=2):
    """One of the game's frame-by-frame bursts, a frame every `step` frames."""
    for k in range(1, BURSTS[name] + 1):
        t0 = t + (k - 1) * step
        sc.part(f'{name}_{k:02d}', Track(t0, x=at[0], y=at[1], s=s).hide(t0 + step))
    return t + BURSTS[name] * step


def finger_tap(sc, at, t, come=8):
    """The finger comes to `at`, presses at t and lifts away."""
    tr = Track(t - come - 6, x=at[0] + 40, y=at[1] + 50, a=0)
    tr.to(t - come, 'out', a=1).to(t, 'io', x=at[0], y=at[1])
    tr.to(t + 3, 'out', s=0.88).to(t + 7, 'out', s=1).to(t + 14, 'io', x=at[0] + 30, y=at[1] + 40, a=0).hide(t + 15)
    sc.part('finger', tr, pivot=[22, 4])
    return t


class Gun:
    """The cannon's loaded bubble: aimed by the finger along dots, fired along a path, and loaded anew."""

    def __init__(self, sc, colour, t=0):
        self.sc = sc
        self.loaded = ball(sc, colour, CANNON, t)

    def aim(self, t0, t_fire, points):
        """The finger leads the dots out along the path from t0; they go at the shot."""
        total = path_length(points)
        tip = along(points, min(90, total * 0.5))
        fin = Track(t0 - 10, x=CANNON[0] + 56, y=CANNON[1] + 6, a=0)
        fin.to(t0 - 4, 'out', a=1).to(t0 + 10, 'io', x=tip[0] + 14, y=tip[1] + 6)
        fin.hold(t_fire - 4).to(t_fire + 1, 'out', a=0).hide(t_fire + 2)
        self.sc.part('finger', fin, pivot=[22, 4])
        d, k = 30, 0
        while d < total - 26:
            x, y = along(points, d)
            self.sc.part('dot', Track(t0 + k // 2, x=x, y=y, s=0.8, a=0.95).hide(t_fire))
            d += 22
            k += 1

    def fire(self, t, points, next_colour=None, turn=False):
        """Fires the loaded bubble along the points; gives its track and the frame it arrives."""
        shot = self.loaded
        arrive = fly(shot, t, points, turn=turn)
        self.loaded = None
        if next_colour is not None:
            self.load(next_colour, t + 3)
        return shot, arrive

    def load(self, colour, t):
        tr = Track(t, x=CANNON[0], y=CANNON[1], s=0.1)
        tr.to(t + 8, 'back', s=BALL)
        self.loaded = self.sc.part(f'ball_{colour}', tr)
        return tr

    def shoot(self, t_aim, points, next_colour=None, aim_frames=22):
        """Aims from t_aim and fires; gives the shot's track and the frame it arrives."""
        t_fire = t_aim + aim_frames
        self.aim(t_aim, t_fire, points)
        return self.fire(t_fire, points, next_colour)


def shake(tr, t, amount=3):
    """A small shudder, as of a bubble that a shot has just hit."""
    st = tr.state()
    tr.hold(t)
    for k, dx in enumerate((amount, -amount, amount * 0.6, -amount * 0.3, 0)):
        tr.to(t + 2 * (k + 1), 'io', x=st['x'] + dx)


def tint(i):
    return COLOURS[i]
