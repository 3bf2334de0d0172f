from lib import *

F = 'Bubbles'
DIGITS = {
    0: 'M5.5,1.5 C9.5,1.5 9.8,6 9.8,8 C9.8,10 9.5,14.5 5.5,14.5 C1.5,14.5 1.2,10 1.2,8 C1.2,6 1.5,1.5 5.5,1.5Z',
    1: 'M2.8,4.2 L6.4,1.5 V14.5',
    2: 'M1.8,4.6 C2,1.6 4.2,1.3 5.6,1.3 C7.4,1.3 9.3,2.4 9.3,4.6 C9.3,7.6 4.5,10 1.8,14.5 H9.6',
    3: 'M2,3.2 C3,1.6 4.4,1.3 5.6,1.3 C7.6,1.3 9,2.4 9,4.3 C9,6.4 7.2,7.5 4.8,7.5 C7.6,7.5 9.4,8.8 9.4,11 C9.4,13.4 7.6,14.7 5.4,14.7 C3.8,14.7 2.4,14.1 1.6,12.6',
    4: 'M7.2,14.5 V1.5 L1.3,10.6 H9.9',
    5: 'M8.9,1.5 H2.9 L2.3,7.3 C3.3,6.4 4.4,6.1 5.6,6.1 C7.9,6.1 9.4,7.8 9.4,10.2 C9.4,12.8 7.6,14.7 5.2,14.7 C3.7,14.7 2.4,14 1.6,12.8',
}
PETAL_ORDER = [0, 2, 4, 1, 3]  # which petal falls at each step, so that the rest stay balanced


def digit_svg(n):
    p = DIGITS[n]
    return svg(16, 21, '',
               f'  <g transform="translate(2.5,2.5)">\n'
               f'    <path d="{p}" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>\n'
               f'    <path d="{p}" fill="none" stroke="#8A2350" stroke-width="2.6" stroke-linecap="round" stroke-linejoin="round"/>\n'
               f'  </g>\n')


def textures():
    defs = lg('pp', [(0, '#FFD6E8'), (0.5, '#FF8CC0'), (1, '#E8448E')], 0, 0, 0.3, 1)
    write(F, 'flower_petal.svg', svg(22, 26, defs,
        '  <path d="M11,24.5 C4,20 1.5,13 2,8.5 C2.5,3.5 6.5,1.5 11,4.5 C15.5,1.5 19.5,3.5 20,8.5 C20.5,13 18,20 11,24.5Z" '
        'fill="url(#pp)" stroke="#B52D6E" stroke-width="1.8" stroke-linejoin="round"/>\n'
        '  <path d="M11,21 Q10.4,14 11,8" fill="none" stroke="#D9487F" stroke-opacity="0.5" stroke-width="1.2" stroke-linecap="round"/>\n'
        + gloss(6.8, 8.5, 2.6, 3.8, 20, 0.7)))
    defs = lg('lf', [(0, '#A6E86A'), (1, '#3E9E2E')], 0, 0, 0.4, 1)
    leaf = 'M0,0 C6,-7 16,-7 22,0 C16,6 6,6 0,0Z'
    write(F, 'flower_leaves.svg', svg(62, 22, defs,
        f'  <path transform="translate(30,10) rotate(-160)" d="{leaf}" fill="url(#lf)" stroke="#2E7A22" stroke-width="1.6"/>\n'
        f'  <path transform="translate(32,10) rotate(-20)" d="{leaf}" fill="url(#lf)" stroke="#2E7A22" stroke-width="1.6"/>\n'))
    defs = rg('fc', [(0, '#FFF8C4'), (0.5, '#FFD54A'), (1, '#F29A16')], 0.38, 0.3, 0.8)
    write(F, 'flower_center.svg', svg(32, 32, defs,
        '  <circle cx="16" cy="16" r="14" fill="url(#fc)" stroke="#C2700A" stroke-width="2"/>\n'
        + ''.join(f'  <circle cx="{16 + 10.5 * math.cos(a)}" cy="{16 + 10.5 * math.sin(a)}" r="0.9" fill="#D98A10" fill-opacity="0.6"/>\n'
                  for a in [i * math.pi / 6 for i in range(12)])
        + gloss(10.5, 9.5, 4.4, 2.6, -35, 0.75)))
    for n in range(6):
        write(F, f'flower_n{n}.svg', digit_svg(n))


