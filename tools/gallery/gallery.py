#!/usr/bin/env python3
"""The gallery: pictures of the whole game to look through after a build.

    gallery.py [--drive build/drive] [--services build/local-services] [--content build/content] [--source .]
               [--out build/gallery] [--jobs 4] [--no-levels]

It writes into the output folder
  levels_N.png               contact sheets of every level's field at rest, small, each with its number;
  NAME_LANG_SHAPE.png        every screen and dialog as a player meets it, with the data of play (see roads.py), in
                             each language, in a portrait (540x960) and a landscape (960x540) window, and a few in a
                             tall one (400x1000) or at the first frame they show;
  sheet_LANG_SHAPE.png       one contact sheet of those a language and shape (the tall ones go with the portrait);
  gallery.txt                what was made, and what was left out and why.

The pictures come from the test driver, a few runs at a time, each road in a fresh storage; the online roads run
against a local stand-in services' process of their own. A language whose locale file the content sources do not
hold is left out; the report names every bound dialog key that no road draws. Anything that the driver fails at
fails the gallery. The sheets need Python's imaging library; without it the single pictures are still made.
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
import time

import roads

LANGUAGES = ['en_US', 'de_DE', 'fr_FR', 'it_IT', 'es_LA', 'pt_PT']
LEVEL_SIZE = (270, 480)  # each level is drawn at half size, and shown at half that on its sheet
LEVELS_A_SHEET = 60
START_TIME = 1735689600000  # a fixed clock, so that every gallery shows the same lives and timers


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

    def run(self, name, lines, options=(), past_first_level=False, player=None):
        """Runs a script in a fresh storage; gives the exit code, the states printed and the error text. A new player's
        play leads straight into the first level; one past it (two levels open) reaches the map."""
        storage = tempfile.mkdtemp(prefix=name + '.', dir=self.work)
        more = player
        if past_first_level:
            with open(os.path.join(self.content, 'data', 'state.json')) as fh:
                player = json.load(fh)
            player['levels'] = [{'ident': '1', 'points': 3000, 'starsNum': 1}, {'ident': '2'}]
            player.update(more or {})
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


class Services:
    """The local stand-in services for one online road, on a free loopback port, with data of their own."""

    def __init__(self, program, folder):
        self.folder = folder
        self.process = subprocess.Popen([program, '--data', folder, '--port', '0'], stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        served = os.path.join(folder, 'settings')
        for _ in range(200):
            if os.path.exists(served) and os.path.getsize(served) > 0:
                break
            if self.process.poll() is not None:
                raise DriveError('the local services did not start')
            time.sleep(0.05)
        else:
            self.stop()
            raise DriveError('the local services did not answer')
        self.settings = os.path.join(folder, 'game.settings')
        with open(served) as fh, open(self.settings, 'w') as out:
            out.write(fh.read() + 'store=standin\n')

    def stop(self):
        self.process.terminate()
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


def shoot_level(driver, out, path):
    number = int(os.path.basename(path)[:3])
    shot = os.path.join(out, f'level_{number:03d}.png')
    code, _, errors = driver.run(f'level{number}', ['wait armed', 'frames 10', f'shot {shot}'],
                                 ['--size', f'{LEVEL_SIZE[0]}x{LEVEL_SIZE[1]}', '--level', path])
    if code != 0 or not os.path.exists(shot):
        raise DriveError(f'level {number}: {errors or "no picture"}')
    return number, shot


def shoot_road(driver, services, out, lang, road):
    """One road in one language; gives its pictures as (name, shape, file) and the uncaught errors met."""
    def path_of(name, shape):
        return os.path.join(out, f'{name}_{lang}_{shape}.png')

    options = lang_options(lang) + ['--size', f'{roads.PORTRAIT[0]}x{roads.PORTRAIT[1]}']
    peer = None
    if road.online:
        peer = Services(services, tempfile.mkdtemp(prefix=f'peer.{road.name}.{lang}.', dir=driver.work))
        options += ['--settings', peer.settings]
    try:
        code, states, errors = driver.run(f'{road.name}.{lang}', road.script(path_of), options,
                                          past_first_level=road.past_first_level, player=road.player)
    finally:
        if peer:
            peer.stop()
    if code != 0:
        raise DriveError(f'the road "{road.name}" in {lang}: {errors}')
    shots = [(name, shape, path_of(name, shape)) for name, shape in road.shots()]
    missing = [p for _, _, p in shots if not os.path.exists(p)]
    if missing:
        raise DriveError(f'the road "{road.name}" in {lang} took no picture {missing[0]}')
    return shots, uncaught(states)


def uncaught(states):
    return '; '.join(str(e) for s in states for e in s.get('errors', []))


def lang_options(lang):
    return ['--lang', lang.replace('_', '-')]


def dialog_keys(source):
    """The dialog keys that the game binds, as its bindings name them."""
    with open(os.path.join(source, 'src', 'shell', 'dialog', 'DialogBindings.h')) as fh:
        return re.findall(r'constexpr const char\* \w+ = "(\w+)";', fh.read())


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


def language_sheet(imaging, lang, shape, shots, out):
    """One sheet of a language's pictures in one shape of the window; a taller picture is fitted into the cell."""
    Image, ImageDraw, ImageFont = imaging
    w, h = (roads.LANDSCAPE if shape == 'landscape' else roads.PORTRAIT)
    w, h = w // 3, h // 3
    cols = 6 if shape != 'landscape' else 4
    label = font(ImageFont, 15)
    rows = (len(shots) + cols - 1) // cols
    sheet = Image.new('RGB', (cols * (w + 6) + 6, rows * (h + 26) + 6), (40, 44, 52))
    draw = ImageDraw.Draw(sheet)
    for i, (name, path) in enumerate(shots):
        x, y = 6 + (i % cols) * (w + 6), 6 + (i // cols) * (h + 26)
        im = Image.open(path).convert('RGB')
        scale = min(w / im.width, h / im.height)
        fitted = im.resize((max(1, round(im.width * scale)), max(1, round(im.height * scale))), Image.LANCZOS)
        sheet.paste(fitted, (x + (w - fitted.width) // 2, y + 20))
        draw.text((x, y), name, fill=(255, 255, 255), font=label)
    path = os.path.join(out, f'sheet_{lang}_{shape}.png')
    sheet.save(path)
    return path


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = os.path.normpath(os.path.join(here, '..', '..'))
    parser = argparse.ArgumentParser(description='Pictures of every level, screen and dialog.')
    parser.add_argument('--drive', default=os.path.join(root, 'build', 'drive'))
    parser.add_argument('--services', default=os.path.join(root, 'build', 'local-services'))
    parser.add_argument('--content', default=os.path.join(root, 'build', 'content'))
    parser.add_argument('--source', default=root, help='the repository, for its locale files and dialog keys')
    parser.add_argument('--out', default=os.path.join(root, 'build', 'gallery'))
    parser.add_argument('--jobs', type=int, default=4)
    parser.add_argument('--no-levels', action='store_true', help='the screens and dialogs only')
    args = parser.parse_args()
    imaging = find_imaging()
    for what, path in (('driver', args.drive), ('content', args.content), ('local services', args.services)):
        if not os.path.exists(path):
            print(f'gallery: no {what} at {path}', file=sys.stderr)
            return 1
    shutil.rmtree(args.out, ignore_errors=True)
    os.makedirs(args.out)
    work = tempfile.mkdtemp(prefix='gallery.')
    shots_dir = os.path.join(work, 'levels')
    os.makedirs(shots_dir)
    driver = Driver(os.path.abspath(args.drive), os.path.abspath(args.content), work)
    services = os.path.abspath(args.services)
    report = []
    langs = [l for l in LANGUAGES
             if os.path.exists(os.path.join(args.source, 'content', 'locale', f'locale_{l}.json'))]
    for l in LANGUAGES:
        if l not in langs:
            report.append(f'{l}: left out, the content has no locale file for it')
    drawn = roads.drawn_keys()
    for key in dialog_keys(args.source):
        if key not in drawn:
            report.append(f'{key}: not drawn, ' + roads.NOT_DRAWN.get(key, 'no road reaches it yet'))
    level_files = [] if args.no_levels else sorted(
        os.path.join(args.content, 'data', 'levels', f)
        for f in os.listdir(os.path.join(args.content, 'data', 'levels')) if re.match(r'\d{3}\.xml$', f))
    # A few drivers at once: the machine is shared. The long roads go first, so that the levels fill in behind them.
    pool = concurrent.futures.ThreadPoolExecutor(max(1, min(4, args.jobs)))
    try:
        walks = {(l, r.name): pool.submit(shoot_road, driver, services, args.out, l, r) for r in roads.ROADS
                 for l in langs if r.languages is None or l in r.languages}
        levels = [pool.submit(shoot_level, driver, shots_dir, f) for f in level_files]
        level_shots = dict(f.result() for f in levels)
        per_sheet = {}
        for l in langs:
            for r in roads.ROADS:
                if (l, r.name) not in walks:
                    continue
                shots, errors = walks[(l, r.name)].result()
                if errors:
                    report.append(f'{l}: uncaught errors on the road "{r.name}": {errors}')
                for name, shape, path in shots:
                    sheet = 'landscape' if shape == 'landscape' else 'portrait'
                    per_sheet.setdefault((l, sheet), []).append((name if shape != 'tall' else f'{name} 400x1000', path))
    except (DriveError, subprocess.TimeoutExpired) as e:
        pool.shutdown(wait=True, cancel_futures=True)
        shutil.rmtree(work, ignore_errors=True)
        print(f'gallery: the driver failed: {e}', file=sys.stderr)
        return 1
    pool.shutdown()
    made = []
    if imaging:
        made += level_sheets(imaging, level_shots, args.out)
        made += [language_sheet(imaging, l, shape, shots, args.out) for (l, shape), shots in per_sheet.items()]
    else:
        report.append('no contact sheets: Python has no imaging library (Debian: python3-pil)')
        for n, path in level_shots.items():
            shutil.copy(path, args.out)
    shutil.rmtree(work, ignore_errors=True)
    count = sum(len(s) for s in per_sheet.values())
    summary = [f'{len(level_shots)} levels, {count} pictures of screens and dialogs in {len(langs)} languages '
               f'({", ".join(langs)})'] + report
    with open(os.path.join(args.out, 'gallery.txt'), 'w') as fh:
        fh.write('\n'.join(summary) + '\n')
    print(f'gallery: {summary[0]}, in {args.out}; {len(report)} things left out or noted in gallery.txt')
    return 0


if __name__ == '__main__':
    sys.exit(main())
