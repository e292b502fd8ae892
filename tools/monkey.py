#!/usr/bin/env python3
"""The monkey: random play over the whole game through `--script -`, one command at a time,
with the game's state checked after each.

Usage: monkey.py PROGRAM [--seeds 1-200] [--steps N] [--jobs J] [--work DIR] [--assets DIR]

Each seed plays one game in a fresh data folder (a new player, or one who has played the
tutorial, sometimes started on a level): it reads the state (`dump`), then sends one command
chosen from what that state offers (a tap on one of its `buttons`, a word from the tiles of
the hand, a wait, a key, typed letters, a drag of the screen's list or pages) and reads the
state again. Every state must hold: no negative coins, stars 0 to 3, a total of stars within
the levels', a known screen. The game must never crash: at the end of its input it exits with
0; a command the game refused as a bad line (status 2) ends that seed without failing it, since
the state it was chosen from can change within the command. Each seed's commands are kept in
WORK/seed-S.txt, so a failing seed replays with
  PLUMTREL_DATA_DIR=$(mktemp -d) PROGRAM --headless --seed S --script WORK/seed-S.txt
(with the settings and arguments in the file's first lines). The exit status is 1 when a seed
failed."""
import argparse
import json
import os
import random
import select
import shutil
import subprocess
import sys
import tempfile
from collections import Counter
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ANSWER_SECONDS = 120  # the sanitizer build is slow, but never this slow for one command
SCREENS = {"menu", "level", "result", "endcard", "settings", "skins"}
LEVELS = 80
KEYS = ["backspace", "escape", "space", "enter", "a", "e", "s"]
# What each screen may drag, with the length of a drag that moves it.
DRAGS = {"menu": [("LevelList", 0, 600), ("WorldPages", 500, 0)],
         "skins": [("SkinPages", 500, 0)]}


class Failure(Exception):
    pass


def load_words(assets):
    words = set()
    for letter in "abcdefghijklmnopqrstuvwxyz":
        path = assets / "Dictionary" / f"{letter}.txt"
        if path.exists():
            words.update(w.strip() for w in path.read_text(encoding="utf-8").splitlines()
                         if 3 <= len(w.strip()) <= 7)
    return sorted(words)


def words_from(letters, words, chance, tries=400):
    """A dictionary word spelt with the letters, or a random string of them."""
    have = Counter(letters)
    for word in chance.sample(words, min(tries, len(words))):
        if not Counter(word) - have:
            return word
    return "".join(chance.sample(letters, min(len(letters), chance.randint(2, 5))))


def check(state):
    problems = []
    for key in ("coinsTotal", "coinsLevel"):
        if not isinstance(state.get(key), int) or state[key] < 0:
            problems.append(f"{key} is {state.get(key)!r}")
    if not 0 <= state.get("stars", -1) <= 3:
        problems.append(f"stars is {state.get('stars')!r}")
    if not 0 <= state.get("totalStars", -1) <= 3 * LEVELS:
        problems.append(f"totalStars is {state.get('totalStars')!r}")
    if state.get("screen") not in SCREENS:
        problems.append(f"screen is {state.get('screen')!r}")
    if problems:
        raise Failure("; ".join(problems))


def next_command(state, words, chance):
    roll = chance.random()
    buttons = state.get("buttons") or []
    letters = [t["letter"] for t in state.get("tiles") or [] if t.get("on") and t.get("letter")]
    drags = DRAGS.get(state.get("screen"), [])
    if roll < 0.40 and buttons:
        return "tap " + chance.choice(buttons)
    if roll < 0.60 and len(letters) >= 3:
        return "word " + words_from(letters, words, chance)
    if roll < 0.80:
        return f"wait {chance.choice([0.1, 0.3, 0.5, 1.0, 2.0, 4.0])}"
    if roll < 0.88:
        return "key " + chance.choice(KEYS)
    if roll < 0.93 and letters:
        return "type " + "".join(chance.sample(letters, min(3, len(letters))))
    if drags:
        name, dx, dy = chance.choice(drags)
        sign = chance.choice([-1, 1])
        return f"drag {name} {sign * dx * chance.random():.0f} {sign * dy * chance.random():.0f}"
    return f"frames {chance.randint(1, 30)}"