def anim():
    a = Anim('Bubbles_Flower')
    a.part('leaves', 'flower_leaves', (31, 10), y=14)
    for i in range(5):
        ang = -90 + 72 * i
        a.part(f'petal_{i + 1}', 'flower_petal', (11, 24.5), rot=ang + 90)
    a.part('center', 'flower_center', (16, 16))
    for n in range(6):
        a.part(f'n{n}', f'flower_n{n}', (8, 10.5), y=0.5)

    R = 6  # petal bases stand around the centre

    def flower(g, count, petals, fallen=None, num_s=1.0, center_c=None, flutter=0.0, t=0, extra=None):
        g = dict(px=0, py=0, **g)
        g['sx'] = g.get('sx', 1) * 1.08
        g['sy'] = g.get('sy', 1) * 1.08
        out = {'leaves': a.pose('leaves', g), 'center': a.pose('center', g, color=center_c)}
        for i in range(5):
            if i in petals:
                ang = math.radians(-90 + 72 * i)
                fl = flutter * math.sin(t * 0.7 + i * 1.3)
                out[f'petal_{i + 1}'] = a.pose(f'petal_{i + 1}', g, dx=R * math.cos(ang), dy=R * math.sin(ang), rot=fl)
        if fallen:
            out.update(fallen)
        out[f'n{count}'] = a.pose(f'n{count}', g, sx=num_s, sy=num_s)
        if extra:
            out.update(extra)
        return out

    ALL = set(range(5))

    def idle(t):
        L = 40
        s = 1 + wave(t, L, 0.025, 1, 0.25) - 0.025
        return flower(dict(sx=s, sy=s, rot=wave(t, L, 2, 1)), 5, ALL)
    a.seq('idle', 40, idle)

    def distort(t):
        L = 24
        k = curve(t, [(0, 0), (4, 1), (18, 1), (23, 0)])
        sx = 1 + 0.09 * k * math.sin(t / (L - 1) * 3 * 2 * math.pi)
        return flower(dict(sx=sx, sy=2 - sx, rot=4 * k * math.sin(t / (L - 1) * 2 * math.pi)), 5, ALL,
                      flutter=6 * k, t=t)
    a.seq('distort', 24, distort, step=1)

    for step in range(1, 6):
        def fall(t, step=step):
            L = 28
            before = set(ALL) - set(PETAL_ORDER[:step - 1])
            after = set(ALL) - set(PETAL_ORDER[:step])
            p = PETAL_ORDER[step - 1]
            ang = math.radians(-90 + 72 * p)
            u = t / (L - 1)
            fx = R * math.cos(ang) + ease_out(u) * 10 * math.cos(ang) + 4 * math.sin(u * 7)
            fy = R * math.sin(ang) + ease_in(u) * 46
            fallen = {f'petal_{p + 1}': a.pose(f'petal_{p + 1}', dict(sx=1.08, sy=1.08), dx=fx, dy=fy, rot=u * 200 * (1 if p % 2 else -1),
                                               sx=1 - 0.3 * u, sy=1 - 0.3 * u, alpha=min(1, (1 - u) * 2.5))}
            sq = curve(t, [(0, 1), (3, 0.88), (8, 1.08), (13, 0.98), (18, 1)])
            count = 5 - step + 1 if t < 7 else 5 - step
            ns = curve(t, [(0, 1), (6, 0.3), (7, 0.3), (11, 1.35), (16, 1)])
            dim = mix('#FFFFFF', '#D9C6CC', curve(t, [(0, 0), (27, 1)])) if step == 5 else None
            return flower(dict(sx=2 - sq, sy=sq), count, after, fallen, num_s=ns, center_c=dim)
        a.seq(f'fall_{step}', 28, fall, step=1)
    return a
