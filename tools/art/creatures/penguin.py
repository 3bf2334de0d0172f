from lib import *

F = 'penguin'
INK = '#141B38'


def textures():
    defs = rg('pb', [(0, '#7C98D6'), (0.4, '#3A5298'), (1, '#18214A')], 0.34, 0.22, 0.85)
    defs += lg('pw', [(0, '#FFFFFF'), (1, '#D3DEEE')], 0, 0, 0.3, 1)
    write(F, 'body.svg', svg(40, 45, defs,
        '  <ellipse cx="20" cy="23.5" rx="17" ry="19.5" fill="url(#pb)" stroke="#101838" stroke-width="2"/>\n'
        '  <path d="M20,14 C17,9.5 8,10 8.5,18 C9,23 8,27 9.5,32 C12,41 28,41 30.5,32 C32,27 31,23 31.5,18 C32,10 23,9.5 20,14Z" fill="url(#pw)"/>\n'
        + gloss(12, 9, 5.5, 2.8, -35, 0.55) + gloss(14, 26, 1.8, 4, 10, 0.6)))
    eye = lambda x: (f'  <ellipse cx="{x}" cy="4.6" rx="2.6" ry="3.4" fill="{INK}"/>\n'
                     f'  <circle cx="{x + 0.9}" cy="3.4" r="1.1" fill="#FFFFFF"/>\n')
    write(F, 'eyes.svg', svg(20, 9, '', eye(5.5) + eye(14.5)))
    write(F, 'eyes_shut.svg', svg(20, 6, '',
        f'  <path d="M3,2.4 Q5.5,5.4 8,2.4 M12,2.4 Q14.5,5.4 17,2.4" fill="none" stroke="{INK}" stroke-width="1.6" stroke-linecap="round"/>\n'))
    write(F, 'eyes_happy.svg', svg(20, 6, '',
        f'  <path d="M3,4.6 Q5.5,1 8,4.6 M12,4.6 Q14.5,1 17,4.6" fill="none" stroke="{INK}" stroke-width="1.6" stroke-linecap="round"/>\n'))
    defs = lg('pk', [(0, '#FFD46A'), (1, '#F0861A')], 0, 0, 0, 1)
    write(F, 'beak.svg', svg(11, 8, defs,
        '  <path d="M1.2,1.8 Q5.5,0 9.8,1.8 Q5.5,8 1.2,1.8Z" fill="url(#pk)" stroke="#B0560A" stroke-width="1.1" stroke-linejoin="round"/>\n'
        + gloss(4, 2, 1.6, 0.7, 0, 0.7)))
    write(F, 'cheeks.svg', svg(22, 5, '',
        '  <ellipse cx="3" cy="2.5" rx="2.6" ry="1.6" fill="#FF8FA8" fill-opacity="0.7"/>\n'
        '  <ellipse cx="19" cy="2.5" rx="2.6" ry="1.6" fill="#FF8FA8" fill-opacity="0.7"/>\n'))
    defs = lg('pf', [(0, '#4A64AA'), (1, '#1A244E')], 0, 0, 1, 1)
    write(F, 'flipper.svg', svg(11, 21, defs,
        '  <path d="M5,2 C9,3 9.8,9 9,14 C8.3,18 6,19.8 4,19 C2,18 1.5,13 2,9 C2.4,5 2.8,2 5,2Z" fill="url(#pf)" stroke="#101838" stroke-width="1.6"/>\n'
        + gloss(5.5, 6, 1.2, 2.6, 0, 0.4)))
    defs = lg('pt', [(0, '#FFC04A'), (1, '#EE7E14')], 0, 0, 0, 1)
    foot = lambda x: f'  <path d="M{x - 5.5},5 Q{x - 5},1.2 {x},1.2 Q{x + 5},1.2 {x + 5.5},5 Q{x + 3},6.8 {x},5.6 Q{x - 3},6.8 {x - 5.5},5Z" fill="url(#pt)" stroke="#B0560A" stroke-width="1.1" stroke-linejoin="round"/>\n'
    write(F, 'feet.svg', svg(28, 8, defs, foot(7.5) + foot(20.5)))
    defs = lg('sc', [(0, '#FF8A72'), (0.5, '#F04A3A'), (1, '#C02A20')], 0, 0, 0, 1)
    write(F, 'scarf.svg', svg(38, 19, defs,
        '  <path d="M9,9 L6.5,17.5 Q9.5,18.6 12.5,17.6 L14,10Z" fill="url(#sc)" stroke="#8E1A12" stroke-width="1.4" stroke-linejoin="round"/>\n'
        '  <path d="M2,3.5 Q19,10 36,3.5 L36,8.5 Q19,15 2,8.5Z" fill="url(#sc)" stroke="#8E1A12" stroke-width="1.6" stroke-linejoin="round"/>\n'
        '  <path d="M6,5.8 Q19,11 32,5.8" fill="none" stroke="#FFFFFF" stroke-opacity="0.45" stroke-width="1.3" stroke-linecap="round"/>\n'
        '  <path d="M8.5,12.5 L7.8,16 M11,12.8 L10.6,16.6" stroke="#FFFFFF" stroke-opacity="0.35" stroke-width="0.9" stroke-linecap="round"/>\n'))
    write(F, 'speed.svg', svg(26, 18, lg('sp', [(0, '#FFFFFF', 0.9), (1, '#FFFFFF', 0)], 0, 0, 0, 1),
        '  <path d="M5,1 V15 M13,1 V17 M21,1 V15" stroke="url(#sp)" stroke-width="2.6" stroke-linecap="round"/>\n'))
    write(F, 'shine.svg', svg(12, 12, '', star4(6, 6, 5.2, '#FFFFFF', '#7FC8F0', 0.9)))


