#!/usr/bin/env python3
"""The gallery: pictures of the whole game to look through after a build.

    gallery.py [--drive build/drive] [--content build/content] [--source .] [--out build/gallery] [--jobs 3]

It writes into the output folder
  levels_N.png          contact sheets of every level's field at rest, small, each with its number;
  SCREEN_LANG.png       the start screen, the map, every dialog that opens by its key from the map, the start-level
                        window, the tutorial, the level's frame and the end-level window, in each language, at
                        540x960;
  sheet_LANG.png        one contact sheet of those a language;
  gallery.txt           what was made, and what was left out and why.

The pictures come from the test driver, run a few at a time. A language whose locale file the content sources do
not hold is left out; so is a dialog that no window is bound to yet, or that cannot open without the values its
opener gives it. Anything else that the driver fails at fails the gallery. The sheets need Python's imaging
library; without it the single pictures are still made.
"""
import argparse
import concurrent.futures
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

LANGUAGES = ['en_US', 'de_DE', 'fr_FR', 'it_IT', 'es_LA', 'pt_PT']
SCREEN = (540, 960)
LEVEL_SIZE = (270, 480)  # each level is drawn at half size, and shown at half that on its sheet
LEVELS_A_SHEET = 60
START_TIME = 1735689600000  # a fixed clock, so that every gallery shows the same lives and timers
# Windows that open only from their own road through the game; the gallery walks that road for them.
BY_ROAD = {'startLevelDialog', 'tutorialDialog', 'endLevelDialog'}
NOT_BOUND = 'no dialog is bound to the key'


def find_imaging():
    """The imaging library, from this interpreter or the system's own; none when neither has it."""
    try:
        from PIL import Image, ImageDraw, ImageFont
        return Image, ImageDraw, ImageFont
    except ImportError:
        system = '/usr/bin/python3'
        if os.path.realpath(sys.executable) != os.path.realpath(system) and os.path.exists(system) and \
                subprocess.run([system, '-c', 'import PIL'], capture_output=True).returncode == 0:
            os.execv(system, [system] + sys.argv)
        return None


class DriveError(Exception):
    pass


class Driver:
    def __init__(self, drive, content, work):
        self.drive, self.content, self.work = drive, content, work
        self.env = dict(os.environ, SDL_VIDEODRIVER='offscreen', SDL_AUDIODRIVER='dummy')

    def run(self, name, lines, options=(), past_first_level=False):
        """Runs a script in a fresh storage; gives the exit code, the states printed and the error text. A new player's
        play leads straight into the first level; one past it (two levels open) reaches the map."""
        storage = tempfile.mkdtemp(prefix=name + '.', dir=self.work)
        if past_first_level:
            with open(os.path.join(self.content, 'data', 'state.json')) as fh:
                player = json.load(fh)
            player['levels'] = [{'ident': '1', 'points': 3000, 'starsNum': 1}, {'ident': '2'}]
            os.makedirs(os.path.join(storage, 'data'))
            with open(os.path.join(storage, 'data', 'state.json'), 'w') as fh:
                json.dump([player], fh)
        command = [self.drive, '--content', self.content, '--storage', storage, '--seed', '7',
                   '--time', str(START_TIME)] + list(options)
        done = subprocess.run(command, input='\n'.join(lines) + '\n', capture_output=True, text=True,
                              env=self.env, timeout=300)
        shutil.rmtree(storage, ignore_errors=True)
        states = []
        for line in done.stdout.splitlines():
            try:
                states.append(json.loads(line))
            except ValueError:
                pass
        return done.returncode, states, done.stderr.strip()


def shoot_level(driver, out, path):
    number = int(os.path.basename(path)[:3])
    shot = os.path.join(out, f'level_{number:03d}.png')
    code, _, errors = driver.run(f'level{number}', ['wait armed', 'frames 10', f'shot {shot}'],
                                 ['--size', f'{LEVEL_SIZE[0]}x{LEVEL_SIZE[1]}', '--level', path])
    if code != 0 or not os.path.exists(shot):
        raise DriveError(f'level {number}: {errors or "no picture"}')
    return number, shot


def to_map():
    return ['wait startBtn', 'tap startBtn', 'wait screen map', 'frames 60']


