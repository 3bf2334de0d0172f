from lib import *

F = 'Bubbles'
TIERS = [  # x, y, w, h, rx : bottom first
    (5, 60, 74, 26, 13), (9, 40, 66, 24, 12), (17, 22, 50, 22, 11), (27, 7, 30, 19, 9.5)]
HONEY = [(10, 65, 64, 17, 8.5), (14, 45, 56, 15, 7.5), (22, 27, 40, 13, 6.5), (31, 11, 22, 11, 5.5)]
PIV = (42, 50)


def textures():
    defs = lg('hs', [(0, '#FCE6A8'), (0.5, '#EFC46C'), (1, '#CF9440')], 0, 0, 0.35, 1)
    b = '  <rect x="38" y="0" width="8" height="9" rx="2" fill="#8A5A2B" stroke="#5E3A17" stroke-width="1.6"/>\n'
    for x, y, w, h, rx in TIERS:
        b += f'  <rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" fill="url(#hs)" stroke="#9A6424" stroke-width="3"/>\n'
        b += f'  <path d="M{x + rx * 0.8},{y + 4.5} H{x + w * 0.42}" stroke="#FFFFFF" stroke-opacity="0.7" stroke-width="3" stroke-linecap="round"/>\n'
        b += f'  <path d="M{x + rx * 0.7},{y + h - 4} H{x + w - rx * 0.7}" stroke="#B57A30" stroke-opacity="0.45" stroke-width="2" stroke-linecap="round"/>\n'
    write(F, 'hive_body.svg', svg(84, 89, defs, b))
    for i, (x, y, w, h, rx) in enumerate(HONEY):
        m = 3
        defs = lg('hn', [(0, '#FFE27A'), (0.45, '#FFB81C'), (1, '#E9870A')], 0, 0, 0.3, 1)
        b = (f'  <rect x="{m}" y="{m}" width="{w}" height="{h}" rx="{rx}" fill="url(#hn)" stroke="#C46A06" stroke-width="2"/>\n'
             f'  <ellipse cx="{m + w * 0.28}" cy="{m + h * 0.32}" rx="{w * 0.16}" ry="{h * 0.16}" fill="#FFFFFF" fill-opacity="0.75"/>\n'
             f'  <circle cx="{m + w * 0.5}" cy="{m + h * 0.35}" r="{h * 0.09}" fill="#FFFFFF" fill-opacity="0.6"/>\n')
        if i < 3:  # a drop running down from each filled tier
            b += f'  <path d="M{m + w * 0.72},{m + h - 1} q 1.8,4.5 0,6 q -1.8,-1.5 0,-6Z" fill="#FFB81C" stroke="#C46A06" stroke-width="1.2"/>\n'
        write(F, f'hive_honey_{i + 1}.svg', svg(w + 2 * m, h + 2 * m + 6, defs, b))
    defs = rg('hd', [(0, '#2A1606'), (1, '#5A3410')], 0.5, 0.7, 0.7)
    write(F, 'hive_door.svg', svg(24, 20, defs,
        '  <path d="M2,18 V11 A10,9 0 0 1 22,11 V18Z" fill="url(#hd)" stroke="#7A4A1A" stroke-width="2"/>\n'))
    defs = lg('hl', [(0, '#C98A4B'), (1, '#8A5426')], 0, 0, 1, 1)
    write(F, 'hive_lid.svg', svg(24, 20, defs,
        '  <path d="M2,18 V11 A10,9 0 0 1 22,11 V18Z" fill="url(#hl)" stroke="#5E3A17" stroke-width="2"/>\n'
        '  <path d="M8.5,4 V17.5 M15.5,4 V17.5" stroke="#6B3F1A" stroke-width="1.3"/>\n'
        '  <circle cx="18.3" cy="12" r="1.7" fill="#FFD66B" stroke="#7A4A1A" stroke-width="0.8"/>\n'
        '  <path d="M5,9 Q8,4 12,3.5" fill="none" stroke="#FFFFFF" stroke-opacity="0.45" stroke-width="1.6" stroke-linecap="round"/>\n'))
    s = 6
    write(F, 'hive_glint.svg', svg(20, 20, rg('gl', [(0, '#FFFFFF'), (1, '#FFF3B0', 0)], 0.5, 0.5, 0.5),
        '  <circle cx="10" cy="10" r="10" fill="url(#gl)"/>\n'
        '  <path d="M10,1 L11.5,8.5 L19,10 L11.5,11.5 L10,19 L8.5,11.5 L1,10 L8.5,8.5Z" fill="#FFFFFF"/>\n'))


