from lib import *

F = 'crab'
INK = '#3A0E06'
RED = [(0, '#FFB089'), (0.45, '#F4623A'), (1, '#B52B16')]


def textures():
    defs = rg('cb', RED, 0.36, 0.3, 0.8)
    write(F, 'body.svg', svg(42, 34, defs,
        '  <path d="M15,12 Q14.2,7 14,4 M27,12 Q27.8,7 28,4" fill="none" stroke="#8A1E0E" stroke-width="3.6" stroke-linecap="round"/>\n'
        '  <path d="M15,12 Q14.2,7 14,4 M27,12 Q27.8,7 28,4" fill="none" stroke="#F4623A" stroke-width="1.6" stroke-linecap="round"/>\n'
        '  <ellipse cx="21" cy="21" rx="19" ry="11.5" fill="url(#cb)" stroke="#8A1E0E" stroke-width="2"/>\n'
        '  <path d="M7,26 Q21,31 35,26" fill="none" stroke="#C23A1E" stroke-opacity="0.5" stroke-width="1.4" stroke-linecap="round"/>\n'
        '  <circle cx="31" cy="17" r="1.3" fill="#FFD2B8" fill-opacity="0.6"/><circle cx="34" cy="21" r="0.9" fill="#FFD2B8" fill-opacity="0.6"/>\n'
        + gloss(13, 14.5, 6, 2.6, -20, 0.6)))
    write(F, 'eye.svg', svg(10, 11, rg('ce', [(0, '#FFFFFF'), (1, '#DCE4F0')], 0.4, 0.3, 0.8),
        f'  <ellipse cx="5" cy="5.5" rx="4" ry="4.5" fill="url(#ce)" stroke="#8A1E0E" stroke-width="1.2"/>\n'
        f'  <ellipse cx="5.4" cy="6" rx="2" ry="2.5" fill="{INK}"/>\n'
        '  <circle cx="6.1" cy="5" r="0.8" fill="#FFFFFF"/>\n'))
    defs = rg('cc', RED, 0.35, 0.3, 0.85)
    write(F, 'claw.svg', svg(20, 22, defs,
        '  <path d="M8,21 C5,19 4,15 4.5,12 C2,10 1.5,5 4,2.5 C5.5,1 7.5,1.5 8,3 C8.6,5.5 8,8 9.5,9.5 '
        'C10.5,6 11.5,2.5 14.5,2 C18,1.6 19.5,6 18.5,10.5 C17.6,15 15,19 12,21Z" fill="url(#cc)" stroke="#8A1E0E" stroke-width="1.8" stroke-linejoin="round"/>\n'
        + gloss(12.8, 6.5, 1.6, 3, 20, 0.6) + gloss(4.5, 6, 0.9, 2, 0, 0.5)))
    leg = lambda x, y, s: f'  <path d="M{x},{y} q {s * 6},-2 {s * 9},4 q {s * 1},2 {s * 2},4" fill="none" stroke="#8A1E0E" stroke-width="3.8" stroke-linecap="round" stroke-linejoin="round"/>\n' \
                          f'  <path d="M{x},{y} q {s * 6},-2 {s * 9},4 q {s * 1},2 {s * 2},4" fill="none" stroke="#F06A42" stroke-width="1.8" stroke-linecap="round" stroke-linejoin="round"/>\n'
    b = ''.join(leg(17 - i * 4, 3 + i * 2.5, -1) + leg(37 + i * 4, 3 + i * 2.5, 1) for i in range(3))
    write(F, 'legs.svg', svg(54, 16, '', b))
    write(F, 'mouth.svg', svg(10, 6, '',
        f'  <path d="M1.5,1.5 Q5,6 8.5,1.5 Q5,3 1.5,1.5Z" fill="#6A1208" stroke="{INK}" stroke-width="0.9" stroke-linejoin="round"/>\n'))
    write(F, 'grin.svg', svg(12, 8, '',
        f'  <path d="M1.5,1.5 Q6,9 10.5,1.5Z" fill="#6A1208" stroke="{INK}" stroke-width="1" stroke-linejoin="round"/>\n'
        '  <ellipse cx="6" cy="5" rx="2.2" ry="1.1" fill="#FF8FA0"/>\n'))
    write(F, 'cheeks.svg', svg(26, 5, '',
        '  <ellipse cx="3" cy="2.5" rx="2.6" ry="1.5" fill="#FFD0C0" fill-opacity="0.75"/>\n'
        '  <ellipse cx="23" cy="2.5" rx="2.6" ry="1.5" fill="#FFD0C0" fill-opacity="0.75"/>\n'))
    write(F, 'speed.svg', svg(30, 18, lg('sp', [(0, '#FFFFFF', 0.9), (1, '#FFFFFF', 0)], 0, 0, 0, 1),
        '  <path d="M6,1 V14 M15,1 V17 M24,1 V14" stroke="url(#sp)" stroke-width="2.6" stroke-linecap="round"/>\n'))
    write(F, 'snap.svg', svg(12, 12, '', star4(6, 6, 5.2, '#FFFFFF', '#FF9A6A', 0.9)))