def shoot_dialog(driver, out, lang, key):
    """A dialog opened by its key over the map; none when it cannot be opened so."""
    shot = os.path.join(out, f'{key}_{lang}.png')
    code, states, errors = driver.run(f'{key}.{lang}', to_map() + [f'dialog {key}', 'frames 40', f'shot {shot}',
                                                                    'state'], lang_options(lang), past_first_level=True)
    if code != 0:
        if f'dialog {key}:' in errors:
            return key, None, errors.split(f'dialog {key}: ', 1)[-1]
        raise DriveError(f'{key} in {lang}: {errors}')
    return key, shot, uncaught(states)


def shoot_road(driver, out, lang):
    """The start screen and a new player's first level, from its tutorial to its end-level window; then, for a player
    past it, the map and a level's start window."""
    names = ['start', 'map', 'startLevelDialog', 'tutorialDialog', 'level', 'endLevelDialog']
    shots = {n: os.path.join(out, f'{n}_{lang}.png') for n in names}
    first = ['wait startBtn', 'frames 30', f'shot {shots["start"]}', 'tap startBtn', 'wait screen scene',
             'wait tutorialDialog', 'frames 60', f'shot {shots["tutorialDialog"]}', 'tap close:root', 'wait armed',
             'frames 20', f'shot {shots["level"]}', 'play', 'wait screen map', 'wait endLevelDialog', 'frames 40',
             f'shot {shots["endLevelDialog"]}', 'state']
    code, states, errors = driver.run(f'road.{lang}', first, lang_options(lang))
    if code != 0:
        raise DriveError(f'the road through the first level in {lang}: {errors}')
    past = to_map() + [f'shot {shots["map"]}', 'level 1', 'wait startLevelDialog', 'frames 40',
                       f'shot {shots["startLevelDialog"]}', 'state']
    code, more, errors = driver.run(f'map.{lang}', past, lang_options(lang), past_first_level=True)
    if code != 0:
        raise DriveError(f'the map and a start window in {lang}: {errors}')
    return [(n, shots[n]) for n in names], uncaught(states + more)


def uncaught(states):
    return '; '.join(str(e) for s in states for e in s.get('errors', []))


def lang_options(lang):
    return ['--lang', lang.replace('_', '-')]


def dialog_keys(source):
    """The dialog keys that the game binds, as its bindings name them, less those reached by their own road."""
    with open(os.path.join(source, 'src', 'shell', 'dialog', 'DialogBindings.h')) as fh:
        keys = re.findall(r'constexpr const char\* \w+ = "(\w+)";', fh.read())
    return [k for k in keys if k not in BY_ROAD]


# ---------- sheets ----------
def font(ImageFont, size):
    for path in ('/usr/share/fonts/opentype/dosis/Dosis-Bold.otf', '/usr/share/fonts/truetype/dosis/Dosis-Bold.ttf'):
        if os.path.exists(path):
            return ImageFont.truetype(path, size)
    return ImageFont.load_default()


