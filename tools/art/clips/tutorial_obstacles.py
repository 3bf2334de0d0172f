"""The tutorial clips of the obstacles that act each shot, and of the cactus and the flower: each wakes, counts or
acts on the little field as the field's own obstacle does, playing that obstacle's clip."""
from tutorial_kit import BALL, CANNON, Clip, Scene, Track, cell, fall
from tutorial_parts import Gun, ball, burst, field, pop, shake

CLOUD = 1.65 / 2 * 1.13  # the obstacles' clip scales in the field, from the skin's values
HIVE = 1.14 / 2 * 1.13
BEE = 3 / 2 * 1.13
COUNTER = 1.59 / 2 * 1.13
DING = 1.59 / 2 * 1.13
HONEY = 1.14 * BALL  # honeycomb and cactus show at the base look's 1.14

NEIGHBOURS = [(44, 0), (-44, 0), (22, 38), (-22, 38), (22, -38), (-22, -38)]  # right, left, lower, upper


def around(p):
    return [(p[0] + dx, p[1] + dy) for dx, dy in NEIGHBOURS]


def hanging(cells):
    """The cells of `cells` that no chain of neighbours joins to the ceiling row."""
    seen = {p for p in cells if p[1] == cell(0, 0)[1]}
    todo = list(seen)
    while todo:
        p = todo.pop()
        for q in around(p):
            if q in cells and q not in seen:
                seen.add(q)
                todo.append(q)
    return [p for p in cells if p not in seen]


def grid(sc, rows):
    """Bubbles from rows of colour indices (None for an empty cell), by cell."""
    out = {}
    for r, row in enumerate(rows):
        for c, k in enumerate(row):
            if k is not None:
                out[cell(r, c)] = ball(sc, k, cell(r, c))
    return out


def little_field(anim_id, length, rows):
    """A clip's scene on the little field, with its bubbles from `rows` (see `grid`)."""
    sc = Scene(anim_id, length)
    field(sc)
    return sc, grid(sc, rows)


def obstacle(sc, name, ident, at, scale):
    """The obstacle's own clip from the game's bubbles, `name` in the clip's folder, standing at cell `at`; with the
    track that places it."""
    place = Track(0, x=at[0], y=at[1])
    return sc.actor(Clip('Bubbles', name), ident, place, scale * BALL), place


def wake(sc, gun, cells):
    """The first shot, beside the obstacle at (1, 4): it pops the pair above and wakes it. The frame it settles at."""
    shot, arrive = gun.shoot(10, [CANNON, cell(1, 3)], next_colour=0)
    pop(sc, [shot, cells[cell(0, 3)], cells[cell(0, 4)]], arrive + 2, stagger=2)
    return arrive


def hive():
    _ = None
    sc, cells = little_field('Tutor_55', 240,
                             [[1, 1, 4, 2, 2, 1, 4, 3, 3, 1],
                              [_, _, _, _, _, 4, _, _, _]])
    hive_actor = obstacle(sc, 'Bubbles_Hive', 'hive', cell(1, 4), HIVE)[0]
    hive_actor.play(0, 'Hive_1').play(12, 'Hive_1_Idle').then('Hive_1')
    gun = Gun(sc, 2)
    # The shot that pops beside it wakes it, and counts already.
    tick = wake(sc, gun, cells) + 6
    hive_actor.play(tick, 'Hive_1-2').then('Hive_2')
    # Two more shots elsewhere count it down.
    shot, arrive = gun.shoot(tick + 10, [CANNON, cell(1, 7)], next_colour=5, aim_frames=16)
    shake(shot, arrive, 1)
    tick = arrive + 4
    hive_actor.play(tick, 'Hive_2-3').then('Hive_3')
    shot, arrive = gun.shoot(tick + 10, [CANNON, cell(2, 8)], next_colour=3, aim_frames=16)
    tick = arrive + 4
    hive_actor.play(tick, 'Hive_3-4').then('Hive_4')
    # At the fourth it fills the free cells round it and closes again.
    shot, arrive = gun.shoot(tick + 10, [CANNON, cell(1, 1)], next_colour=2, aim_frames=16)
    tick = arrive + 4
    hive_actor.play(tick, 'Hive_bloom').then('Close_door').then('Hive_1')
    for p, k in zip((cell(1, 3), cell(2, 5), cell(2, 4), cell(0, 4)), (3, 0, 1, 5)):
        sc.part(f'ball_{k}', Track(tick + 4, x=p[0], y=p[1], s=BALL, a=0).to(tick + 34, 'linear', a=1))
    return sc


