"""The gallery's roads through the game: driver scripts that reach each screen and dialog as a player meets it, with
the data it shows in play, and take its pictures on the way.

A road is a name, how it starts (a new player, or one past the first level; offline, or against the local services)
and its script. `snap NAME` in a script stands for the picture in both shapes of the window: portrait as the road
runs, then landscape, then back; `first NAME` for one portrait picture taken at once, as a window first appears.
"""

PORTRAIT = (540, 960)
LANDSCAPE = (960, 540)
TALL = (400, 1000)  # a tall phone's shape, 1:2.5

# Every key of the dialog bindings that no road draws, and why; the gallery names them in its report.
NOT_DRAWN = {
    'preloaderDialog': 'the busy sign over a request, drawn on its own with nothing of the game\'s',
    'offerDialog': 'the sale, which opens only for a sale pack that this game\'s catalogue never holds',
}

# The levels that open with a tutorial.
TUTORIALS = [1, 2, 3, 4, 5, 6, 7, 9, 11, 13, 21, 33, 36, 51, 55, 66, 81, 101, 121, 141]

# The first level of each land of the map but the lowest.
LAND_STARTS = [11, 21, 31, 41, 51, 61, 71, 81, 91, 101, 121, 141, 161]

# A real five-day daily bonus record as a web server's start gives it, on its third day.
DAILY = ('{"messid": "3", "dailyPrototypes": [{"id": "1", "reward": {"cash": 1}}, '
         '{"id": "2", "reward": {"boosters": "12|2"}}, {"id": "3", "reward": {"cash": 3}}, '
         '{"id": "4", "reward": {"boosters": "11|2"}}, {"id": "5", "reward": {"boosters": "13|5"}}]}')


class Road:
    def __init__(self, name, lines, past_first_level=False, online=False, player=None, languages=None):
        self.name, self.lines, self.past_first_level, self.online = name, lines, past_first_level, online
        self.player = player or {}  # more of the saved player's members, for a player past the first level
        self.languages = languages  # the languages it is drawn in, when not all: a road with no words to read

    def shots(self):
        """The names of the pictures the road takes, in order, each with its shapes."""
        made = []
        for line in self.lines:
            word, _, name = line.partition(' ')
            if word == 'snap':
                made += [(name, 'portrait'), (name, 'landscape')]
            elif word == 'first':
                made.append((name, 'portrait'))
            elif word == 'tall':
                made.append((name, 'tall'))
        return made

    def script(self, path_of):
        """The driver's script, with each picture written to `path_of(name, shape)`."""
        out = []
        for line in self.lines:
            word, _, name = line.partition(' ')
            if word == 'snap':
                out += ['frames 40', f'shot {path_of(name, "portrait")}', f'resize {LANDSCAPE[0]} {LANDSCAPE[1]}',
                        'frames 40', f'shot {path_of(name, "landscape")}', f'resize {PORTRAIT[0]} {PORTRAIT[1]}',
                        'frames 20']
            elif word == 'first':
                out += ['frames 1', f'shot {path_of(name, "portrait")}']
            elif word == 'tall':
                out += [f'resize {TALL[0]} {TALL[1]}', 'frames 40', f'shot {path_of(name, "tall")}',
                        f'resize {PORTRAIT[0]} {PORTRAIT[1]}', 'frames 20']
            else:
                out.append(line)
        return out + ['state']


def close():
    return ['tap close:root', 'frames 20']


def ranked():
    # The friends ranking of a level's windows fades its heading and connect button in a second and a half after it
    # opens; the window as a player reads it has them whole.
    return ['frames 60']


def to_map():
    return ['wait startBtn', 'tap startBtn', 'wait screen map', 'frames 60']