def level_sheets(imaging, shots, out):
    Image, ImageDraw, ImageFont = imaging
    w, h = LEVEL_SIZE[0] // 2, LEVEL_SIZE[1] // 2
    cols = 10
    label = font(ImageFont, 22)
    made = []
    numbers = sorted(shots)
    for k in range(0, len(numbers), LEVELS_A_SHEET):
        part = numbers[k:k + LEVELS_A_SHEET]
        rows = (len(part) + cols - 1) // cols
        sheet = Image.new('RGB', (cols * (w + 4) + 4, rows * (h + 4) + 4), (40, 44, 52))
        for i, n in enumerate(part):
            im = Image.open(shots[n]).convert('RGB').resize((w, h), Image.LANCZOS)
            draw = ImageDraw.Draw(im)
            draw.rectangle((0, 0, 44, 26), fill=(0, 0, 0))
            draw.text((4, 1), str(n), fill=(255, 255, 255), font=label)
            sheet.paste(im, (4 + (i % cols) * (w + 4), 4 + (i // cols) * (h + 4)))
        name = os.path.join(out, f'levels_{k // LEVELS_A_SHEET + 1}.png')
        sheet.save(name)
        made.append(name)
    return made


def language_sheet(imaging, lang, shots, out):
    Image, ImageDraw, ImageFont = imaging
    w, h = SCREEN[0] // 3, SCREEN[1] // 3
    cols = 6
    label = font(ImageFont, 15)
    rows = (len(shots) + cols - 1) // cols
    sheet = Image.new('RGB', (cols * (w + 6) + 6, rows * (h + 26) + 6), (40, 44, 52))
    draw = ImageDraw.Draw(sheet)
    for i, (name, path) in enumerate(shots):
        x, y = 6 + (i % cols) * (w + 6), 6 + (i // cols) * (h + 26)
        sheet.paste(Image.open(path).convert('RGB').resize((w, h), Image.LANCZOS), (x, y + 20))
        draw.text((x, y), name, fill=(255, 255, 255), font=label)
    path = os.path.join(out, f'sheet_{lang}.png')
    sheet.save(path)
    return path


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = os.path.normpath(os.path.join(here, '..', '..'))
    parser = argparse.ArgumentParser(description='Pictures of every level, screen and dialog.')
    parser.add_argument('--drive', default=os.path.join(root, 'build', 'drive'))
    parser.add_argument('--content', default=os.path.join(root, 'build', 'content'))
    parser.add_argument('--source', default=root, help='the repository, for its locale files and dialog keys')
    parser.add_argument('--out', default=os.path.join(root, 'build', 'gallery'))
    parser.add_argument('--jobs', type=int, default=3)
    args = parser.parse_args()
    imaging = find_imaging()
    for what, path in (('driver', args.drive), ('content', args.content)):
        if not os.path.exists(path):
            print(f'gallery: no {what} at {path}', file=sys.stderr)
            return 1
    shutil.rmtree(args.out, ignore_errors=True)
    os.makedirs(args.out)
    work = tempfile.mkdtemp(prefix='gallery.')
    shots_dir = os.path.join(work, 'levels')
    os.makedirs(shots_dir)
    driver = Driver(os.path.abspath(args.drive), os.path.abspath(args.content), work)
    report = []
    langs = [l for l in LANGUAGES
             if os.path.exists(os.path.join(args.source, 'content', 'locale', f'locale_{l}.json'))]
    for l in LANGUAGES:
        if l not in langs:
            report.append(f'{l}: left out, the content has no locale file for it')
    keys = dialog_keys(args.source)
    level_files = sorted(os.path.join(args.content, 'data', 'levels', f)
                         for f in os.listdir(os.path.join(args.content, 'data', 'levels')) if re.match(r'\d{3}\.xml$', f))
    # At most three drivers at once: the machine is shared.
    pool = concurrent.futures.ThreadPoolExecutor(max(1, min(3, args.jobs)))
    try:
        levels = [pool.submit(shoot_level, driver, shots_dir, f) for f in level_files]
        roads = {l: pool.submit(shoot_road, driver, args.out, l) for l in langs}
        dialogs = {l: [pool.submit(shoot_dialog, driver, args.out, l, k) for k in keys] for l in langs}
        level_shots = dict(f.result() for f in levels)
        per_lang = {}
        for l in langs:
            shots, errors = roads[l].result()
            if errors:
                report.append(f'{l}: uncaught errors on the way through the first level: {errors}')
            for f in dialogs[l]:
                key, shot, note = f.result()
                if shot is None:
                    if l == langs[0]:
                        report.append(f'{key}: left out, ' + ('no window is bound to it' if NOT_BOUND in note
                                                               else f'it does not open by its key ({note})'))
                    continue
                if note:
                    report.append(f'{key} in {l}: uncaught errors: {note}')
                shots.append((key, shot))
            per_lang[l] = shots
    except (DriveError, subprocess.TimeoutExpired) as e:
        pool.shutdown(wait=True, cancel_futures=True)
        shutil.rmtree(work, ignore_errors=True)
        print(f'gallery: the driver failed: {e}', file=sys.stderr)
        return 1
    pool.shutdown()
    made = []
    if imaging:
        made += level_sheets(imaging, level_shots, args.out)
        made += [language_sheet(imaging, l, per_lang[l], args.out) for l in langs]
    else:
        report.append('no contact sheets: Python has no imaging library (Debian: python3-pil)')
        for n, path in level_shots.items():
            shutil.copy(path, args.out)
    shutil.rmtree(work, ignore_errors=True)
    count = sum(len(s) for s in per_lang.values())
    summary = [f'{len(level_shots)} levels, {count} screens and dialogs in {len(langs)} languages '
               f'({", ".join(langs)})'] + report
    with open(os.path.join(args.out, 'gallery.txt'), 'w') as fh:
        fh.write('\n'.join(summary) + '\n')
    print(f'gallery: {summary[0]}, in {args.out}; {len(report)} things left out or noted in gallery.txt')
    return 0


if __name__ == '__main__':
    sys.exit(main())