def cloud():
    _ = None
    sc, cells = little_field('Tutor_66', 250,
                             [[3, 3, 0, 2, 2, 3, 0, 4, 4, 3],
                              [_, _, _, _, _, 1, _, _, _],
                              [_, _, _, _, _, 4, _, _, _, _]])
    cx, cy = cell(1, 4)
    cloud_actor = obstacle(sc, 'Bubbles_Cloud', 'cloud', (cx, cy), CLOUD)[0]
    cloud_actor.play(0, 'Sleep', loop=True)
    gun = Gun(sc, 2)
    woken = wake(sc, gun, cells)

    def freeze(t, target):
        flake = Track(t, x=cx, y=cy, s=0.1 * BALL, a=0)
        flake.to(t + 60, 'io', x=target[0], y=target[1], s=BALL, a=1).hide(t + 61)
        sc.part('snowflake', flake)
        sc.part('ice', Track(t + 60, x=target[0], y=target[1], s=BALL * 1.2, a=0.4).to(t + 64, 'out', s=BALL, a=1))
        cloud_actor.play(t, 'open').then('flew').then('up', loop=True)

    # Woken, it freezes a neighbour at that very shot, and one more at every shot after.
    tick = woken + 6
    cloud_actor.play(tick, 'wake_up')
    freeze(tick + cloud_actor.length('wake_up'), cell(1, 5))
    shot, arrive = gun.shoot(tick + 70, [CANNON, cell(1, 7)], next_colour=3)
    shake(shot, arrive, 1)
    freeze(arrive + 4, cell(2, 5))
    return sc


def cactus():
    sc = Scene('Tutor_81', 124)
    field(sc)
    _, C = None, 'C'
    rows = [[1, 1, 1, 1, 1, 1, 1, 1, 1, 1],
            [4, 4, 4, 4, C, 4, 4, 4, 4],
            [3, 5, 3, 5, C, 5, 3, 5, 3, 5],
            [_, 5, 3, 3, C, 5, 3, 5, _],
            [_, _, _, 3, _, _, 5, _, _, _]]
    cells, kinds = {}, {}
    for r, row in enumerate(rows):
        for c, k in enumerate(row):
            if k is None:
                continue
            p = cell(r, c)
            kinds[p] = k
            if k == C:
                cells[p] = sc.part('cactus', Track(0, x=p[0], y=p[1], s=HONEY))
            else:
                cells[p] = ball(sc, k, p)
    gun = Gun(sc, 0)
    target = cell(4, 5)
    shot, arrive = gun.shoot(12, [CANNON, target], next_colour=2)
    cells[target], kinds[target] = shot, 0
    # The cactus beside the settled shot blows up with its neighbours, and every cactus among them goes too.
    bombs, exploded = [], set()

    def explode(p):
        exploded.add(p)
        for q in [p] + around(p):
            if q not in kinds:
                continue
            if kinds[q] == C and q not in exploded:
                explode(q)
            if (kinds[q] != C or q == p) and q not in bombs:
                bombs.append(q)

    explode(cell(3, 4))
    t = arrive + 3
    for i, p in enumerate(bombs):
        if kinds[p] == C:
            cells[p].hold(t + i).to(t + i + 3, 'out', s=HONEY * 1.3, a=0).hide(t + i + 4)
            burst(sc, 'poof_boom', p, t + i, s=BALL, step=1)
        else:
            pop(sc, [cells[p]], t + i)
        del kinds[p]
    for i, p in enumerate(hanging(set(kinds))):
        fall(cells[p], t + len(bombs) + 2 + i, vx=0.4 * (-1) ** i, vy=-1.5)
    return sc


