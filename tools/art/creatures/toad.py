from lib import *

F = 'froggy_tmp'
LINE = '#6F7C88'
PALE = [(0, '#FFFFFF'), (0.5, '#EEF1F4'), (1, '#B9C2CB')]


def textures():
    defs = rg('tb', PALE, 0.36, 0.25, 0.85) + lg('tw', [(0, '#FFFFFF'), (1, '#E8ECF0')], 0, 0, 0, 1)
    write(F, 'body.svg', svg(48, 40, defs,
        f'  <circle cx="13" cy="10" r="8.5" fill="url(#tb)" stroke="{LINE}" stroke-width="2"/>\n'
        f'  <circle cx="35" cy="10" r="8.5" fill="url(#tb)" stroke="{LINE}" stroke-width="2"/>\n'
        f'  <ellipse cx="24" cy="24" rx="21.5" ry="14.5" fill="url(#tb)" stroke="{LINE}" stroke-width="2"/>\n'
        '  <circle cx="13" cy="10" r="7.5" fill="url(#tb)"/><circle cx="35" cy="10" r="7.5" fill="url(#tb)"/>\n'
        '  <ellipse cx="24" cy="30" rx="12" ry="6.5" fill="url(#tw)" fill-opacity="0.9"/>\n'
        '  <circle cx="9" cy="24" r="1.4" fill="#AEB8C2" fill-opacity="0.6"/><circle cx="39" cy="22" r="1.7" fill="#AEB8C2" fill-opacity="0.6"/>\n'
        '  <circle cx="36" cy="27" r="1" fill="#AEB8C2" fill-opacity="0.6"/>\n'
        + gloss(14, 16.5, 5.5, 2.2, -15, 0.7)))
    eye = rg('te', [(0, '#FFFFFF'), (1, '#DDE3EA')], 0.4, 0.3, 0.8) + rg('ti', [(0, '#FFE27A'), (1, '#E0A014')], 0.5, 0.5, 0.5)
    write(F, 'eye.svg', svg(13, 13, eye,
        '  <circle cx="6.5" cy="6.5" r="5.6" fill="url(#te)" stroke="#4A5560" stroke-width="1.2"/>\n'
        '  <circle cx="7" cy="7" r="3.3" fill="url(#ti)"/>\n'
        '  <ellipse cx="7" cy="7" rx="1.5" ry="2.3" fill="#1C222A"/>\n'
        '  <circle cx="8.2" cy="5.4" r="1.1" fill="#FFFFFF"/>\n'))
    write(F, 'mouth.svg', svg(24, 7, '',
        f'  <path d="M2,2 Q12,8 22,2" fill="none" stroke="{LINE}" stroke-width="1.8" stroke-linecap="round"/>\n'))
    write(F, 'mouth_open.svg', svg(20, 10, '',
        f'  <path d="M2,2 Q10,4 18,2 Q10,12 2,2Z" fill="#5A3A48" stroke="{LINE}" stroke-width="1.4" stroke-linejoin="round"/>\n'
        '  <ellipse cx="10" cy="6.2" rx="3.6" ry="1.6" fill="#FFB0C4"/>\n'))
    write(F, 'cheeks.svg', svg(34, 5, '',
        '  <ellipse cx="3" cy="2.5" rx="2.8" ry="1.6" fill="#FFC4D2" fill-opacity="0.8"/>\n'
        '  <ellipse cx="31" cy="2.5" rx="2.8" ry="1.6" fill="#FFC4D2" fill-opacity="0.8"/>\n'))
    write(F, 'throat.svg', svg(18, 14, rg('tt', [(0, '#FFFFFF'), (1, '#E2D8DC')], 0.4, 0.3, 0.8),
        f'  <ellipse cx="9" cy="7" rx="7.8" ry="6" fill="url(#tt)" stroke="{LINE}" stroke-width="1.4"/>\n'
        + gloss(6.5, 4.5, 2.4, 1.2, -20, 0.8)))
    defs = rg('tl', PALE, 0.4, 0.3, 0.8)
    write(F, 'leg.svg', svg(16, 20, defs,
        f'  <path d="M8,2 C13,3 14.5,9 13,13 C12,15.5 14.5,16.5 14.5,18 C11,19.5 5,19.5 2,18 C1.8,16 4,15.5 3.6,13 C2.5,8 3.5,2.5 8,2Z" fill="url(#tl)" stroke="{LINE}" stroke-width="1.6" stroke-linejoin="round"/>\n'))
    write(F, 'hand.svg', svg(12, 8, defs,
        f'  <path d="M1.5,6.5 Q1,2 6,1.5 Q11,2 10.5,6.5 Q8,5 6,6.5 Q4,5 1.5,6.5Z" fill="url(#tl)" stroke="{LINE}" stroke-width="1.3" stroke-linejoin="round"/>\n'))
    write(F, 'tongue.svg', svg(8, 24, lg('tg', [(0, '#FFB0C4'), (1, '#F0799A')], 0, 0, 1, 0),
        '  <path d="M2.5,23 V6 A1.5,1.5 0 0 1 5.5,6 V23Z" fill="url(#tg)" stroke="#C85A78" stroke-width="1"/>\n'
        '  <circle cx="4" cy="4" r="3.4" fill="url(#tg)" stroke="#C85A78" stroke-width="1"/>\n'))
    write(F, 'speed.svg', svg(30, 18, lg('sp', [(0, '#FFFFFF', 0.9), (1, '#FFFFFF', 0)], 0, 0, 0, 1),
        '  <path d="M6,1 V14 M15,1 V17 M24,1 V14" stroke="url(#sp)" stroke-width="2.6" stroke-linecap="round"/>\n'))