def anim():
    a = Anim('crab')
    a.part('speed', 'speed', (15, 0), y=16)
    a.part('legs', 'legs', (27, 4), y=10)
    a.part('claw_l', 'claw', (10, 20.5), x=-16, y=3, rot=-40)
    a.part('claw_r', 'claw', (10, 20.5), x=16, y=3, rot=40, sx=-1)
    a.part('body', 'body', (21, 21), y=4)
    a.part('eye_l', 'eye', (5, 5.5), x=-7, y=-13, sx=1.25, sy=1.25)
    a.part('eye_r', 'eye', (5, 5.5), x=7, y=-13, sx=1.25, sy=1.25)
    a.part('cheeks', 'cheeks', (13, 2.5), y=5)
    a.part('mouth', 'mouth', (5, 2), y=7.5)
    a.part('grin', 'grin', (6, 2), y=7.5)
    for i in range(2):
        a.part(f'snap_{i + 1}', 'snap', (6, 6))

    def crab(g, cl=0.0, cr=None, blink=1.0, mouth='mouth', legs_s=1.0, look=0.0, extra=None):
        g = dict(px=0, py=12, **g)
        out = {'legs': a.pose('legs', g, sx=legs_s, sy=min(1, legs_s + 0.2))}
        out['claw_l'] = a.pose('claw_l', g, rot=cl)
        out['claw_r'] = a.pose('claw_r', g, rot=-(cl if cr is None else cr))
        out['body'] = a.pose('body', g)
        out['eye_l'] = a.pose('eye_l', g, dx=look, sy=blink)
        out['eye_r'] = a.pose('eye_r', g, dx=look, sy=blink)
        out['cheeks'] = a.pose('cheeks', g)
        out[mouth] = a.pose(mouth, g, dx=look * 0.5)
        if extra:
            out.update(extra)
        return out

    def fly(t):
        k = curve(t, [(0, 0), (5, 1), (19, 1), (23, 0.2)])
        sy = 1 + 0.06 * k
        sp = a.pose('speed', dict(px=0, py=12, sy=sy), sy=0.6 + 0.5 * k + 0.15 * math.sin(t * 2), alpha=k)
        return crab(dict(sy=sy, sx=1 - 0.04 * k), cl=28 * k + 3 * math.sin(t * 1.2), legs_s=1 - 0.3 * k, mouth='mouth',
                    extra={'speed': sp})
    a.seq('Fly', 24, fly, step=1)

    def action(t):
        L = 24
        ph = t / (L - 1) * 4 * 2 * math.pi
        cl = -12 + 16 * math.sin(ph)
        cr = -12 + 16 * math.sin(ph + math.pi)
        shake = 1.2 * math.sin(t * 2.4)
        ex = {}
        for i, side in enumerate((-1, 1)):
            u = ((t % 12) - (0 if i == 0 else 6)) % 12 / 11
            ex[f'snap_{i + 1}'] = a.pose(f'snap_{i + 1}', None, dx=side * 22, dy=-16, sx=0.3 + 0.7 * math.sin(math.pi * u),
                                         sy=0.3 + 0.7 * math.sin(math.pi * u), rot=90 * u, alpha=math.sin(math.pi * u))
        return crab(dict(dx=shake, rot=shake), cl=cl, cr=cr, mouth='grin', legs_s=1 + 0.05 * math.sin(ph), extra=ex)
    a.seq('action_loop', 24, action, step=1)

    def idle(t):
        L = 40
        blink = 0.12 if t in (20, 21) else (0.5 if t in (19, 22) else 1)
        s = 1 + wave(t, L, 0.025, 1, 0.25) - 0.025
        return crab(dict(sy=s, sx=2 - s), cl=wave(t, L, 4, 1), blink=blink)
    a.seq('idle', 40, idle, step=1)

    def idle2(t):
        L = 36
        k = curve(t, [(0, 0), (6, 1), (28, 1), (35, 0)])
        cr = k * (-30 + 14 * math.sin(t / (L - 1) * 6 * math.pi))
        return crab(dict(rot=-3 * k), cl=0, cr=cr, mouth='grin' if 5 < t < 30 else 'mouth')
    a.seq('idle2', 36, idle2, step=1)

    def idle3(t):
        L = 40
        dx = curve(t, [(0, 0), (8, -4), (12, -4), (24, 4), (28, 4), (39, 0)])
        step = math.sin(t / (L - 1) * 8 * math.pi)
        return crab(dict(dx=dx, dy=-abs(step) * 1.2), cl=4 * step, look=dx * 0.3, legs_s=1 + 0.08 * step)
    a.seq('idle3', 40, idle3, step=1)
    return a
