from lib import *

F = 'Bubbles'
INK = '#3B2414'
TEX = []


def w(name, text):
    TEX.append(name)
    write(F, name + '.svg', text)


def textures():
    defs = rg('bb', [(0, '#FFF6B0'), (0.45, '#FFD23A'), (1, '#EE9A18')], 0.36, 0.28, 0.8)
    defs += '    <clipPath id="bc"><ellipse cx="15" cy="15" rx="12.5" ry="11.5"/></clipPath>\n'
    b = '  <path d="M12.5,25 L15,29.5 L17.5,25Z" fill="#4A3020" stroke="#2E1A0C" stroke-width="0.8" stroke-linejoin="round"/>\n'
    b += '  <ellipse cx="15" cy="15" rx="12.5" ry="11.5" fill="url(#bb)"/>\n'
    b += ('  <g clip-path="url(#bc)">\n'
          '    <path d="M0,18.2 Q15,20.6 30,18.2 V21.4 Q15,23.8 0,21.4Z" fill="#4A3020"/>\n'
          '    <path d="M0,23.6 Q15,26 30,23.6 V31 H0Z" fill="#4A3020"/>\n  </g>\n')
    b += '  <ellipse cx="15" cy="15" rx="12.5" ry="11.5" fill="none" stroke="#8A5A12" stroke-width="1.3"/>\n'
    b += gloss(9.5, 8.2, 4.2, 2.4, -35, 0.85) + gloss(6.3, 13, 1.1, 0.8, 0, 0.7)
    w('bee_body', svg(30, 30, defs, b))
    defs = lg('bw', [(0, '#FFFFFF', 0.95), (1, '#CFE9FF', 0.75)], 0, 0, 0, 1)
    w('bee_wing', svg(12, 17, defs,
        '  <ellipse cx="6" cy="8.5" rx="5" ry="7.5" fill="url(#bw)" stroke="#6FA6D6" stroke-width="1"/>\n'
        '  <path d="M6,15.5 Q5.2,9 6.6,3.5" fill="none" stroke="#8FBDE4" stroke-width="0.7"/>\n'
        + gloss(4.4, 5.5, 1.5, 2.6, 10, 0.9)))
    w('bee_antennae', svg(22, 11, '',
        f'  <path d="M9,10.5 Q7.5,4 3.5,3 M13,10.5 Q14.5,4 18.5,3" fill="none" stroke="{INK}" stroke-width="1.2" stroke-linecap="round"/>\n'
        f'  <circle cx="3.2" cy="3" r="2.1" fill="#4A3020"/><circle cx="18.8" cy="3" r="2.1" fill="#4A3020"/>\n'
        '  <circle cx="2.6" cy="2.3" r="0.7" fill="#FFFFFF"/><circle cx="18.2" cy="2.3" r="0.7" fill="#FFFFFF"/>\n'))
    eye = lambda x: (f'  <ellipse cx="{x}" cy="4.5" rx="2.5" ry="3.3" fill="#22150C"/>\n'
                     f'  <circle cx="{x + 0.8}" cy="3.3" r="1.05" fill="#FFFFFF"/>\n')
    w('bee_eyes_open', svg(16, 9, '', eye(4) + eye(12)))
    w('bee_eyes_happy', svg(16, 6, '',
        f'  <path d="M1.8,4.6 Q4,0.8 6.2,4.6 M9.8,4.6 Q12,0.8 14.2,4.6" fill="none" stroke="{INK}" stroke-width="1.5" stroke-linecap="round"/>\n'))
    w('bee_brows', svg(18, 6, '',
        f'  <path d="M1.5,1.5 L7,4.2 M16.5,1.5 L11,4.2" stroke="{INK}" stroke-width="1.6" stroke-linecap="round"/>\n'))
    w('bee_cheeks', svg(22, 5, '',
        '  <ellipse cx="3" cy="2.5" rx="2.6" ry="1.6" fill="#FF7A8A" fill-opacity="0.6"/>\n'
        '  <ellipse cx="19" cy="2.5" rx="2.6" ry="1.6" fill="#FF7A8A" fill-opacity="0.6"/>\n'))
    w('bee_smile', svg(8, 5, '',
        f'  <path d="M1.2,1.2 Q4,5.2 6.8,1.2 Q4,2.5 1.2,1.2Z" fill="#7A2A1A" stroke="{INK}" stroke-width="0.8" stroke-linejoin="round"/>\n'))
    w('bee_flat', svg(8, 4, '',
        f'  <path d="M1.8,2.2 Q4,2.9 6.2,2" fill="none" stroke="{INK}" stroke-width="1.3" stroke-linecap="round"/>\n'))
    w('bee_frown', svg(8, 4, '',
        f'  <path d="M1.5,3 Q4,0.6 6.5,3" fill="none" stroke="{INK}" stroke-width="1.3" stroke-linecap="round"/>\n'))
    w('bee_aura', glow('ba', 42))
    w('bee_spark', svg(10, 10, '', star4(5, 5, 4.4, '#FFFFFF', '#F2B400', 0.9)))


