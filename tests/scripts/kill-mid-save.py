#!/usr/bin/env python3
"""The saves survive a kill: the real game, driven through `--script -`, is killed with SIGKILL
at random moments around its saves of the personal records. After every kill the settings file
must parse and hold exactly the set of values from before that save or from after it, nothing
damaged may appear, and once the game starts again no temporary file may be left.

Usage: kill-mid-save.py PROGRAM ASSETS_DIR WORK_DIR [--trials N] [--seed S]

A reference run first plays a few games, each in a new process on the data the one before
left, to their end (a word spelt from the hand, the clock run out, the continue declined, which
saves the records), and takes the file before and after each save; the game is deterministic
under --seed, so each trial starts from the data before one of those saves, replays the same
commands, sends the save's command and kills the game a random moment later, within the time a
save took in the reference run."""
import argparse
import json
import os
import random
import select
import shutil
import signal
import subprocess
import sys
import time
from collections import Counter
from pathlib import Path

GAME_SEED = "7"
GAMES = 3  # games of the reference run, each ending in a save
ANSWER_SECONDS = 30  # far beyond what a dump of the headless game takes
SETTINGS = "settings.json"
SAVE_COMMAND = "tap noThanksButton"  # declines the continue offer: game over, records saved
# Keys that nothing in the games touches: they must survive every save unchanged.
FIRST_SETTINGS = {"Coins": 25, "Mute": 1.0, "BestScore": 0, "LongestWord": "",
                  "LongestWordLength": 0, "MostValuableWord": "", "MostValuableWordValue": 0}


def fail(message):
    sys.exit("FAILED: " + message)


class Game:
    """The game in its scripted headless mode, reading commands from a pipe."""

    def __init__(self, program, data, script="-"):
        self.process = subprocess.Popen(
            [program, "--headless", "--seed", GAME_SEED, "--level", "1", "--script", script],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
            env=dict(os.environ, PLUMTREL_DATA_DIR=str(data)))
        self.pending = b""

    def send(self, commands):
        self.process.stdin.write("".join(c + "\n" for c in commands).encode())
        self.process.stdin.flush()

    def state(self):
        while b"\n" not in self.pending:
            ready, _, _ = select.select([self.process.stdout], [], [], ANSWER_SECONDS)
            chunk = os.read(self.process.stdout.fileno(), 65536) if ready else b""
            if not chunk:
                fail(f"no dump line from the game (exit status {self.process.poll()})")
            self.pending += chunk
        line, self.pending = self.pending.split(b"\n", 1)
        return json.loads(line)

    def close(self):
        self.process.stdin.close()
        if self.process.wait(ANSWER_SECONDS) != 0:
            fail(f"the game ended with exit status {self.process.returncode}")

    def kill(self):
        self.process.send_signal(signal.SIGKILL)
        self.process.wait()


def load_words(assets):
    words = []
    for letter in "abcdefghijklmnopqrstuvwxyz":
        text = (assets / "Dictionary" / f"{letter}.txt").read_text(encoding="utf-8")
        words += [w.strip() for w in text.splitlines() if len(w.strip()) >= 3]
    return words


def longest_word(hand, words, most):
    """The longest word of at most `most` letters spelt with the hand's tiles."""
    tiles = Counter(hand)
    fits = [w for w in words if len(w) <= most and not Counter(w) - tiles]
    if not fits:
        fail(f"no word can be spelt from {hand}")
    return max(fits, key=lambda w: (len(w), w))


def settings_of(data):
    text = (data / SETTINGS).read_text(encoding="utf-8")
    try:
        return json.loads(text)
    except ValueError:
        fail(f"the settings file does not parse after a kill:\n{text}")