def play(program, seed, steps, words, work):
    """Plays one seed; gives its outcome: "ok", "bad line" (the game refused a command)."""
    chance = random.Random(seed)
    data = Path(tempfile.mkdtemp(prefix=f"monkey-{seed}-", dir=work))
    settings = chance.choice([None, {"tutorialPlayed": 1}, {"tutorialPlayed": 1, "Coins": 500}])
    if settings is not None:
        (data / "settings.json").write_text(json.dumps(settings))
    arguments = ["--headless", "--seed", str(seed)]
    if settings is not None and chance.random() < 0.3:
        arguments += ["--level", str(chance.randint(1, LEVELS))]
    log = work / f"seed-{seed}.txt"
    sent = [f"# settings: {json.dumps(settings)}; arguments: {' '.join(arguments)}"]
    errors = tempfile.TemporaryFile(dir=work)  # a file, so the game never waits on it
    game = subprocess.Popen([program, *arguments, "--script", "-"], stdin=subprocess.PIPE,
                            stdout=subprocess.PIPE, stderr=errors,
                            env=dict(os.environ, PLUMTREL_DATA_DIR=str(data)))
    pending = b""

    def send(command):
        sent.append(command)
        game.stdin.write((command + "\ndump\n").encode())
        game.stdin.flush()

    def state():
        nonlocal pending
        while b"\n" not in pending:
            ready, _, _ = select.select([game.stdout], [], [], ANSWER_SECONDS)
            chunk = os.read(game.stdout.fileno(), 1 << 20) if ready else b""
            if not chunk:
                return None  # the game ended
            pending += chunk
        line, pending = pending.split(b"\n", 1)
        return json.loads(line)

    try:
        send("frames 1")
        for _ in range(steps):
            current = state()
            if current is None:
                break
            try:
                check(current)
            except Failure as failure:
                raise Failure(f"after `{sent[-1]}`: {failure}") from None
            send(next_command(current, words, chance))
        game.communicate(timeout=ANSWER_SECONDS)  # the end of the input ends the game
    finally:
        if game.poll() is None:
            game.kill()
        log.write_text("\n".join(sent) + "\n")
        shutil.rmtree(data, ignore_errors=True)
    errors.seek(0)
    told = errors.read().decode(errors="replace")
    if game.returncode == 2 and ": line " in told:
        return "bad line"
    if game.returncode != 0:
        raise Failure(f"exit status {game.returncode}:\n{told[-3000:]}")
    return "ok"


def seed_list(text):
    seeds = []
    for part in text.split(","):
        first, _, last = part.partition("-")
        seeds += range(int(first), int(last or first) + 1)
    return seeds


def main():
    root = Path(__file__).resolve().parent.parent
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("--seeds", type=seed_list, default=seed_list("1-200"))
    parser.add_argument("--steps", type=int, default=300)
    parser.add_argument("--jobs", type=int, default=2)
    parser.add_argument("--work", type=Path, default=Path(tempfile.gettempdir()) / "monkey")
    parser.add_argument("--assets", type=Path, default=root / "assets")
    options = parser.parse_args()
    options.work.mkdir(parents=True, exist_ok=True)
    words = load_words(options.assets)

    def run(seed):
        try:
            return seed, play(options.program, seed, options.steps, words, options.work)
        except Failure as failure:
            return seed, f"FAILED: {failure}"

    outcomes = Counter()
    failed = []
    with ThreadPoolExecutor(options.jobs) as pool:
        for seed, outcome in pool.map(run, options.seeds):
            outcomes["failed" if outcome.startswith("FAILED") else outcome] += 1
            if outcome.startswith("FAILED"):
                failed.append(seed)
                print(f"seed {seed}: {outcome} (commands in {options.work}/seed-{seed}.txt)")
    print(f"monkey: {len(options.seeds)} seeds of {options.steps} steps: {dict(outcomes)}")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