def bumblebee():
    _ = None
    sc, cells = little_field('Tutor_101', 250,
                             [[0, 0, 5, 2, 2, 4, 1, 3, 3, 0],
                              [_, _, _, _, _, 1, _, _, _],
                              [_, _, _, _, 3, 5, _, _, _, _]])
    bx, by = cell(1, 4)
    bee, bee_place = obstacle(sc, 'Bubbles_Bumblebee', 'bee', (bx, by), BEE)
    bee.play(0, 'Bee_1_Idle', loop=True)
    gun = Gun(sc, 2)
    tick = wake(sc, gun, cells) + 6
    bee.play(tick, 'Bee_3_Idle', loop=True)
    shot, arrive = gun.shoot(tick + 14, [CANNON, cell(1, 7)], next_colour=5, aim_frames=16)
    tick = arrive + 4
    bee.play(tick, 'Transformation_3-4').then('Bee_4_Idle', loop=True)
    shot, arrive = gun.shoot(tick + 22, [CANNON, cell(2, 8)], next_colour=1, aim_frames=16)
    tick = arrive + 4
    bee.play(tick, 'Transformation_4-5').then('Bee_5_Idle', loop=True)
    shot, arrive = gun.shoot(tick + 22, [CANNON, cell(1, 1)], next_colour=2, aim_frames=16)
    # The fourth turns the bee and the colour bubbles round it into honeycomb.
    tick = arrive + 4
    bee.play(tick, 'Magic')
    bee_place.hold(tick + 6).to(tick + 14, 'out', a=0).hide(tick + 15)
    for i, p in enumerate([(bx, by), cell(1, 5), cell(2, 5), cell(2, 4), cell(0, 5)]):
        if p in cells:
            cells[p].hold(tick + 6 + i * 2).to(tick + 12 + i * 2, 'io', a=0).hide(tick + 13 + i * 2)
        sc.part('honeycomb', Track(tick + 6 + i * 2, x=p[0], y=p[1], s=HONEY * 0.6, a=0)
                .to(tick + 12 + i * 2, 'back', s=HONEY, a=1))
    return sc


def flower():
    _ = None
    sc, cells = little_field('Tutor_121', 220,
                             [[3, 3, 2, 2, 2, 3, 3, 0, 3, 3],
                              [_, _, _, 2, 2, _, 0, 0, _],
                              [_, _, _, _, _, _, _, _, _, _]])
    ding, place = obstacle(sc, 'Bubbles_Ding', 'flower', cell(2, 4), DING)
    ding.play(0, 'Ding_Idle_1').play(50, 'Ding_Idle_1')
    gun = Gun(sc, 3)
    # A shot that settles beside the flower loses the level.
    shot, arrive = gun.shoot(10, [CANNON, cell(2, 5)], next_colour=0)
    ding.play(arrive, 'Ding_boon').then('Ding_leaf')
    place.hold(arrive).to(arrive + 10, 'back', s=1.8).hold(arrive + 52).to(arrive + 58, 'io', s=1)
    sc.part('cross', Track(arrive + 6, x=0, y=40, s=0.3, a=0).to(arrive + 14, 'back', s=1, a=1)
            .hold(arrive + 52).to(arrive + 58, 'out', a=0).hide(arrive + 59))
    shot.hold(arrive + 52).to(arrive + 58, 'out', a=0).hide(arrive + 59)
    ding.play(arrive + 58, 'Ding_Idle_1')
    # Well away from it, the same shot is a good one.
    shot2, arrive2 = gun.shoot(arrive + 64, [CANNON, cell(2, 7)], next_colour=2)
    pop(sc, [shot2, cells[cell(1, 6)], cells[cell(1, 7)], cells[cell(0, 7)]], arrive2 + 2, stagger=2)
    sc.part('tick', Track(arrive2 + 12, x=0, y=40, s=0.3, a=0).to(arrive2 + 20, 'back', s=1, a=1))
    return sc


def game_over():
    _ = None
    sc, cells = little_field('Tutor_141', 236,
                             [[3, 3, 4, 3, 0, 0, 3, 4, 4, 3],
                              [_, _, _, 0, 0, 1, _, _, _],
                              [_, _, _, _, _, 1, _, _, _, _]])
    counter, place = obstacle(sc, 'Bubbles_Flower', 'counter', cell(2, 4), COUNTER)
    counter.play(0, 'idle').play(8, 'distort').then('idle')
    gun = Gun(sc, 1)
    # Woken by the pop beside it, it counts down a shot at a time.
    shot, arrive = gun.shoot(10, [CANNON, cell(2, 6)], next_colour=3)
    pop(sc, [shot, cells[cell(1, 5)], cells[cell(2, 5)]], arrive + 2, stagger=2)
    counter.play(arrive + 6, 'fall_1')
    shot, arrive = gun.shoot(arrive + 40, [CANNON, cell(1, 1)], next_colour=0, aim_frames=18)
    counter.play(arrive + 4, 'fall_2')
    # Pop what holds it, and it drops before it runs out.
    shot, arrive = gun.shoot(arrive + 40, [CANNON, cell(2, 3)], next_colour=1)
    reds = [cells[p] for p in (cell(1, 3), cell(1, 4), cell(0, 4), cell(0, 5))]
    pop(sc, [shot] + reds, arrive + 2, stagger=2)
    fall(place, arrive + 12, vy=-1.5)
    sc.part('tick', Track(arrive + 30, x=0, y=40, s=0.3, a=0).to(arrive + 38, 'back', s=1, a=1))
    return sc
