from lib import *

F = 'Bubbles'
INK = '#2D4A73'


def textures():
    circles = [(19, 27, 13), (33, 19, 15.5), (47, 26, 12.5), (12, 35, 9), (54, 35, 9)]
    def shapes(attrs):
        s = ''.join(f'    <circle cx="{x}" cy="{y}" r="{r}" {attrs}/>\n' for x, y, r in circles)
        return s + f'    <rect x="9" y="28" width="48" height="18" rx="9" {attrs}/>\n'
    defs = lg('cb', [(0, '#FFFFFF'), (0.55, '#E6F3FE'), (1, '#AFCFEF')], 14, 4, 40, 48, user=True)
    defs += rg('cs', [(0, '#FFFFFF', 0), (1, '#9CC0E8', 0.55)], 0.5, 0.2, 0.8)
    body = '  <g>\n' + shapes('fill="#5E8FC6" stroke="#5E8FC6" stroke-width="5"') + '  </g>\n'
    body += '  <g>\n' + shapes('fill="url(#cb)"') + '  </g>\n'
    body += '  <ellipse cx="33" cy="40" rx="22" ry="5" fill="#B9D5F2" fill-opacity="0.6"/>\n'
    body += gloss(27, 11.5, 7.5, 3.6, -20, 0.95) + gloss(14, 22, 3.6, 2.2, -40, 0.9) + gloss(44, 17, 2.6, 1.6, -10, 0.7)
    write(F, 'cloud_body.svg', svg(66, 52, defs, body))

    write(F, 'cloud_eyes_shut.svg', svg(30, 10, '',
        f'  <path d="M3,3 Q7,8.5 11,3 M19,3 Q23,8.5 27,3" fill="none" stroke="{INK}" stroke-width="2.2" stroke-linecap="round"/>\n'
        f'  <path d="M3.2,3.4 L1.6,2 M26.8,3.4 L28.4,2" stroke="{INK}" stroke-width="1.4" stroke-linecap="round"/>\n'))
    eye = lambda x: (f'  <ellipse cx="{x}" cy="7" rx="3.8" ry="4.8" fill="#24324D"/>\n'
                     f'  <circle cx="{x + 1.3}" cy="5.1" r="1.5" fill="#FFFFFF"/>\n'
                     f'  <circle cx="{x - 1.2}" cy="9.1" r="0.7" fill="#FFFFFF" fill-opacity="0.8"/>\n')
    write(F, 'cloud_eyes_open.svg', svg(30, 14, '', eye(7) + eye(23)))
    write(F, 'cloud_cheeks.svg', svg(44, 8, '',
        '  <ellipse cx="5" cy="4" rx="4.5" ry="2.8" fill="#FF8FAF" fill-opacity="0.65"/>\n'
        '  <ellipse cx="39" cy="4" rx="4.5" ry="2.8" fill="#FF8FAF" fill-opacity="0.65"/>\n'))
    write(F, 'cloud_mouth_o.svg', svg(8, 8, '', f'  <ellipse cx="4" cy="4" rx="2" ry="2.4" fill="#4A3A66" stroke="{INK}" stroke-width="1"/>\n'))
    write(F, 'cloud_mouth_blow.svg', svg(12, 13, '',
        f'  <ellipse cx="6" cy="6.5" rx="4" ry="4.8" fill="#3A2E5A" stroke="{INK}" stroke-width="1.2"/>\n'
        '  <ellipse cx="6" cy="9" rx="2.4" ry="1.5" fill="#FF8FB0"/>\n'))
    write(F, 'cloud_mouth_smile.svg', svg(14, 8, '',
        f'  <path d="M2,2 Q7,9.5 12,2 Q7,4.2 2,2Z" fill="#3A2E5A" stroke="{INK}" stroke-width="1.2" stroke-linejoin="round"/>\n'))
    write(F, 'cloud_z.svg', svg(12, 12, '',
        '  <path d="M2.5,2.5 H9.5 L2.5,9.5 H9.5" fill="none" stroke="#FFFFFF" stroke-width="4.4" stroke-linejoin="round" stroke-linecap="round"/>\n'
        '  <path d="M2.5,2.5 H9.5 L2.5,9.5 H9.5" fill="none" stroke="#4F7FC0" stroke-width="2" stroke-linejoin="round" stroke-linecap="round"/>\n'))
    puff = [(8, 9, 6), (15, 7, 7), (21, 11, 6), (13, 13, 6)]
    defs = rg('bp', [(0, '#FFFFFF'), (1, '#C8F2FF')], 0.4, 0.3, 0.8)
    b = ''.join(f'  <circle cx="{x}" cy="{y}" r="{r}" fill="#8ED9F2"/>\n' for x, y, r in [(x, y, r + 1.3) for x, y, r in puff])
    b += ''.join(f'  <circle cx="{x}" cy="{y}" r="{r}" fill="url(#bp)"/>\n' for x, y, r in puff)
    star = lambda x, y, s: f'  <path d="M{x},{y - s} L{x + s * 0.3},{y - s * 0.3} L{x + s},{y} L{x + s * 0.3},{y + s * 0.3} L{x},{y + s} L{x - s * 0.3},{y + s * 0.3} L{x - s},{y} L{x - s * 0.3},{y - s * 0.3}Z" fill="#FFFFFF" stroke="#6CC6EA" stroke-width="0.6"/>\n'
    b += star(10, 9, 3.5) + star(19, 13, 2.8) + star(16, 5.5, 2)
    write(F, 'cloud_breath.svg', svg(29, 21, defs, b))


