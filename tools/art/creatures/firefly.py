from lib import *

F = 'Firefly'
INK = '#1E1034'


def textures():
    write(F, 'glow_1.svg', glow('g1', 64, '#E6FF7A', 0.85))
    write(F, 'glow_3.svg', glow('g3', 72, '#FFD23C', 0.95))
    for n, sts, line in ((1, [(0, '#FBFFD0'), (0.45, '#CDF25A'), (1, '#7CC020')], '#5E9A12'),
                         (3, [(0, '#FFF8D2'), (0.45, '#FFD548'), (1, '#E8940E')], '#B06A08')):
        write(F, f'lantern_{n}.svg', svg(24, 24, rg('l', sts, 0.4, 0.35, 0.75),
            f'  <circle cx="12" cy="12" r="10.5" fill="url(#l)" stroke="{line}" stroke-width="1.8"/>\n'
            f'  <path d="M5,8.5 Q12,12 19.5,9 M4,14.5 Q12,18.5 20,15" fill="none" stroke="{line}" stroke-opacity="0.45" stroke-width="1.3"/>\n'
            + gloss(8.5, 7, 3.2, 1.8, -30, 0.85)))
    for n, sts, line in ((1, [(0, '#9C82C8'), (0.45, '#553A82'), (1, '#2A1A48')], '#1E1034'),
                         (3, [(0, '#FFE7A8'), (0.45, '#E29A36'), (1, '#9A5410')], '#6A3808')):
        write(F, f'body_{n}.svg', svg(26, 26, rg('b', sts, 0.36, 0.3, 0.8),
            f'  <circle cx="13" cy="13" r="11" fill="url(#b)" stroke="{line}" stroke-width="1.8"/>\n'
            + gloss(9, 7.5, 3.6, 2, -30, 0.55)))
    eye = lambda x: (f'  <ellipse cx="{x}" cy="4.5" rx="2.4" ry="3.1" fill="#FFFFFF"/>\n'
                     f'  <ellipse cx="{x + 0.5}" cy="4.8" rx="1.5" ry="2.1" fill="{INK}"/>\n'
                     f'  <circle cx="{x + 1}" cy="3.9" r="0.7" fill="#FFFFFF"/>\n')
    write(F, 'eyes.svg', svg(14, 9, '', eye(3.5) + eye(10)))
    write(F, 'smile.svg', svg(8, 5, '',
        '  <path d="M1.3,1.3 Q4,5 6.7,1.3 Q4,2.6 1.3,1.3Z" fill="#FF8FB0" stroke="#FFFFFF" stroke-opacity="0.7" stroke-width="0.6"/>\n'))
    defs = lg('w', [(0, '#FFFFFF', 0.9), (1, '#D8F0FF', 0.55)], 0, 0, 0, 1)
    write(F, 'wing.svg', svg(12, 19, defs,
        '  <ellipse cx="6" cy="9" rx="4.8" ry="8" fill="url(#w)" stroke="#9CCBEA" stroke-width="1"/>\n'
        + gloss(4.5, 6, 1.4, 3, 10, 0.8)))
    write(F, 'antennae.svg', svg(16, 12, '',
        f'  <path d="M5,11 Q4,5 1.8,3.2 M9,11 Q11,4.5 14,3.4" fill="none" stroke="{INK}" stroke-width="1.2" stroke-linecap="round"/>\n'
        '  <circle cx="1.8" cy="3" r="1.5" fill="#F2FF9A"/><circle cx="14" cy="3.2" r="1.5" fill="#F2FF9A"/>\n'))
    write(F, 'spark.svg', svg(12, 12, '', star4(6, 6, 5.2, '#FFFFFF', '#FFC21A', 0.9)))
    write(F, 'ring.svg', svg(64, 64, '',
        '  <circle cx="32" cy="32" r="28" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-opacity="0.9"/>\n'
        '  <circle cx="32" cy="32" r="28" fill="none" stroke="#FFF3A0" stroke-width="2.4"/>\n'))


