"""The burst of a popped bubble: seven frames of a ring and eight droplets flying apart, drawn in white and pale
grey so that the game tints them with the bubble's colour (the grey becomes a darker outline of that hue). Writes
content/art/atlasses/prototype_atlas/explosions/pop_01.svg to pop_07.svg."""
import math
import os

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
OUT = os.path.join(ROOT, "content", "art", "atlasses", "prototype_atlas", "explosions")
SIZE = 128
FRAMES = 7


def frame(k):
    t = k / (FRAMES - 1)  # 0 at the pop, 1 as the last droplet fades
    c = SIZE / 2
    parts = [
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" viewBox="0 0 {SIZE} {SIZE}">',
        f"  <!-- Burst of a popped bubble, frame {k + 1} of {FRAMES}; tinted by the game. -->",
        "  <defs>",
        '    <radialGradient id="flash" cx="0.5" cy="0.5" r="0.5">',
        '      <stop offset="0" stop-color="#ffffff"/>',
        '      <stop offset="0.6" stop-color="#ffffff" stop-opacity="0.55"/>',
        '      <stop offset="1" stop-color="#ffffff" stop-opacity="0"/>',
        "    </radialGradient>",
        '    <radialGradient id="drop" cx="0.38" cy="0.32" r="0.75">',
        '      <stop offset="0" stop-color="#ffffff"/>',
        '      <stop offset="0.7" stop-color="#f2f2f2"/>',
        '      <stop offset="1" stop-color="#d0d0d0"/>',
        "    </radialGradient>",
        "  </defs>",
    ]
    # The flash where the bubble was, gone by the middle of the burst.
    flash = max(0.0, 1 - t * 2.2)
    if flash > 0:
        parts.append(f'  <circle cx="{c}" cy="{c}" r="{26 + 14 * t:.2f}" fill="url(#flash)" opacity="{flash:.2f}"/>')
    # The skin of the bubble as a thin ring that widens and thins out.
    ring = 24 + 30 * t
    width = 9 * (1 - t) + 1.2
    alpha = max(0.0, 1 - t * 1.15)
    if alpha > 0:
        parts.append(f'  <circle cx="{c}" cy="{c}" r="{ring:.2f}" fill="none" stroke="#808080" '
                     f'stroke-width="{width + 2:.2f}" opacity="{alpha * 0.8:.2f}"/>')
        parts.append(f'  <circle cx="{c}" cy="{c}" r="{ring:.2f}" fill="none" stroke="#ffffff" '
                     f'stroke-width="{width:.2f}" opacity="{alpha:.2f}"/>')
    # Droplets flying out, slowing, shrinking; every second one a little behind.
    for i in range(8):
        a = math.pi * 2 * i / 8 + math.pi / 8
        lag = 0.82 if i % 2 else 1.0
        d = (20 + 38 * (1 - (1 - t) ** 2)) * lag
        r = max(0.0, (10.5 if i % 2 == 0 else 8.0) * (1 - t * 0.85))
        x, y = c + math.cos(a) * d, c + math.sin(a) * d + 6 * t * t
        if r > 0.4:
            parts.append(f'  <circle cx="{x:.2f}" cy="{y:.2f}" r="{r + 1.3:.2f}" fill="#7a7a7a"/>')
            parts.append(f'  <circle cx="{x:.2f}" cy="{y:.2f}" r="{r:.2f}" fill="url(#drop)"/>')
            parts.append(f'  <circle cx="{x - r * 0.35:.2f}" cy="{y - r * 0.35:.2f}" r="{r * 0.3:.2f}" '
                         'fill="#ffffff"/>')
    parts.append("</svg>")
    return "\n".join(parts) + "\n"


def main():
    os.makedirs(OUT, exist_ok=True)
    for k in range(FRAMES):
        with open(os.path.join(OUT, f"pop_{k + 1:02d}.svg"), "w") as f:
            f.write(frame(k))


if __name__ == "__main__":
    main()
