"""The tutorial clips of the boosters' and obstacles' first levels ("Tutor_11" to "Tutor_141"), written into
content/animations/Tutorial/ beside the clips of the first levels, which it keeps as they stand.

    python3 tutorial.py

Each clip plays one rule on the little field with the game's own bubbles, and the obstacles and boosters from
their own clips."""
import json
import os
import shutil
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from tutorial_kit import (BALL, CANNON, OUT, Clip, Scene, Track, cell, fall, fly, lib, off_wall)  # noqa: E402
from tutorial_parts import (GAME_PICTURES, Gun, ball, burst, field, finger_tap, label_picture, mark_pictures,  # noqa: E402
                            pop, shake, tint)

from tutorial_obstacles import HONEY, bumblebee, cactus, cloud, flower, game_over, hive  # noqa: E402

PERK = 0.95  # the boosters, drawn a cell across in the field
DISC = (182, 96)  # the booster's button, at the field's lower right


def booster_button(sc, clip, name, seq):
    sc.part('booster_disc', Track(0, x=DISC[0], y=DISC[1], s=0.36))
    a = sc.actor(clip, name, Track(0, x=DISC[0], y=DISC[1] + 4, s=1), 0.72)
    a.play(0, seq, loop=True)
    return a


def toad():
    sc = Scene('Tutor_11', 190)
    field(sc)
    frog = Clip('froggy_tmp', pictures='toad_')
    row0 = [0, 0, 1, 1, 5, 5, 1, 1, 0, 0]
    for c, k in enumerate(row0):
        ball(sc, k, cell(0, c))
    yellows = [ball(sc, 3, cell(1, 3)), ball(sc, 3, cell(1, 4))]
    ball(sc, 0, cell(1, 1))
    ball(sc, 5, cell(1, 7))
    booster_button(sc, frog, 'button', 'idle')
    gun = Gun(sc, 0)
    # The first press: the toad takes the loaded bubble's place in a colour of the field.
    finger_tap(sc, DISC, 22)
    gun.loaded.hold(24).to(28, 'out', s=0.1, a=0).hide(29)
    burst(sc, 'puff', CANNON, 24, s=0.6)
    body = Track(26, x=CANNON[0], y=CANNON[1] - 4, s=0.2, color=tint(1))
    body.to(34, 'back', s=1)
    # The second press: a new colour.
    finger_tap(sc, DISC, 58)
    body.set(60, color=tint(3), s=1.12).to(66, 'out', s=1)
    burst(sc, 'puff', (CANNON[0], CANNON[1] - 4), 59, s=0.5, step=1)
    target = cell(2, 4)
    gun.aim(82, 104, [CANNON, target])
    arrive = fly(body, 104, [(CANNON[0], CANNON[1] - 4), target], turn=True)
    body.set(arrive, rot=0)
    land = arrive + 30
    frog_actor = sc.actor(frog, 'toad', body, PERK, tint=tint(3), spared=('22', '23'))
    frog_actor.play(0, 'idle', loop=True).play(104, 'Fly').play(arrive, 'action_loop', loop=True)
    body.hide(land)
    burst(sc, 'puff', target, land, s=0.5, step=1)
    landed = ball(sc, 3, target, land)
    pop(sc, [landed] + yellows, land + 4, stagger=2)
    sc.part('ball_0', Track(land + 2, x=CANNON[0], y=CANNON[1], s=0.1).to(land + 10, 'back', s=BALL))
    return sc


def crab():
    sc = Scene('Tutor_13', 170)
    field(sc)
    crab_clip = Clip('crab', pictures='crab_')
    rows = [[5, 5, 5, 5, 5, 5, 5, 5, 5, 5],
            [2, 0, 3, 1, 4, 0, 3, 1, 2],
            [2, 3, 1, 4, 0, 3, 1, 4, 0, 2],
            [2, 1, 4, 0, 3, 1, 4, 0, 2]]
    tracks = {}
    for r, row in enumerate(rows):
        for c, k in enumerate(row):
            tracks[cell(r, c)] = ball(sc, k, cell(r, c))
    tracks[cell(4, 3)] = ball(sc, 2, cell(4, 3))
    tracks[cell(4, 5)] = ball(sc, 3, cell(4, 5))
    tracks[cell(5, 2)] = ball(sc, 0, cell(5, 2))
    booster_button(sc, crab_clip, 'button', 'idle')
    gun = Gun(sc, 1)
    finger_tap(sc, DISC, 22)
    gun.loaded.hold(24).to(28, 'out', s=0.1, a=0).hide(29)
    burst(sc, 'puff', CANNON, 24, s=0.6)
    body = Track(26, x=CANNON[0], y=CANNON[1] - 4, s=0.2).to(34, 'back', s=1)
    snap = cell(4, 4)
    gun.aim(56, 78, [CANNON, snap])
    arrive = fly(body, 78, [(CANNON[0], CANNON[1] - 4), snap])
    # Everything round the contact cell is knocked down; what hung from it drops after.
    knocked = [p for p in tracks if 0 < ((p[0] - snap[0]) ** 2 + (p[1] - snap[1]) ** 2) ** 0.5 < 46]
    for i, p in enumerate(sorted(knocked)):
        fall(tracks[p], arrive + 1, vx=(p[0] - snap[0]) * 0.06, vy=-3.5, spin=6 if i % 2 else -6)
    fall(tracks[cell(5, 2)], arrive + 3, vx=-0.6, vy=-1)
    # The crab bounces back down, snapping, and is gone in a puff.
    body.to(arrive + 10, 'out', x=snap[0] + 30, y=snap[1] + 40)
    body.hide(arrive + 11)
    burst(sc, 'puff', (snap[0] + 30, snap[1] + 40), arrive + 11, s=0.7)
    crab_actor = sc.actor(crab_clip, 'crab', body, PERK)
    crab_actor.play(0, 'idle', loop=True).play(78, 'Fly').play(arrive, 'action_loop', loop=True)
    gun.load(1, arrive + 14)
    return sc


