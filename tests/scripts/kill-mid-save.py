#!/usr/bin/env python3
"""The saves survive a kill: the real game, driven through `--script -`, is killed with SIGKILL
at random moments around its saves. After every kill each file of the data folder must parse,
and once the game has started again (which finishes a change the kill interrupted) the files
together must hold exactly what they held before that save or what they held after it, never
a mix; nothing damaged may appear, and no temporary file or journal may be left.

Usage: kill-mid-save.py PROGRAM ASSETS_DIR WORK_DIR [--trials N] [--seed S]

The saves, each a scenario:
  records   a game ends at the declined continue offer: the personal records (three games in
            turn, each in a new process on the data the one before left)
  finish    a won level's result: its stars (levelData.json) with its coins (settings.json)
  delete    DELETE PROGRESS on the settings screen: every setting and the stars go
  purchase  a skin bought on the skins screen: savedSkins.txt with the coins it cost

A reference run plays each scenario up to its save, takes the files, sends the save's commands
and takes the files again (each as a new start leaves them); the game is deterministic under
--seed, so each trial starts from a
scenario's first data, replays the same commands, sends the save's commands and kills the game
a random moment later, within the time the save took in the reference run."""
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

ANSWER_SECONDS = 30  # far beyond what a dump of the headless game takes
SETTINGS = "settings.json"
FILES = (SETTINGS, "levelData.json", "savedSkins.txt")  # what the saves write
JOURNAL = "saves.journal"
RECORD_GAMES = 3  # games of the records scenario, each ending in a save
# Keys that nothing in the games touches: they must survive every save unchanged.
FIRST_SETTINGS = {"Coins": 25, "Mute": 1.0, "BestScore": 0, "LongestWord": "",
                  "LongestWordLength": 0, "MostValuableWord": "", "MostValuableWordValue": 0}
# A returning player with coins and stars, for the menu's screens.
RETURNING_SETTINGS = {"tutorialPlayed": 1, "Coins": 240, "Mute": 1.0, "BestScore": 310}
RETURNING_STARS = ('{ "Items": [{"levelID":1,"numberOfStars":3},'
                   '{"levelID":2,"numberOfStars":2}] }')


def fail(message):
    sys.exit("FAILED: " + message)