def anim():
    a = Anim('Bubbles_Hive')
    a.part('body', 'hive_body', PIV)
    for i, (x, y, w, h, rx) in enumerate(HONEY):
        a.part(f'honey_{i + 1}', f'hive_honey_{i + 1}', (w / 2 + 3, h / 2 + 3), x=x + w / 2 - PIV[0], y=y + h / 2 - PIV[1])
    a.part('door', 'hive_door', (12, 18), y=86 - PIV[1] - 1)
    a.part('lid', 'hive_lid', (2, 18), x=-10, y=86 - PIV[1] - 1)
    for i in range(4):
        a.part(f'glint_{i + 1}', 'hive_glint', (10, 10))
    # a little bee that lives in the hive
    a.part('bee_wing_l', 'bee_wing', (6, 15.5), x=-4.5, y=-5, rot=-35, res=2)
    a.part('bee_wing_r', 'bee_wing', (6, 15.5), x=4.5, y=-5, rot=35, res=2)
    a.part('bee_body', 'bee_body', (15, 15), res=2)
    a.part('bee_eyes', 'bee_eyes_open', (8, 4.5), y=-4, res=2)
    BOT = 86 - PIV[1]

    def minibee(t, x, y, s):
        if s < 0.03:
            return {}
        g = dict(dx=x, dy=y, sx=s, sy=s, rot=6 * math.sin(t * 0.5))
        f = 1 - 0.5 * (0.5 + 0.5 * math.cos(math.pi * t / 2))
        return {'bee_wing_l': a.pose('bee_wing_l', g, sy=f), 'bee_wing_r': a.pose('bee_wing_r', g, sy=f),
                'bee_body': a.pose('bee_body', g), 'bee_eyes': a.pose('bee_eyes', g)}

    def loop_path(u):
        # out of the door, once round the hive and home again
        x = 44 * math.sin(2 * math.pi * u)
        y = 27 - 80 * (0.5 - 0.5 * math.cos(2 * math.pi * u))
        s = 0.5 * min(1, u * 7, (1 - u) * 7)
        return x, y, s

    def hive(g, n, lid=1.0, honey=None, extra=None):
        g = dict(px=0, py=BOT, **g)
        out = {'body': a.pose('body', g), 'door': a.pose('door', g)}
        for i in range(4):
            s = honey[i] if honey else (1 if i < n else 0)
            if s > 0.01:
                out[f'honey_{i + 1}'] = a.pose(f'honey_{i + 1}', g, sx=min(1, 0.4 + 0.6 * s) if s <= 1 else s,
                                               sy=min(1, 0.4 + 0.6 * s) if s <= 1 else s, alpha=min(1, s * 1.5))
        if lid > 0.02:
            out['lid'] = a.pose('lid', g, sx=lid)
        if extra:
            out.update(extra)
        return out

    def glint(i, u, at=None):
        x, y, w, h, _ = HONEY[i]
        cx, cy = (at if at else (x + w * 0.8 - PIV[0], y + 2 - PIV[1]))
        s = math.sin(math.pi * max(0, min(1, u)))
        return a.pose(f'glint_{i + 1}', None, dx=cx, dy=cy, sx=0.3 + 0.9 * s, sy=0.3 + 0.9 * s, rot=90 * u, alpha=s)

    for n in range(1, 5):
        a.seq(f'Hive_{n}', 8, lambda t, n=n: hive({}, n), step=7)

    for n in range(1, 4):
        def tr(t, n=n):
            sy = curve(t, [(0, 1), (4, 0.9), (9, 1.07), (14, 0.98), (18, 1)])
            sx = curve(t, [(0, 1), (4, 1.06), (9, 0.96), (14, 1.01), (18, 1)])
            honey = [1 if i < n else 0 for i in range(4)]
            honey[n] = curve(t, [(0, 0), (4, 0), (9, 1.15), (13, 1)], back_out)
            return hive(dict(sx=sx, sy=sy), n, honey=honey, extra={f'glint_{n + 1}': glint(n, (t - 7) / 10)})
        a.seq(f'Hive_{n}-{n + 1}', 19, tr, step=1)

    def bloom(t):
        # the full hive swells, swings its door open and lets its honey go
        sx = curve(t, [(0, 1), (6, 1.1), (10, 0.92), (15, 1.04), (22, 1)])
        sy = curve(t, [(0, 1), (6, 1.1), (10, 1.12), (15, 0.96), (22, 1)])
        lid = curve(t, [(0, 1), (8, 1), (12, 0.0)])
        honey = [curve(t, [(0, 1), (8 + 2 * i, 1.12), (14 + 2 * i, 0)]) for i in range(4)]
        ex = {}
        for i in range(4):
            ang = math.radians(-150 + i * 40)
            u = (t - 8 - i) / 13
            r = 10 + 40 * ease_out(max(0, min(1, u)))
            ex[f'glint_{i + 1}'] = glint(i, u, (r * math.cos(ang), 22 + r * math.sin(ang)))
        u = max(0, (t - 9) / 14)
        ex.update(minibee(t, 30 * ease_out(u), 27 - 70 * ease_out(u), 0.5 * min(1, u * 5) * (1 if u < 0.8 else (1 - u) * 5)))
        return hive(dict(sx=sx, sy=sy), 4, lid=lid, honey=honey, extra=ex)
    a.seq('Hive_bloom', 24, bloom, step=1)

    def close(t):
        lid = curve(t, [(0, 0), (8, 1.12), (11, 0.95), (14, 1)])
        honey = [curve(t, [(0, 0), (10, 0), (16, 1)], back_out), 0, 0, 0]
        sy = curve(t, [(0, 1), (9, 1), (11, 0.95), (15, 1)])
        return hive(dict(sy=sy, sx=2 - sy), 1, lid=max(lid, 0.03), honey=honey,
                    extra={'glint_1': glint(0, (t - 9) / 8)})
    a.seq('Close_door', 17, close, step=1)

    for n in range(1, 5):
        def idle(t, n=n):
            rot = wave(t, 40, 2.5, 1)
            sy = 1 + wave(t, 40, 0.02, 2, 0.25)
            ex = {f'glint_{n}': glint(n - 1, (t - 12) / 14)}
            ex.update(minibee(t, *loop_path(t / 39)))
            return hive(dict(rot=rot, sy=sy, sx=2 - sy), n, extra=ex)
        a.seq(f'Hive_{n}_Idle', 40, idle, step=1)
    return a