def anim():
    a = Anim('penguin')
    a.part('speed', 'speed', (13, 0), y=24)
    a.part('feet', 'feet', (14, 3), y=20)
    a.part('flipper_l', 'flipper', (5, 3), x=-14.5, y=-4, rot=25)
    a.part('flipper_r', 'flipper', (5, 3), x=14.5, y=-4, rot=-25, sx=-1)
    a.part('body', 'body', (20, 43), y=21)
    a.part('scarf', 'scarf', (19, 6), y=4.6, sx=0.93, sy=0.9)
    a.part('cheeks', 'cheeks', (11, 2.5), y=1)
    a.part('eyes', 'eyes', (10, 4.6), y=-5)
    a.part('eyes_shut', 'eyes_shut', (10, 3), y=-5)
    a.part('eyes_happy', 'eyes_happy', (10, 3), y=-5)
    a.part('beak', 'beak', (5.5, 2), y=-0.5)
    for i in range(4):
        a.part(f'shine_{i + 1}', 'shine', (6, 6))

    def peng(g, eyes='eyes', blink=1.0, flap=0.0, flap_r=None, look=0.0, feet=True, extra=None):
        g = dict(px=0, py=21, **g)
        g['sx'] = g.get('sx', 1) * 1.25
        g['sy'] = g.get('sy', 1) * 1.25
        g['dy'] = g.get('dy', 0) - 2
        out = {}
        if feet:
            out['feet'] = a.pose('feet', g)
        out['flipper_l'] = a.pose('flipper_l', g, rot=flap)
        out['flipper_r'] = a.pose('flipper_r', g, rot=-(flap if flap_r is None else flap_r))
        out['body'] = a.pose('body', g)
        out['scarf'] = a.pose('scarf', g)
        out['cheeks'] = a.pose('cheeks', g, dx=look * 0.6)
        out[eyes] = a.pose(eyes, g, dx=look, sy=blink)
        out['beak'] = a.pose('beak', g, dx=look * 0.8)
        if extra:
            out.update(extra)
        return out

    def fly(t):
        # a dive upwards: flippers swept back, body stretched, streaks behind
        L = 24
        k = curve(t, [(0, 0), (5, 1), (19, 1), (23, 0.2)])
        sy = 1 + 0.1 * k + 0.015 * math.sin(t * 1.3)
        sp = a.pose('speed', dict(px=0, py=21, sy=sy * 1.25, sx=1.25, dy=-2), sy=0.6 + 0.5 * k + 0.15 * math.sin(t * 2), alpha=k)
        return peng(dict(sx=1 - 0.06 * k, sy=sy), 'eyes', flap=-k * 40 + 6 * math.sin(t * 1.1), feet=True,
                    extra={'speed': sp})
    a.seq('Fly', 24, fly, step=1)

    def action(t):
        # the hit: a happy spinning slide, flippers out
        L = 24
        rot = wave(t, L, 14, 1)
        hop = -abs(math.sin(t / (L - 1) * 2 * math.pi)) * 3
        ex = {}
        for i in range(4):
            u = ((t / (L - 1)) + i / 4) % 1
            ang = math.radians(i * 90 + 45 + u * 60)
            r = 18 + 10 * u
            ex[f'shine_{i + 1}'] = a.pose(f'shine_{i + 1}', None, dx=r * math.cos(ang), dy=r * math.sin(ang) - 2,
                                          sx=0.9 * math.sin(math.pi * u), sy=0.9 * math.sin(math.pi * u), alpha=math.sin(math.pi * u))
        return peng(dict(rot=rot, dy=hop), 'eyes_happy', flap=35 + 25 * math.sin(t / (L - 1) * 4 * math.pi), extra=ex)
    a.seq('action_loop', 24, action, step=1)

    def idle(t):
        L = 40
        blink = 0.12 if t in (24, 25) else (0.5 if t in (23, 26) else 1)
        s = 1 + wave(t, L, 0.02, 1, 0.25) - 0.02
        return peng(dict(sy=s, sx=2 - s, rot=wave(t, L, 2, 1)), blink=blink, flap=wave(t, L, 4, 1))
    a.seq('idle', 40, idle, step=1)

    def idle2(t):
        L = 36
        k = curve(t, [(0, 0), (6, 1), (28, 1), (35, 0)])
        flap = k * (25 + 25 * math.sin(t / (L - 1) * 6 * math.pi))
        hop = -k * abs(math.sin(t / (L - 1) * 3 * math.pi)) * 2.5
        return peng(dict(dy=hop), 'eyes_happy' if 5 < t < 30 else 'eyes', flap=flap, flap_r=flap)
    a.seq('idle2', 36, idle2, step=1)

    def idle3(t):
        L = 44
        look = curve(t, [(0, 0), (6, -2.4), (16, -2.4), (22, 2.4), (32, 2.4), (38, 0)])
        rot = look * 1.6
        return peng(dict(rot=rot), blink=0.15 if t == 19 else 1, look=look, flap=4 * look, flap_r=-4 * look)
    a.seq('idle3', 44, idle3, step=1)
    return a