def play_game(program, words, data, most):
    """Plays one game in a fresh game on `data`, with a word of at most `most` letters, up to
    the save at its end; gives the commands sent, the index of the save's command and the time
    that command took to answer."""
    game = Game(program, data)
    commands = []

    def ask(*lines):
        commands.extend(lines + ("dump",))
        game.send(lines + ("dump",))
        return game.state()

    state = ask("wait 3")
    state = ask("word " + longest_word(state["hand"], words, most), "wait 0.5")
    if state["score"] == 0:
        fail(f"the word did not score: {state}")
    state = ask(f"wait {state['clock'] + 1:.2f}")
    if state["isOver"] or state["startedLevel"] or state["stars"]:
        fail(f"the run did not end at the continue offer: {state}")
    save = len(commands)
    started = time.monotonic()
    state = ask(SAVE_COMMAND, "frames 5")
    seconds = time.monotonic() - started
    if not state["isOver"]:
        fail(f"declining the offer did not end the game: {state}")
    game.close()
    return commands[:save], seconds


def reference_games(program, words, work):
    """Plays GAMES games, each in a new process on the data the one before left; gives, per
    game, its folder before the save, the commands up to the save, and the file before and
    after it, with the longest time a save took."""
    data = work / "reference"
    shutil.copytree(work / "first", data)
    games, slowest = [], 0.0
    for played in range(GAMES):
        before_folder = work / f"before-game-{played + 1}"
        shutil.copytree(data, before_folder)
        before = settings_of(data)
        # A longer word each game, so the records move, but too little flight to win.
        commands, seconds = play_game(program, words, data, 4 + played)
        after = settings_of(data)
        if after == before:
            fail(f"game {played + 1} left the records as they were: nothing to tell apart")
        games.append((before_folder, commands, before, after))
        slowest = max(slowest, seconds)
    return games, slowest


def check_after_kill(program, data, before, after, trial):
    names = sorted(os.listdir(data))
    if any(".damaged" in name for name in names):
        fail(f"trial {trial}: a kill left a damaged file: {names}")
    found = settings_of(data)
    if found not in (before, after):
        fail(f"trial {trial}: the settings hold a mix of two saves:\n  found  {found}\n"
             f"  before {before}\n  after  {after}")
    restart = data.parent / "restart.txt"
    restart.write_text("frames 1\n")
    game = Game(program, data, script=str(restart))
    game.process.stdin.close()
    if game.process.wait(ANSWER_SECONDS) != 0:
        fail(f"trial {trial}: the game did not start again after the kill")
    left = [name for name in os.listdir(data) if ".tmp-" in name]
    if left:
        fail(f"trial {trial}: temporary files left after the game started again: {left}")
    if settings_of(data) != found:
        fail(f"trial {trial}: starting again changed the settings")
    return len(names) > 1  # a temporary file was caught half written


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("assets", type=Path)
    parser.add_argument("work", type=Path)
    parser.add_argument("--trials", type=int, default=30)
    parser.add_argument("--seed", type=int, default=8)
    options = parser.parse_args()
    shutil.rmtree(options.work, ignore_errors=True)
    first = options.work / "first"
    first.mkdir(parents=True)
    (first / SETTINGS).write_text(json.dumps(FIRST_SETTINGS, indent=2) + "\n")

    words = load_words(options.assets)
    games, slowest = reference_games(options.program, words, options.work)

    chance = random.Random(options.seed)
    outcomes = Counter()
    for trial in range(options.trials):
        before_folder, commands, before, after = chance.choice(games)
        delay = chance.uniform(0.0, slowest)
        data = options.work / "trial" / "data"
        shutil.rmtree(data.parent, ignore_errors=True)
        shutil.copytree(before_folder, data)
        game = Game(options.program, data)
        game.send(commands)
        for _ in range(commands.count("dump")):
            game.state()  # the game now waits for the save's command
        game.send([SAVE_COMMAND, "frames 5", "dump"])
        time.sleep(delay)
        game.kill()
        caught_mid_write = check_after_kill(options.program, data, before, after, trial)
        outcomes["mid-write" if caught_mid_write else
                 "new" if settings_of(data) == after else "old"] += 1
    print(f"{options.trials} kills (seed {options.seed}) within {slowest * 1000:.1f} ms of "
          f"a save: {dict(outcomes)}; every file held the old or the new records")


if __name__ == "__main__":
    main()