def frozen():
    sc = Scene('Tutor_21', 160)
    field(sc)
    row0 = {0: 3, 1: 2, 4: 0, 5: 3, 6: 2, 7: 0, 8: 3, 9: 2}
    for c, k in row0.items():
        ball(sc, k, cell(0, c))
    ice = []
    icy = []
    for c in (2, 3):
        icy.append(ball(sc, 1, cell(0, c)))
        ice.append(sc.part('ice', Track(0, x=cell(0, c)[0], y=cell(0, c)[1], s=BALL)))
    loose = [ball(sc, 1, cell(1, 2)), ball(sc, 1, cell(1, 3))]
    ball(sc, 0, cell(1, 4))
    ball(sc, 3, cell(1, 6))
    gun = Gun(sc, 1)
    target = cell(2, 3)
    shot, arrive = gun.shoot(10, [CANNON, target], next_colour=1)
    pop(sc, [shot] + loose, arrive + 2, stagger=2)
    # The frozen bubbles touching the popped ones only thaw.
    for k, tr in enumerate(ice):
        st = tr.state()
        tr.hold(arrive + 6 + k * 2).to(arrive + 12 + k * 2, 'out', s=BALL * 1.15, a=0).hide(arrive + 13 + k * 2)
        burst(sc, 'iceboom', (st['x'], st['y']), arrive + 6 + k * 2, s=BALL)
    second = cell(1, 2)
    shot2, arrive2 = gun.shoot(78, [CANNON, second], next_colour=0)
    pop(sc, [shot2] + icy, arrive2 + 2, stagger=2)
    return sc


def honeycomb():
    sc = Scene('Tutor_33', 150)
    field(sc)
    for c in (0, 1, 2, 5, 6, 7, 8, 9):
        ball(sc, 5, cell(0, c))
    stalk = [ball(sc, 3, cell(0, 3)), ball(sc, 3, cell(0, 4)), ball(sc, 3, cell(1, 4))]
    combs = [sc.part('honeycomb', Track(0, x=p[0], y=p[1], s=HONEY))
             for p in (cell(2, 4), cell(2, 5), cell(3, 3), cell(3, 4), cell(3, 5))]
    gun = Gun(sc, 5)
    # A shot on the honeycomb only sticks.
    shot, arrive = gun.shoot(10, [CANNON, cell(4, 4)], next_colour=3)
    for tr in combs:
        shake(tr, arrive, 2)
    shake(shot, arrive, 2)
    # Popping its stalk drops the slab and whatever sticks to it.
    path = off_wall(CANNON, cell(1, 3), -1)
    shot2, arrive2 = gun.shoot(60, path, next_colour=5)
    pop(sc, [shot2] + stalk, arrive2 + 2, stagger=2)
    for i, tr in enumerate(combs + [shot]):
        fall(tr, arrive2 + 10 + i, vx=(-1) ** i * 0.5, vy=-1.5)
    return sc