def anim():
    a = Anim('froggy_tmp')
    a.part('speed', 'speed', (15, 0), y=20)
    a.part('leg_l', 'leg', (8, 3), x=-14, y=7, rot=25)
    a.part('leg_r', 'leg', (8, 3), x=14, y=7, rot=-25, sx=-1)
    a.part('body', 'body', (24, 24), y=2)
    a.part('throat', 'throat', (9, 3), y=7.5)
    a.part('tongue', 'tongue', (4, 23), y=7, rot=180)
    a.part('hand_l', 'hand', (6, 4), x=-9, y=16)
    a.part('hand_r', 'hand', (6, 4), x=9, y=16, sx=-1)
    a.part('cheeks', 'cheeks', (17, 2.5), y=5.5)
    a.part('mouth', 'mouth', (12, 2), y=5.5)
    a.part('mouth_open', 'mouth_open', (10, 2), y=5.5)
    a.part('22', 'eye', (6.5, 6.5), x=-11, y=-14)
    a.part('23', 'eye', (6.5, 6.5), x=11, y=-14)

    def toad(g, blink=1.0, look=0.0, legs=0.0, legs_y=0.0, hands=0.0, throat=0.0, mouth='mouth', tongue=0.0,
             extra=None):
        g = dict(px=0, py=18, **g)
        g['sx'] = g.get('sx', 1) * 1.1
        g['sy'] = g.get('sy', 1) * 1.1
        out = {}
        out['leg_l'] = a.pose('leg_l', g, rot=legs, dy=legs_y, sy=1 + legs_y / 12)
        out['leg_r'] = a.pose('leg_r', g, rot=-legs, dy=legs_y, sy=1 + legs_y / 12)
        out['body'] = a.pose('body', g)
        if throat > 0.02:
            out['throat'] = a.pose('throat', g, sx=0.5 + 0.7 * throat, sy=0.4 + 0.8 * throat)
        if tongue > 0.02:
            out['tongue'] = a.pose('tongue', g, sy=tongue * 0.6)
        out['hand_l'] = a.pose('hand_l', g, dy=-hands, rot=-hands * 3)
        out['hand_r'] = a.pose('hand_r', g, dy=-hands, rot=hands * 3)
        out['cheeks'] = a.pose('cheeks', g)
        out[mouth] = a.pose(mouth, g)
        out['22'] = a.pose('22', g, dx=look, sy=blink)
        out['23'] = a.pose('23', g, dx=look, sy=blink)
        if extra:
            out.update(extra)
        return out

    def fly(t):
        k = curve(t, [(0, 0), (5, 1), (19, 1), (23, 0.2)])
        sp = a.pose('speed', dict(px=0, py=18, sx=1.1, sy=1.1), dy=6 * k, sy=0.6 + 0.5 * k + 0.15 * math.sin(t * 2), alpha=k)
        return toad(dict(sy=1 + 0.07 * k, sx=1 - 0.04 * k), legs=-18 * k, legs_y=7 * k, hands=5 * k,
                    extra={'speed': sp})
    a.seq('Fly', 24, fly, step=1)

    def croak(t, L):
        u = t / (L - 1)
        return max(0, math.sin(u * 2 * math.pi * 2)) if L < 30 else max(0, math.sin(min(1, u * 1.5) * math.pi))

    def action(t):
        L = 24
        th = max(0, math.sin(t / (L - 1) * 2 * math.pi * 2))
        hop = -abs(math.sin(t / (L - 1) * 2 * math.pi)) * 3
        return toad(dict(dy=hop, sy=1 - 0.04 * th, sx=1 + 0.04 * th), throat=th, mouth='mouth', hands=1.5 * th,
                    blink=1 - 0.6 * th)
    a.seq('action_loop', 24, action, step=1)

    def idle(t):
        L = 40
        blink = 0.1 if t in (18, 19) else (0.5 if t in (17, 20) else 1)
        s = 1 + wave(t, L, 0.02, 1, 0.25) - 0.02
        return toad(dict(sy=s, sx=2 - s), blink=blink)
    a.seq('idle', 40, idle, step=1)

    def idle2(t):
        L = 40
        th = max(0, math.sin(min(1, t / 30) * math.pi * 2)) if t < 30 else 0
        return toad(dict(sy=1 - 0.03 * th, sx=1 + 0.03 * th), throat=th, blink=1 - 0.5 * th)
    a.seq('idle_2', 40, idle2, step=1)

    def idle3(t):
        look = curve(t, [(0, 0), (6, -2), (16, -2), (22, 2), (32, 2), (38, 0)])
        return toad(dict(rot=look * 1.5), look=look, blink=0.15 if t == 19 else 1)
    a.seq('idle_3', 44, idle3, step=1)

    def idle4(t):
        hop = curve(t, [(0, 0), (4, 0), (12, -9), (20, 0), (24, 0)])
        sq = curve(t, [(0, 1), (4, 0.88), (8, 1.1), (16, 1.02), (20, 0.9), (26, 1)])
        legs = curve(t, [(0, 0), (4, 0), (8, 1), (16, 0.4), (20, 0)])
        return toad(dict(dy=hop, sy=sq, sx=2 - sq), legs=-14 * legs, legs_y=5 * legs, hands=3 * legs)
    a.seq('idle_4', 30, idle4, step=1)

    def idle5(t):
        tg = curve(t, [(0, 0), (8, 0), (12, 1.15), (15, 1.15), (19, 0), (30, 0)])
        return toad(dict(sy=curve(t, [(0, 1), (18, 1), (21, 0.95), (26, 1)])), mouth='mouth_open' if 7 < t < 21 else 'mouth',
                    tongue=tg, blink=0.2 if 20 < t < 24 else 1)
    a.seq('idle_5', 32, idle5, step=1)
    return a