class Game:
    """The game in its scripted headless mode, reading commands from a pipe."""

    def __init__(self, program, data, arguments, script="-"):
        self.process = subprocess.Popen(
            [program, "--headless", *arguments, "--script", script],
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


class Play:
    """One game of a reference run: every command sent is kept, to be replayed."""

    def __init__(self, program, data, arguments):
        self.game = Game(program, data, arguments)
        self.commands = []

    def ask(self, *lines):
        self.commands.extend(lines + ("dump",))
        self.game.send(lines + ("dump",))
        return self.game.state()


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


def files_of(data):
    """What the saves wrote: the settings as values, the other files as text (None: missing).
    Every file must parse as it is: each is replaced in one atomic write."""
    found = {}
    for name in FILES:
        path = data / name
        found[name] = path.read_text(encoding="utf-8") if path.exists() else None
    if found[SETTINGS] is not None:
        try:
            found[SETTINGS] = json.loads(found[SETTINGS])
        except ValueError:
            fail(f"the settings file does not parse after a kill:\n{found[SETTINGS]}")
    return found


# Each scenario plays its game up to the save on `play` and gives the commands of the save.
def records_game(words, most):
    def scenario(play):
        state = play.ask("wait 3")
        state = play.ask("word " + longest_word(state["hand"], words, most), "wait 0.5")
        if state["score"] == 0:
            fail(f"the word did not score: {state}")
        state = play.ask(f"wait {state['clock'] + 1:.2f}")
        if state["isOver"] or state["startedLevel"] or state["stars"]:
            fail(f"the run did not end at the continue offer: {state}")
        return ["tap noThanksButton", "frames 5"]  # game over: the records saved
    return scenario


def finish(play):
    play.ask("wait 3", "word caret", "wait 2.5", "word haven", "wait 2.5", "word declaim")
    # Past the goal the records are saved on their own; the result follows half a second on.
    for _ in range(900):
        if play.ask("frames 1")["distanceLeft"] <= 0:
            play.ask("frames 3")  # the records are saved in the frames after
            return ["wait 1"]
    fail("the bird did not reach the goal")


def delete_progress(play):
    play.ask("wait 2.5", "open settings", "wait 1", "tap DeleteButton", "wait 1")
    return ["tap DeleteYesButton", "frames 5"]


def purchase(play):
    state = play.ask("wait 2.5", "open skins", "wait 1", "tap NextSkinButton", "wait 1")
    if state["buyButton"] != "BUY":
        fail(f"the next skin is not for sale: {state}")
    return ["tap BuyButton", "frames 5"]


def first_folder(work, name, settings, stars=None):
    folder = work / "first" / name
    folder.mkdir(parents=True)
    (folder / SETTINGS).write_text(json.dumps(settings, indent=2) + "\n")
    if stars is not None:
        (folder / "levelData.json").write_text(stars)
    return folder


def reference_saves(program, words, work):
    """Plays every scenario to its save and through it; gives, per save, its first folder, the
    game's arguments, the commands up to the save, the save's commands, the files before and
    after it, and the time the save took."""
    level = ["--seed", "7", "--level", "1"]
    menu = ["--seed", "9"]
    returning = first_folder(work, "returning", RETURNING_SETTINGS, RETURNING_STARS)
    scenarios = [("finish", first_folder(work, "finish", FIRST_SETTINGS),
                  ["--seed", "9", "--level", "1"], finish),
                 ("delete", returning, menu, delete_progress),
                 ("purchase", returning, menu, purchase)]
    # Each game of the records starts on what the one before left; a longer word each game
    # moves the records, but too little flight to win.
    records = work / "reference" / "records"
    shutil.copytree(first_folder(work, "records", FIRST_SETTINGS), records)
    for played in range(RECORD_GAMES):
        scenarios.append((f"records {played + 1}", work / "first" / f"records-{played + 1}",
                          level, records_game(words, 4 + played)))
    saves = []
    for name, first, arguments, scenario in scenarios:
        if name.startswith("records"):
            data = records
            shutil.copytree(records, first)
        else:
            data = work / "reference" / name
            shutil.copytree(first, data)
        play = Play(program, data, arguments)
        save = scenario(play)
        # The files as a start finds them before and after the save (a start may write too).
        states = work / "states" / name
        shutil.copytree(data, states / "before")
        started = time.monotonic()
        play.game.send(save + ["dump"])
        play.game.state()
        seconds = time.monotonic() - started
        shutil.copytree(data, states / "after")
        play.game.close()
        before = start_again(program, states / "before", arguments, name)
        after = start_again(program, states / "after", arguments, name)
        if after == before:
            fail(f"{name}: the save changed nothing: nothing to tell apart")
        saves.append((name, first, arguments, play.commands, save, before, after, seconds))
    return saves


def start_again(program, data, arguments, trial):
    """Starts the game for a frame on `data`; gives the files it leaves."""
    restart = data.parent / "restart.txt"
    restart.write_text("frames 1\n")
    game = Game(program, data, arguments, script=str(restart))
    game.process.stdin.close()
    if game.process.wait(ANSWER_SECONDS) != 0:
        fail(f"trial {trial}: the game did not start again")
    return files_of(data)


def check_after_kill(program, data, arguments, before, after, trial):
    names = sorted(os.listdir(data))
    if any(".damaged" in name for name in names):
        fail(f"trial {trial}: a kill left a damaged file: {names}")
    files_of(data)  # each file parses as the kill left it
    found = start_again(program, data, arguments, trial)
    left = [name for name in os.listdir(data) if ".tmp-" in name or name == JOURNAL]
    if left:
        fail(f"trial {trial}: files left after the game started again: {left}")
    if found not in (before, after):
        fail(f"trial {trial}: the files hold a mix of before and after the save:\n"
             f"  found  {found}\n  before {before}\n  after  {after}")
    if JOURNAL in names:
        return "journal"  # killed between the journal and its last file; the start finished it
    if len(names) > len(FILES):
        return "mid-write"  # a temporary file was caught half written
    return "new" if found == after else "old"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("assets", type=Path)
    parser.add_argument("work", type=Path)
    parser.add_argument("--trials", type=int, default=30)
    parser.add_argument("--seed", type=int, default=8)
    options = parser.parse_args()
    shutil.rmtree(options.work, ignore_errors=True)

    words = load_words(options.assets)
    saves = reference_saves(options.program, words, options.work)

    chance = random.Random(options.seed)
    outcomes = {name: Counter() for name, *_ in saves}
    for trial in range(options.trials):
        name, first, arguments, commands, save, before, after, seconds = saves[trial % len(saves)]
        delay = chance.uniform(0.0, seconds)
        data = options.work / "trial" / "data"
        shutil.rmtree(data.parent, ignore_errors=True)
        shutil.copytree(first, data)
        game = Game(options.program, data, arguments)
        game.send(commands)
        for _ in range(commands.count("dump")):
            game.state()  # the game now waits for the save's commands
        game.send(save + ["dump"])
        time.sleep(delay)
        game.kill()
        outcomes[name][check_after_kill(options.program, data, arguments, before, after,
                                        f"{trial} ({name})")] += 1
    print(f"{options.trials} kills (seed {options.seed}) within the time of a save; every "
          f"folder held all of the save or none of it:")
    for name, *_, seconds in saves:
        print(f"  {name} ({seconds * 1000:.1f} ms): {dict(outcomes[name])}")


if __name__ == "__main__":
    main()
