from lib import *

F = 'Bubbles'
INK = '#3A1660'


def textures():
    defs = rg('db', [(0, '#F6E2FF'), (0.45, '#BE86F2'), (1, '#7434C2')], 0.36, 0.25, 0.85)
    bell = ('M22,3 C31,3 35,12 35.5,21 C36,27 38,30 42,33 Q37,37.5 32,34.5 Q27,38.5 22,35 Q17,38.5 12,34.5 '
            'Q7,37.5 2,33 C6,30 8,27 8.5,21 C9,12 13,3 22,3Z')
    write(F, 'ding_bell.svg', svg(44, 39, defs,
        f'  <path d="{bell}" fill="url(#db)" stroke="#5A2296" stroke-width="2" stroke-linejoin="round"/>\n'
        '  <path d="M6,32.5 Q22,29 38,32.5" fill="none" stroke="#8E4ED6" stroke-opacity="0.55" stroke-width="1.5"/>\n'
        + gloss(15, 12, 3.2, 6.5, 18, 0.7) + gloss(13.2, 21.5, 1.3, 1.9, 10, 0.55)))
    defs = lg('dl', [(0, '#B4EE78'), (1, '#3E9E2E')], 0, 0, 0.3, 1)
    write(F, 'ding_leaf.svg', svg(24, 12, defs,
        '  <path d="M1.5,6 C7,-0.5 16,-0.5 22.5,6 C16,12.5 7,12.5 1.5,6Z" fill="url(#dl)" stroke="#2E7A22" stroke-width="1.5"/>\n'
        '  <path d="M3,6 Q12,5 20,6" fill="none" stroke="#2E7A22" stroke-opacity="0.55" stroke-width="1"/>\n'
        + gloss(9, 4, 3.5, 1.3, -5, 0.55)))
    write(F, 'ding_stem.svg', svg(20, 16, '',
        '  <path d="M8,15 C8,9 9,4 13.5,3 C16.5,2.4 18,5 16,6.6 C14.6,7.6 13,6.4 13.8,5" fill="none" stroke="#2E7A22" stroke-width="4.2" stroke-linecap="round"/>\n'
        '  <path d="M8,15 C8,9 9,4 13.5,3 C16.5,2.4 18,5 16,6.6 C14.6,7.6 13,6.4 13.8,5" fill="none" stroke="#6FCB48" stroke-width="2" stroke-linecap="round"/>\n'))
    defs = lg('ds', [(0, '#9BE062'), (1, '#3E9E2E')], 0, 0, 0, 1)
    write(F, 'ding_sepal.svg', svg(22, 10, defs,
        '  <path d="M2,3 Q6,2 8,1 Q11,4 14,1 Q16,2 20,3 Q17,6 14,8.5 Q11,6.5 8,8.5 Q5,6 2,3Z" fill="url(#ds)" stroke="#2E7A22" stroke-width="1.3" stroke-linejoin="round"/>\n'))
    eye = lambda x: (f'  <ellipse cx="{x}" cy="4.5" rx="2.4" ry="3.1" fill="{INK}"/>\n'
                     f'  <circle cx="{x + 0.8}" cy="3.3" r="1" fill="#FFFFFF"/>\n')
    write(F, 'ding_eyes.svg', svg(18, 9, '', eye(4.5) + eye(13.5)))
    write(F, 'ding_eyes_shut.svg', svg(18, 6, '',
        f'  <path d="M2,2.2 Q4.5,5.4 7,2.2 M11,2.2 Q13.5,5.4 16,2.2" fill="none" stroke="{INK}" stroke-width="1.5" stroke-linecap="round"/>\n'))
    write(F, 'ding_smile.svg', svg(10, 6, '',
        f'  <path d="M1.5,1.5 Q5,6 8.5,1.5 Q5,3 1.5,1.5Z" fill="#7A1E4A" stroke="{INK}" stroke-width="0.9" stroke-linejoin="round"/>\n'))
    write(F, 'ding_cheeks.svg', svg(28, 5, '',
        '  <ellipse cx="3" cy="2.5" rx="2.8" ry="1.7" fill="#FF7AB6" fill-opacity="0.6"/>\n'
        '  <ellipse cx="25" cy="2.5" rx="2.8" ry="1.7" fill="#FF7AB6" fill-opacity="0.6"/>\n'))
    defs = rg('dk', [(0, '#FFF6C0'), (0.5, '#FFD040'), (1, '#D88A10')], 0.38, 0.3, 0.8)
    write(F, 'ding_clapper.svg', svg(10, 10, defs,
        '  <circle cx="5" cy="5" r="3.8" fill="url(#dk)" stroke="#A8650A" stroke-width="1.2"/>\n'))
    write(F, 'ding_ring.svg', svg(12, 26, '',
        '  <path d="M3,3 Q10,13 3,23" fill="none" stroke="#FFFFFF" stroke-width="4.2" stroke-linecap="round"/>\n'
        '  <path d="M3,3 Q10,13 3,23" fill="none" stroke="#A45CEB" stroke-width="2" stroke-linecap="round"/>\n'))