def anim():
    a = Anim('Firefly')
    a.part('glow_1', 'glow_1', (32, 32), x=-4, y=3)
    a.part('glow_3', 'glow_3', (36, 36), x=-4, y=3)
    a.part('wing_back', 'wing', (6, 17.5), x=1, y=-10, rot=-28)
    a.part('antennae', 'antennae', (7, 11), x=7, y=-12)
    a.part('lantern_1', 'lantern_1', (12, 12), x=-6, y=5)
    a.part('lantern_3', 'lantern_3', (12, 12), x=-6, y=5)
    a.part('body_1', 'body_1', (13, 13), x=4, y=-3)
    a.part('body_3', 'body_3', (13, 13), x=4, y=-3)
    a.part('eyes', 'eyes', (7, 4.5), x=7.5, y=-4)
    a.part('smile', 'smile', (4, 2), x=8, y=1)
    a.part('wing_front', 'wing', (6, 17.5), x=3, y=-10, rot=18)
    a.part('ring', 'ring', (32, 32), x=-2, y=1)
    for i in range(6):
        a.part(f'spark_{i + 1}', 'spark', (6, 6))

    def fly(t, kind, g=None, mixk=None, glow=1.0, blink=1.0, extra=None):
        """kind 1 or 3; mixk from 0 (plain) to 1 (golden) for the change between them."""
        g = dict(px=0, py=0, **(g or {}))
        k = (0 if kind == 1 else 1) if mixk is None else mixk
        f = 1 - 0.55 * (0.5 + 0.5 * math.cos(math.pi * t / 2))
        pulse = 0.8 + 0.2 * math.sin(t / 24 * 4 * math.pi)
        out = {}
        if k < 0.99:
            out['glow_1'] = a.pose('glow_1', g, alpha=glow * pulse * 0.85 * (1 - k), sx=0.9 + 0.1 * pulse, sy=0.9 + 0.1 * pulse)
            out['lantern_1'] = a.pose('lantern_1', g)
            out['body_1'] = a.pose('body_1', g)
        if k > 0.01:
            out['glow_3'] = a.pose('glow_3', g, alpha=glow * pulse * k, sx=0.95 + 0.15 * pulse, sy=0.95 + 0.15 * pulse)
            out['lantern_3'] = a.pose('lantern_3', g, alpha=k)
            out['body_3'] = a.pose('body_3', g, alpha=k)
        out['wing_back'] = a.pose('wing_back', g, sy=f)
        out['wing_front'] = a.pose('wing_front', g, sy=f)
        out['antennae'] = a.pose('antennae', g)
        out['eyes'] = a.pose('eyes', g, sy=blink)
        out['smile'] = a.pose('smile', g)
        if extra:
            out.update(extra)
        return out

    def orbit(t, L, n=3, r=19, s=0.7):
        ex = {}
        for i in range(n):
            u = (t / L + i / n) % 1
            ang = 2 * math.pi * u
            tw = 0.5 + 0.5 * math.sin(2 * math.pi * (2 * t / L + i / n))
            ex[f'spark_{i + 1}'] = a.pose(f'spark_{i + 1}', None, dx=-2 + r * math.cos(ang), dy=1 + r * 0.75 * math.sin(ang),
                                          sx=s * (0.5 + 0.5 * tw), sy=s * (0.5 + 0.5 * tw), rot=90 * u, alpha=0.4 + 0.6 * tw)
        return ex

    def fly1(t):
        return fly(t, 1, dict(dy=wave(t, 24, 1.5, 1)), blink=0.15 if t == 14 else 1)
    a.seq('Fly_1', 24, fly1, step=1)

    def fly3(t):
        return fly(t, 3, dict(dy=wave(t, 24, 1.5, 1)), glow=1.0, extra=orbit(t, 24))
    a.seq('Fly_3', 24, fly3, step=1)

    def boom(kind, L):
        def fn(t):
            big = 1 if kind == 1 else 1.35
            s = curve(t, [(0, 1), (3, 1.25), (6, 0.0)], ease_in)
            ex = {}
            u = t / (L - 1)
            ex['ring'] = a.pose('ring', None, sx=big * (0.3 + 0.9 * ease_out(u)), sy=big * (0.3 + 0.9 * ease_out(u)),
                                alpha=1 - u, color='#FFFFFF' if kind == 3 else '#E6FFB0')
            for i in range(6):
                ang = math.radians(i * 60 + 30)
                uu = (t - 2) / (L - 3)
                if 0 <= uu <= 1:
                    r = 6 + 22 * big * ease_out(uu)
                    ex[f'spark_{i + 1}'] = a.pose(f'spark_{i + 1}', None, dx=-2 + r * math.cos(ang), dy=1 + r * math.sin(ang),
                                                  sx=big * (1 - 0.6 * uu), sy=big * (1 - 0.6 * uu), rot=180 * uu,
                                                  alpha=1 - uu ** 2, color=None if kind == 3 else '#EFFF9A')
            if t < 6:
                out = fly(t, kind, dict(sx=s, sy=s), glow=1.0, extra=ex)
            else:
                out = ex
            gl = 'glow_1' if kind == 1 else 'glow_3'
            gs = big * curve(t, [(0, 1), (4, 1.3), (L - 1, 1.5)])
            out[gl] = a.pose(gl, None, sx=gs, sy=gs, alpha=curve(t, [(0, 0.9), (4, 1), (L - 1, 0)]))
            return out
        return fn
    a.seq('Boom_1', 20, boom(1, 20), step=1)
    a.seq('Boom_3', 24, boom(3, 24), step=1)

    def transform(t):
        L = 28
        k = curve(t, [(0, 0), (10, 0), (16, 1)])
        spin = curve(t, [(0, 0), (6, 0), (18, 360)], ease_io)
        s = curve(t, [(0, 1), (8, 0.8), (14, 1.25), (20, 0.95), (27, 1)])
        ex = {}
        flash = curve(t, [(0, 0), (11, 0), (13, 1), (22, 0)])
        if flash > 0.01:
            ex['ring'] = a.pose('ring', None, sx=0.4 + 0.8 * (1 - flash), sy=0.4 + 0.8 * (1 - flash), alpha=flash)
        if t > 12:
            ex.update(orbit(t, 28, 3, 19 * min(1, (t - 12) / 8)))
        return fly(t, 3, dict(sx=s, sy=s, rot=spin), mixk=k, glow=1 + 0.5 * flash, extra=ex)
    a.seq('Transform_1_3', 28, transform, step=1)
    return a
