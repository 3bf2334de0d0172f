"""Runs build/level_trial over a range of levels, a few processes side by side, and reads its lines."""
import os
import queue
import re
import subprocess
import sys
import threading

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
TRIAL = os.path.join(ROOT, "build", "level_trial")
CONTENT = os.path.join(ROOT, "build", "content")
# The machine is shared: no more trial processes than this at once unless asked, and never more than the most.
PROCESSES = 2
MOST_PROCESSES = 5

LINE = re.compile(r"^(\d{3}) won (\d+)/(\d+) stars 1:(\d+) 2:(\d+) 3:(\d+) points (\d+) (\d+) (\d+) "
                  r"shots (\d+) (\d+) (\d+) of (\d+) first_win (\d+) lost(.*)$")
KEYS = ("level", "won", "seeds", "one", "two", "three", "points_least", "points", "points_most", "shots_least",
        "shots", "shots_most", "cannon", "first_win")


def parse(line):
    """A trial line as a dict, or None for a line that is not one."""
    m = LINE.match(line.strip())
    if not m:
        return None
    row = dict(zip(KEYS, (int(v) for v in m.groups()[:-1])))
    row["losses"] = dict((k, int(v)) for k, v in (item.split(":") for item in m.group(15).split()))
    row["line"] = line.strip()
    return row


EACH = re.compile(r"^(\d{3}) each((?: \d+/\d+)*)$")


def each_of(match):
    return [tuple(int(x) for x in v.split("/")) for v in match.group(2).split()]


def run(first, last, seeds=20, trial=TRIAL, content=CONTENT, chunk=3, each=False, choices=1, processes=PROCESSES,
        first_seed=1, levels=None):
    """Plays levels first..last (or those of `levels`) on `seeds` seeds from `first_seed`; returns their rows by level
    number. With `each`, a row's "each" holds (shots, points) of every seed: (0, 0) for a loss, (0, points) for a
    ceiling cleared under the first star. With `choices` above 1 the player aims less well: each shot is drawn from
    the bot's `choices` best. `seeds` may be a dict of seeds by level."""
    if not os.access(trial, os.X_OK):
        sys.exit(f"{trial} is not built: cmake --build build -j 2 --target level_trial content")
    if not os.path.isfile(os.path.join(content, "embedded", "skin.properties")):
        sys.exit(f"{content} holds no built content: cmake --build build -j 2 --target content")
    work = queue.Queue()
    if levels is not None or isinstance(seeds, dict):
        # One level at a time, the longest first, so that the processes end together.
        numbers = sorted(levels if levels is not None else range(first, last + 1),
                         key=lambda n: -(seeds[n] if isinstance(seeds, dict) else seeds))
        for n in numbers:
            work.put((n, n))
    else:
        for start in range(first, last + 1, chunk):
            work.put((start, min(last, start + chunk - 1)))
    rows, faults, lock = {}, [], threading.Lock()

    def worker():
        while True:
            try:
                a, b = work.get_nowait()
            except queue.Empty:
                return
            command = [trial] + (["--each"] if each else []) + (["--choices", str(choices)] if choices > 1 else [])
            command += ["--first-seed", str(first_seed)] if first_seed != 1 else []
            command += [content, str(a), str(b), str(seeds[a] if isinstance(seeds, dict) else seeds)]
            done = subprocess.run(command, capture_output=True, text=True)
            with lock:
                if done.returncode != 0:
                    faults.append(f"levels {a}-{b}: level_trial ended with {done.returncode}: {done.stderr.strip()}")
                for line in done.stdout.splitlines():
                    row, shots = parse(line), EACH.match(line.strip())
                    if row:
                        rows[row["level"]] = row
                    elif shots and int(shots.group(1)) in rows:
                        rows[int(shots.group(1))]["each"] = each_of(shots)
                    elif line.strip():
                        faults.append(line.strip())

    threads = [threading.Thread(target=worker) for _ in range(max(1, min(MOST_PROCESSES, processes)))]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    for fault in faults:
        print(fault, file=sys.stderr)
    return rows


def read(path):
    """Rows from a saved trial or table: any file whose lines hold level_trial's lines."""
    rows = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            row, shots = parse(line), EACH.match(line.strip())
            if row:
                rows[row["level"]] = row
            elif shots and int(shots.group(1)) in rows:
                rows[int(shots.group(1))]["each"] = each_of(shots)
    return rows
