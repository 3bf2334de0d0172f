#!/usr/bin/env python3
"""The game's own friend in the mail and the rankings is Zabble, the bear: this draws his picture for those rows from
the bear's own parts at rest, his head and scarf over a round sky.

    python3 avatar.py    # writes content/art/img/avatars/zabble.svg
"""
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, '..', '..', '..'))
PARTS = os.path.join(ROOT, 'content', 'animations', 'Bear')
OUT = os.path.join(ROOT, 'content', 'art', 'img', 'avatars', 'zabble.svg')
# Back to front, as the bear's clip draws them.
ORDER = ['scarf', 'ear_l', 'ear_r', 'head', 'eye_l', 'eye_r', 'pupil_l', 'pupil_r', 'mouth']
SIZE = 128
# The head's middle in the parts' own units, and how much larger it is drawn.
CENTRE = (0, 46)
SCALE = 1.25


def nested(name, index):
    """One part as a nested document at its place, its ids made its own so that no two parts share one."""
    with open(os.path.join(PARTS, name + '.svg')) as fh:
        text = fh.read()
    box = re.search(r'viewBox="([^"]+)"', text).group(1)
    x, y, w, h = box.split()
    body = text[text.index('>', text.index('<svg')) + 1:text.rindex('</svg>')]
    prefix = f'p{index}_'
    body = re.sub(r'id="([^"]+)"', lambda m: f'id="{prefix}{m.group(1)}"', body)
    body = re.sub(r'url\(#([^)]+)\)', lambda m: f'url(#{prefix}{m.group(1)})', body)
    body = re.sub(r'href="#([^"]+)"', lambda m: f'href="#{prefix}{m.group(1)}"', body)
    return f'<svg x="{x}" y="{y}" width="{w}" height="{h}" viewBox="{box}" overflow="visible">{body}</svg>\n'


def main():
    parts = ''.join(nested(name, i) for i, name in enumerate(ORDER))
    place = f'translate({SIZE // 2},{SIZE // 2}) scale({SCALE}) translate({-CENTRE[0]},{-CENTRE[1]})'
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" viewBox="0 0 {SIZE} {SIZE}">\n'
           '<!-- Zabble, the game\'s own friend, as a mail sender\'s picture: the bear\'s head over a round sky. '
           'Written by tools/art/heroes/avatar.py. -->\n'
           '<defs><radialGradient id="sky" cx="0.4" cy="0.3" r="0.8"><stop offset="0" stop-color="#DDF1FF"/>'
           '<stop offset="1" stop-color="#8EC9F2"/></radialGradient></defs>\n'
           f'<rect x="0" y="0" width="{SIZE}" height="{SIZE}" rx="14" fill="url(#sky)"/>\n'
           f'<g transform="{place}">\n{parts}</g>\n</svg>\n')
    with open(OUT, 'w') as fh:
        fh.write(svg)


if __name__ == '__main__':
    main()