def anim():
    a = Anim('Bubbles_Ding')
    TOP = -15
    a.part('ring_l', 'ding_ring', (3, 13), x=-27, y=4, sx=-1)
    a.part('ring_r', 'ding_ring', (3, 13), x=27, y=4)
    a.part('stem', 'ding_stem', (8, 15), y=TOP - 1)
    a.part('leaf_l', 'ding_leaf', (1.5, 6), x=-1, y=TOP - 3, rot=195)
    a.part('leaf_r', 'ding_leaf', (1.5, 6), x=1, y=TOP - 3, rot=-15)
    a.part('clapper', 'ding_clapper', (5, 1.5), y=TOP + 31)
    a.part('bell', 'ding_bell', (22, 4), y=TOP)
    a.part('sepal', 'ding_sepal', (11, 3), y=TOP - 0.5)
    a.part('cheeks', 'ding_cheeks', (14, 2.5), y=TOP + 21)
    a.part('eyes', 'ding_eyes', (9, 4.5), y=TOP + 16)
    a.part('eyes_shut', 'ding_eyes_shut', (9, 3), y=TOP + 16)
    a.part('smile', 'ding_smile', (5, 2.5), y=TOP + 22)
    for i in range(4):
        a.part(f'spark_{i + 1}', 'bee_spark', (5, 5))

    def ding(swing, lag=0.0, g=None, eyes='eyes', blink=1.0, color=None, leaves=None, extra=None):
        g = dict(px=0, py=TOP, **(g or {}))
        g['sx'] = g.get('sx', 1) * 1.15
        g['sy'] = g.get('sy', 1) * 1.15
        g['dy'] = g.get('dy', 0) + 1.5
        bell = dict(g, rot=g.get('rot', 0) + swing)
        out = {'stem': a.pose('stem', g)}
        out['leaf_l'] = a.pose('leaf_l', g, rot=wave(0, 2, 0))
        out['leaf_r'] = a.pose('leaf_r', g)
        if leaves is not None:
            out.update(leaves)
        # the clapper hangs from the bell's top and lags behind its swing
        b = a.base['clapper']
        ang = math.radians(swing + g.get('rot', 0) + lag)
        rr = b['y'] - TOP - 12
        cx, cy = a.pose('bell', bell)['x'], a.pose('bell', bell)['y']
        out['clapper'] = dict(a.pose('clapper', g), x=cx - (12 + rr) * g['sy'] * math.sin(ang),
                              y=cy + (12 + rr) * g['sy'] * math.cos(ang), rotation=-math.degrees(ang) * 0)
        for p in ('bell', 'sepal', 'cheeks', 'smile'):
            out[p] = a.pose(p, bell, color=color if p == 'bell' else None)
        out[eyes] = a.pose(eyes, bell, sy=blink)
        if extra:
            out.update(extra)
        return out

    def ring(side, u, big=1.0):
        if not 0 <= u <= 1:
            return None
        return a.pose(side, None, dx=(6 * big * u) * (1 if side == 'ring_r' else -1), sx=0.6 + 0.6 * u * big,
                      sy=0.6 + 0.6 * u * big, alpha=math.sin(math.pi * u))

    def idle(t):
        L = 40
        env = max(0, 1 - t / 34)
        sw = 8 * env * math.sin(t / 30 * 2 * math.pi * 1.5) if t < 34 else 0
        lag = -6 * env * math.sin((t - 3) / 30 * 2 * math.pi * 1.5) if t < 34 else 0
        ex = {'ring_l': ring('ring_l', (t - 4) / 14), 'ring_r': ring('ring_r', (t - 10) / 14)}
        return ding(sw, lag, blink=0.15 if t == 26 else 1, extra=ex)
    a.seq('Ding_Idle_1', 40, idle, step=1)

    def boon(t):
        env = max(0, 1 - t / 26)
        sw = 20 * env * math.sin(t / 22 * 2 * math.pi * 1.5)
        lag = -12 * env * math.sin((t - 2) / 22 * 2 * math.pi * 1.5)
        s = curve(t, [(0, 1), (3, 1.12), (8, 0.97), (14, 1)])
        ex = {}
        for side, d in (('ring_l', 1), ('ring_r', 4)):
            ex[side] = ring(side, (t - d) / 12, 1.6)
        for i in range(4):
            ang = math.radians(-135 + 90 * i)
            uu = (t - 2) / 16
            if 0 <= uu <= 1:
                r = 22 + 12 * ease_out(uu)
                ex[f'spark_{i + 1}'] = a.pose(f'spark_{i + 1}', None, dx=r * math.cos(ang), dy=2 + r * math.sin(ang),
                                              sx=1 - 0.5 * uu, sy=1 - 0.5 * uu, rot=120 * uu, alpha=1 - uu ** 2)
        return ding(sw, lag, g=dict(sx=s, sy=s), eyes='eyes_shut' if 1 <= t <= 12 else 'eyes', extra=ex)
    a.seq('Ding_boon', 28, boon, step=1)

    def leaf(t):
        L = 30
        u = t / (L - 1)
        droop = curve(t, [(0, 0), (14, 16), (20, 11), (29, 13)])
        fallen = {}
        for side, dirx, rot0 in (('leaf_l', -1, 195), ('leaf_r', 1, -15)):
            uu = max(0, (t - (0 if side == 'leaf_r' else 5)) / 24)
            fallen[side] = a.pose(side, None, dx=dirx * (8 * ease_out(uu) + 3 * math.sin(uu * 8)), dy=ease_in(uu) * 52,
                                  rot=dirx * 160 * uu, alpha=min(1, (1 - uu) * 3)) if uu < 1 else None
        dim = mix('#FFFFFF', '#C8B6D8', u)
        return ding(droop, droop * 0.3, g=dict(sy=1 - 0.04 * u), eyes='eyes_shut', color=dim, leaves=fallen)
    a.seq('Ding_leaf', 30, leaf, step=1)
    return a