YELLOW, WARM, ORANGE, RED = '#FFFFFF', '#FFE2B8', '#FFAE7A', '#FF7566'
STATES = {1: dict(c=YELLOW, s=0.92, brow=0, aura=0), 3: dict(c=WARM, s=0.97, brow=0.45, aura=0),
          4: dict(c=ORANGE, s=1.02, brow=1, aura=0.35), 5: dict(c=RED, s=1.07, brow=1, aura=0.75)}
AURA = {4: '#FF9A3C', 5: '#FF3A2A'}


def anim():
    a = Anim('Bubbles_Bumblebee', res=2)
    a.part('aura', 'bee_aura', (21, 21), y=1)
    a.part('wing_l', 'bee_wing', (6, 15.5), x=-4.5, y=-5, rot=-35)
    a.part('wing_r', 'bee_wing', (6, 15.5), x=4.5, y=-5, rot=35)
    a.part('antennae', 'bee_antennae', (11, 10.5), y=-8)
    a.part('body', 'bee_body', (15, 15), y=1)
    a.part('cheeks', 'bee_cheeks', (11, 2.5), y=1.2)
    a.part('eyes_open', 'bee_eyes_open', (8, 4.5), y=-3)
    a.part('eyes_happy', 'bee_eyes_happy', (8, 3), y=-3)
    a.part('brows', 'bee_brows', (9, 3), y=-7.3)
    a.part('smile', 'bee_smile', (4, 2), y=2.4)
    a.part('frown', 'bee_frown', (4, 2), y=2.8)
    a.part('flat', 'bee_flat', (4, 2), y=2.6)
    for i in range(6):
        a.part(f'spark_{i + 1}', 'bee_spark', (5, 5))

    def bee(t, g, color, brow=0.0, aura=0.0, aura_c='#FF3A2A', eyes='open', mouth='smile', flap=0.5, blink=1.0,
            extra=None):
        g = dict(px=0, py=1, **g)
        f = 1 - 0.5 * (0.5 + 0.5 * math.cos(math.pi * t / 2))
        out = {}
        if aura > 0.02:
            out['aura'] = a.pose('aura', g, alpha=aura, color=aura_c, sx=0.9 + 0.15 * aura, sy=0.9 + 0.15 * aura)
        out['wing_l'] = a.pose('wing_l', g, sy=f)
        out['wing_r'] = a.pose('wing_r', g, sy=f)
        for p in ('antennae', 'body', 'cheeks'):
            out[p] = a.pose(p, g, color=color if p == 'body' else None)
        out['eyes_' + eyes] = a.pose('eyes_' + eyes, g, sy=blink)
        if brow > 0.02:
            out['brows'] = a.pose('brows', g, dy=(1 - brow) * -2, alpha=brow)
        out[mouth] = a.pose(mouth, g)
        if extra:
            out.update(extra)
        return out

    def idle(n):
        st = STATES[n]
        L = 36
        def fn(t):
            dy = wave(t, L, 1.2 if n < 4 else 0.8, 1)
            shake = 0 if n < 4 else (0.5 if n == 4 else 0.9) * math.sin(t * 2.1)
            s = st['s']
            pulse = st['aura'] * (0.75 + 0.25 * math.sin(t / (L - 1) * 4 * math.pi))
            blink = 0.15 if n < 4 and t == 22 else 1
            return bee(t, dict(dx=shake, dy=dy, sx=s, sy=s, rot=shake * 2), st['c'], st['brow'], pulse,
                       AURA.get(n, '#FFFFFF'), 'open', {1: 'smile', 3: 'flat'}.get(n, 'frown'),
                       flap=0.5 if n < 4 else 0.5, blink=blink)
        return fn
    for n in (1, 3, 4, 5):
        a.seq(f'Bee_{n}_Idle', 36, idle(n), step=1)

    def trans(n0, n1):
        s0, s1 = STATES[n0], STATES[n1]
        def fn(t):
            u = t / 17
            k = curve(t, [(0, 0), (9, 0), (12, 1)])
            sq = curve(t, [(0, 1), (5, 0.85), (10, 1.18), (14, 0.96), (17, 1)])
            s = s0['s'] + (s1['s'] - s0['s']) * k
            shake = math.sin(t * 2.6) * (1.4 if t < 10 else 0.5)
            flash = curve(t, [(0, 0), (9, 0), (11, 1), (17, 0)])
            ex = {}
            for i in range(4):
                ang = math.radians(45 + 90 * i)
                uu = (t - 9) / 8
                if 0 <= uu <= 1:
                    r = 8 + 12 * ease_out(uu)
                    ex[f'spark_{i + 1}'] = a.pose(f'spark_{i + 1}', None, dx=r * math.cos(ang), dy=r * math.sin(ang) + 1,
                                                  sx=0.8 - 0.5 * uu, sy=0.8 - 0.5 * uu, rot=90 * uu, alpha=1 - uu ** 2)
            return bee(t, dict(dx=shake, sx=s * (2 - sq), sy=s * sq), mix(s0['c'], s1['c'], k),
                       s0['brow'] + (s1['brow'] - s0['brow']) * k + (0.4 if n0 == 3 and 3 < t < 9 else 0),
                       max(s0['aura'] + (s1['aura'] - s0['aura']) * k, flash * 0.9),
                       AURA[n1], 'open', 'flat' if k < 0.5 and n0 < 4 else 'frown', flap=0.5, extra=ex)
        return fn
    a.seq('Transformation_3-4', 18, trans(3, 4), step=1)
    a.seq('Transformation_4-5', 18, trans(4, 5), step=1)

    def magic(t):
        L = 30
        spin = curve(t, [(0, 0), (18, 360)], ease_io)
        k = curve(t, [(0, 0), (14, 1)])
        s = curve(t, [(0, 1.07), (8, 1.2), (18, 0.92), (24, 1), (29, 0.95)])
        ex = {}
        for i in range(6):
            ang = math.radians(i * 60 + 20)
            uu = (t - 6 - i) / 16
            if 0 <= uu <= 1:
                r = 6 + 22 * ease_out(uu)
                ex[f'spark_{i + 1}'] = a.pose(f'spark_{i + 1}', None, dx=r * math.cos(ang), dy=r * math.sin(ang) + 1,
                                              sx=1.1 - 0.6 * uu, sy=1.1 - 0.6 * uu, rot=180 * uu, alpha=1 - uu ** 3)
        aura = curve(t, [(0, 0.75), (8, 1), (22, 0.6), (29, 0)])
        return bee(t, dict(rot=spin, sx=s, sy=s), mix(RED, YELLOW, k), 1 - k, aura, mix('#FF3A2A', '#FFD24A', k),
                   'open' if t < 12 else 'happy', 'frown' if t < 12 else 'smile', flap=0.5, extra=ex)
    a.seq('Magic', 30, magic, step=1)

    def happy(t):
        L = 32
        hop = -abs(math.sin(t / (L - 1) * 2 * math.pi)) * 3
        sq = 1 + 0.05 * math.cos(t / (L - 1) * 4 * math.pi)
        return bee(t, dict(dy=hop, sx=0.95 * (2 - sq), sy=0.95 * sq, rot=wave(t, L, 6, 1)), YELLOW, 0, 0,
                   eyes='happy', mouth='smile', flap=0.5)
    a.seq('Bee_Happy_Idle', 32, happy, step=1)
    return a