def presents():
    sc = Scene('Tutor_36', 150)
    field(sc)
    for c, k in enumerate([0, 0, 1, 2, 2, 1, 0, 0, 1, 1]):
        if c not in (3, 4):
            ball(sc, k, cell(0, c))
    greens = [ball(sc, 2, cell(0, 3)), ball(sc, 2, cell(0, 4))]
    gift = sc.part('ball_2_morph', Track(0, x=cell(1, 4)[0], y=cell(1, 4)[1], s=BALL))
    plus = label_picture('label_plus5', '+5', ink='#1E6A12')
    gx, gy = cell(1, 4)
    sign = sc.part(plus, Track(0, x=gx, y=gy - 11 * BALL * 0.5, s=0.7), res=2)
    ball(sc, 0, cell(1, 2))
    ball(sc, 1, cell(1, 6))
    # The shots counter beside the cannon, with the shots left.
    counter = (-62, 128)
    sc.part('shots_counter', Track(0, x=counter[0], y=counter[1], s=0.42))
    numbers = {n: label_picture(f'label_{n}', str(n)) for n in (3, 2, 7)}
    three = sc.part(numbers[3], Track(0, x=counter[0], y=counter[1], s=0.9), res=2)
    gun = Gun(sc, 2)
    shot, arrive = gun.shoot(12, [CANNON, cell(2, 4)], next_colour=0)
    three.hide(34)
    two = sc.part(numbers[2], Track(34, x=counter[0], y=counter[1], s=0.9), res=2)
    t = arrive + 2
    pop(sc, [shot, gift] + greens, t, stagger=2)
    burst(sc, 'GiftBoom', (gx, gy), t + 2, s=BALL)
    # The bonus flies down to the counter and adds its shots.
    sign.hold(t + 2).to(t + 8, 'out', s=1.6).to(t + 28, 'io', x=counter[0], y=counter[1], s=1).hide(t + 29)
    two.hide(t + 29)
    seven = sc.part(numbers[7], Track(t + 29, x=counter[0], y=counter[1], s=1.5), res=2)
    seven.to(t + 37, 'back', s=0.9)
    return sc


def morph():
    sc = Scene('Tutor_51', 200)
    field(sc)
    top = [ball(sc, k, cell(0, c)) for c, k in enumerate([3, 3, 0, 1, 1, 0, 3, 3, 2, 2])]
    mx, my = cell(1, 4)
    red = sc.part('ball_0_morph', Track(0, x=mx, y=my, s=BALL))
    blue = sc.part('ball_1_morph', Track(0, x=mx, y=my, s=BALL).hide(0))
    icon = Track(0, spin=2, x=mx, y=my, s=1.4 * BALL, color=tint(1))
    sc.part('morph_icon', icon)
    ghost = Track()
    sc.part('morph_icon', ghost)
    ball(sc, 3, cell(1, 1))
    ball(sc, 2, cell(1, 7))
    gun = Gun(sc, 1)
    # A blue shot beside the red morph makes nothing: it matches as the colour it shows.
    shot, arrive = gun.shoot(12, [CANNON, cell(2, 4)], next_colour=1)
    shake(shot, arrive, 2)
    # Then it swaps: its icon spins off and the ball turns blue.
    swap = arrive + 4
    turned = 2 * swap
    ghost.set(swap, x=mx, y=my, s=1.4 * BALL, rot=turned, color=tint(1), a=1)
    ghost.to(swap + 30, 'linear', s=1.75 * BALL, rot=turned + 90)
    ghost.to(swap + 60, 'out', s=2.8 * BALL, rot=turned + 270, a=0).hide(swap + 61)
    red.hide(swap + 30)
    blue.set(swap + 30, vis=True)
    icon.set(swap + 30, color=tint(0))
    # Now a blue shot takes the morph with its blue neighbours.
    shot2, arrive2 = gun.shoot(swap + 40, [CANNON, cell(2, 5)], next_colour=0)
    t = arrive2 + 2
    pop(sc, [shot2, shot, blue, top[4], top[3]], t, stagger=2)
    icon.hold(t + 4).to(t + 8, 'out', a=0).hide(t + 9)
    return sc


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, source in GAME_PICTURES.items():
        shutil.copyfile(source, os.path.join(OUT, name + '.svg'))
    mark_pictures()
    scenes = [toad(), crab(), frozen(), honeycomb(), presents(), morph(), hive(), cloud(), cactus(), bumblebee(),
              flower(), game_over()]
    write(scenes)


def write(scenes):
    path = os.path.join(OUT, 'animation.json')
    with open(path) as fh:
        old = json.load(fh)
    made = {s.id for s in scenes}
    kept = [a for a in old['bundle'] if a['id'] not in made]
    pictures = dict(old.get('pictures', {}))
    built = []
    for s in scenes:
        built.append(s.build())
        pictures.update(s.pictures)
    anims = sorted(kept + built, key=lambda a: int(a['id'].split('_')[1]))
    text = '{\n  "scale": 1,\n'
    if pictures:
        text += '  "pictures": ' + json.dumps(pictures, sort_keys=True) + ',\n'
    text += '  "bundle": [\n'
    text += ',\n'.join('    ' + lib.dump_anim(a).replace('\n', '\n    ') for a in anims)
    text += '\n  ]\n}\n'
    with open(path, 'w') as fh:
        fh.write(text)
    # Only the pictures that some clip shows stay in the folder, since every one of them goes into the atlas.
    used = {p['texture'] for a in anims for p in a['parts']}
    for name in os.listdir(OUT):
        if name.endswith('.svg') and name[:-4] not in used:
            os.remove(os.path.join(OUT, name))


if __name__ == '__main__':
    main()