ROADS = [
    # A new player: the start screen, its help and a connection that fails offline, the first level's tutorial and field, and its win.
    Road('first', [
        'wait startBtn', 'frames 30', 'snap start', 'tap helpBtn', 'wait fbSyncMotivationDialog',
        'snap fbSyncMotivationDialog', *close(), 'tap fbSyncBtn', 'wait infoIconDialog', 'snap infoIconDialog_offline',
        *close(), 'tap startBtn', 'wait screen scene', 'wait tutorialDialog', 'frames 60', 'snap tutorialDialog',
        'tap close:root', 'wait armed', 'frames 20', 'snap level', 'tall level_tall', 'play', 'wait screen map',
        'wait endLevelDialog', 'first endLevelDialog_first', *ranked(), 'snap endLevelDialog',
    ]),
    # A new player who asks to leave the first level, stays, runs out of shots and loses it.
    Road('loss', [
        'wait startBtn', 'tap startBtn', 'wait screen scene', 'wait tutorialDialog', 'tap close:root', 'wait armed',
        'tap show:mobileOptions', 'frames 20', 'snap settingsPanelDialog', 'tap exitBtn', 'wait messageDialog',
        'snap messageDialog', 'tap cancel', 'frames 20', 'tap show:mobileOptions', 'frames 20', 'wait armed',
        'shots 1', 'fire 60 200', 'wait buyMoreTurnsDialog', 'snap buyMoreTurnsDialog', 'tap close:root',
        'wait endLevelDialog', *ranked(), 'snap endLevelDialog_lose',
    ]),
    # A player past the first level, offline: the map, a level's start window, and what a level offers and sells.
    Road('map', to_map() + [
        'snap map', 'level 2', 'wait startLevelDialog', *ranked(), 'snap startLevelDialog', *close(),
        'booster 11', 'wait boosterBuyDialog', 'snap boosterBuyDialog_penguin', *close(),
        'booster 12', 'wait boosterBuyDialog', 'snap boosterBuyDialog_toad', *close(),
        'booster 13', 'wait boosterBuyDialog', 'snap boosterBuyDialog_crab', *close(),
        'propose 11 free', 'snap boosterProposeDialog_free', *close(),
        'propose 12 life', 'snap boosterProposeDialog_life', *close(),
        'propose 13 bubbles', 'snap boosterProposeDialog_bubbles', *close(),
        'revive frag', 'wait reviveDialog', 'snap reviveDialog_flower', *close(),
        'revive timeout', 'wait reviveDialog', 'snap reviveDialog_counter', *close(),
        'unlock booster 12 fireworks present', 'snap unlockDialog_booster', *close(),
        'unlock obstacle cactus', 'snap unlockDialog_obstacle', *close(),
        'key ctrl+shift+e', 'wait getMoreLivesDialog', 'snap getMoreLivesDialog', *close(),
        'daily ' + DAILY, 'dialog dailyDialog', 'wait dailyDialog', 'snap dailyDialog', 'tap btnCollect', 'frames 20',
        'dialog fbConnectLoadginDialog', 'first fbConnectLoadginDialog',
    ], past_first_level=True),
    # A player past the first level who connects on the map against the local services: friends, their mail and their ranking,
    # the bank with the store's packs, the friend picker, gifts, invitations and a brag.
    Road('online', to_map() + [
        'tap fbConnectRoundBtn', 'wait standInAccept', 'tap standInAccept', 'wait infoIconDialog',
        'snap infoIconDialog_connected', *close(), 'frames 60', 'snap map_friends',
        # The offer to send the friends a free gift, which the game builds but does not open yet; once shown it is
        # spent, so the player here has never seen it.
        'dialog sendGiftDialog', 'wait sendGiftDialog', 'snap sendGiftDialog', *close(),
        'tap btnMail', 'wait mailboxDialog', 'frames 30', 'snap mailboxDialog', *close(),
        'tap open:bank', 'wait bankDialog', 'wait button_buy', 'snap bankDialog', *close(),
        'key ctrl+shift+e', 'wait getMoreLivesDialog', 'tap btnAskFriends', 'wait friendsSelectDialog', 'frames 20',
        'snap friendsSelectDialog', *close(), 'try tap close:root', 'frames 20',
        'dialog inviteFriendsDialog', 'wait inviteFriendsDialog', 'snap inviteFriendsDialog', *close(),
        'brag level 202 1', 'wait bragDialog', 'snap bragDialog', *close(), 'try wait standInCancel', 'try tap standInCancel',
        'frames 20',
        'level 1', 'wait startLevelDialog', *ranked(), 'snap startLevelDialog_friends',
    ], past_first_level=True, online=True, player={'windowsConfig': 0}),
    # Every level's tutorial window, as its level opens it.
    Road('tutorials', to_map() + [
        line for n in TUTORIALS for line in (f'tutorial {n}', 'wait tutorialDialog', 'frames 20',
                                             f'snap tutorialDialog_{n}', *close())
    ], past_first_level=True),
    # Where each land of the map meets the next, near the first level of the land above, for a player who has
    # played them all.
    Road('lands', to_map() + [
        line for n in LAND_STARTS for line in (f'level {n}', 'wait startLevelDialog', *close(), 'frames 40',
                                               f'snap map_land_{n}')
    ], past_first_level=True, player={'levels': [{'ident': str(n), 'points': 3000, 'starsNum': 1}
                                                  for n in range(1, 181)]}, languages=['en_US']),
    # A level left through the quit question, whose end offers the banner for another game.
    Road('banner', to_map() + [
        'frames 120', 'level 2', 'tap level:play', 'wait screen scene', 'frames 30', 'tap close:root', 'frames 10',
        'wait armed', 'tap show:mobileOptions', 'frames 20', 'tap exitBtn', 'frames 20', 'tap accept',
        'wait crossPormoDialog', 'frames 60', 'snap crossPormoDialog',
    ], past_first_level=True, online=True),
]


def drawn_keys():
    """The dialog keys that some road draws: each picture's name up to its first underscore."""
    return {name.split('_')[0] for road in ROADS for name, _ in road.shots()}