def anim():
    a = Anim('Bubbles_Cloud')
    a.part('body', 'cloud_body', (33, 48), y=22)
    a.part('cheeks', 'cloud_cheeks', (22, 4), y=6)
    a.part('eyes_shut', 'cloud_eyes_shut', (15, 4), y=-1)
    a.part('eyes_open', 'cloud_eyes_open', (15, 7), y=-1)
    a.part('mouth_o', 'cloud_mouth_o', (4, 4), y=7)
    a.part('mouth_blow', 'cloud_mouth_blow', (6, 6.5), y=8)
    a.part('mouth_smile', 'cloud_mouth_smile', (7, 3), y=7)
    a.part('breath', 'cloud_breath', (14.5, 10.5), y=14)
    for i in range(3):
        a.part(f'z{i + 1}', 'cloud_z', (6, 6), x=13, y=-12)
    face = ['cheeks', 'eyes_shut', 'eyes_open', 'mouth_o', 'mouth_blow', 'mouth_smile']

    def cloud(g, eyes='open', mouth='o', blink=1.0, mouth_s=1.0, extra=None):
        g = dict(px=0, py=22, **g)
        out = {'body': a.pose('body', g), 'cheeks': a.pose('cheeks', g)}
        out['eyes_' + eyes] = a.pose('eyes_' + eyes, g, sy=blink)
        out['mouth_' + mouth] = a.pose('mouth_' + mouth, g, sx=mouth_s, sy=mouth_s)
        if extra:
            out.update(extra)
        return out

    L = 60
    def sleep(t):
        br = ease_io(t / (L - 1) * 2) if t < L / 2 else ease_io(2 - t / (L - 1) * 2)
        g = dict(sx=1 + 0.02 * br, sy=1 - 0.0 + 0.045 * br)
        zs = {}
        for i in range(3):
            u = ((t / L) + i / 3) % 1.0
            zs[f'z{i + 1}'] = a.pose(f'z{i + 1}', None, dx=u * 10 + 2.5 * math.sin(u * 6), dy=-u * 13,
                                    sx=0.5 + 0.7 * u, sy=0.5 + 0.7 * u,
                                    alpha=min(1, u * 5) * min(1, (1 - u) * 3))
        return cloud(g, 'shut', 'o', mouth_s=0.85 + 0.3 * br, extra=zs)
    a.seq('Sleep', L, sleep)

    def wake(t):
        sy = curve(t, [(0, 1), (5, 0.86), (11, 1.12), (16, 0.96), (21, 1)])
        sx = curve(t, [(0, 1), (5, 1.08), (11, 0.93), (16, 1.02), (21, 1)])
        eyes = 'shut' if t < 8 else 'open'
        blink = 1 if t < 8 else curve(t, [(8, 0.3), (12, 1.15), (16, 1)])
        return cloud(dict(sx=sx, sy=sy), eyes, 'o' if t < 10 else 'smile', blink=blink)
    a.seq('wake_up', 22, wake, step=1)

    def open_(t):
        sy = curve(t, [(0, 1), (4, 1.08), (9, 1.03)])
        sx = curve(t, [(0, 1), (4, 0.96), (9, 0.98)])
        ms = curve(t, [(0, 0.2), (5, 1.15), (9, 1)])
        return cloud(dict(sx=sx, sy=sy), 'open', 'blow', blink=curve(t, [(0, 1), (4, 1.2), (9, 1.1)]), mouth_s=ms)
    a.seq('open', 10, open_, step=1)

    def flew(t):
        sy = curve(t, [(0, 1.03), (3, 0.92), (10, 0.96), (17, 1)])
        sx = curve(t, [(0, 0.98), (3, 1.07), (10, 1.04), (17, 1)])
        u = t / 17
        br = a.pose('breath', None, dy=ease_out(u) * 22, sx=0.3 + 1.0 * ease_out(u), sy=0.3 + 1.0 * ease_out(u),
                    alpha=min(1, (1 - u) * 2.2))
        return cloud(dict(sx=sx, sy=sy), 'open', 'blow', blink=1.1, mouth_s=curve(t, [(0, 1), (3, 1.2), (17, 0.9)]),
                     extra={'breath': br})
    a.seq('flew', 18, flew, step=1)

    def up(t):
        L2 = 48
        dy = -wave(t, L2, 2.5, 1, 0)
        blink = 0.12 if t in (30, 31) else (0.55 if t in (29, 32) else 1)
        return cloud(dict(dy=dy, sx=1 + wave(t, L2, 0.015, 2, 0.25), sy=1 - wave(t, L2, 0.015, 2, 0.25)),
                     'open', 'smile', blink=blink)
    a.seq('up', 48, up)
    return a
