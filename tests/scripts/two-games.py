#!/usr/bin/env python3
"""Two games on one data folder: the first holds the folder; a second started meanwhile says
that the game is open elsewhere and plays without saving, so a purchase in it changes nothing
on disk, while the first one's purchase is kept; once the first has ended, a new game saves
again. Usage: two-games.py PROGRAM WORK_DIR"""
import json
import os
import shutil
import subprocess
import sys
from pathlib import Path

ANSWER_SECONDS = 30
SETTINGS = {"tutorialPlayed": 1, "Coins": 240}
BUY_THE_NEXT_SKIN = ["wait 2.5", "open skins", "wait 1", "tap NextSkinButton", "wait 1",
                     "tap BuyButton", "frames 5", "dump"]
IN_USE = "the game is open elsewhere on this data folder"


def fail(message):
    sys.exit("FAILED: " + message)


def start(program, data):
    return subprocess.Popen([program, "--headless", "--seed", "9", "--script", "-"],
                            stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE, env=dict(os.environ, PLUMTREL_DATA_DIR=data))


def ask(game, commands):
    """Sends the commands and reads the dump line they end with."""
    game.stdin.write("".join(c + "\n" for c in commands).encode())
    game.stdin.flush()
    line = game.stdout.readline()
    if not line:
        fail(f"no dump line (exit status {game.poll()})")
    return json.loads(line)


def finish(game):
    """Ends the game at the end of its input."""
    _, errors = game.communicate(timeout=ANSWER_SECONDS)
    if game.returncode != 0:
        fail(f"exit status {game.returncode}:\n{errors.decode()}")


def saved(data):
    """Every file of the folder and its text."""
    return {path.name: path.read_text() for path in sorted(data.iterdir())}


def main():
    program, work = sys.argv[1], Path(sys.argv[2])
    shutil.rmtree(work, ignore_errors=True)
    data = work / "data"
    data.mkdir(parents=True)
    (data / "settings.json").write_text(json.dumps(SETTINGS))

    first = start(program, str(data))
    ask(first, ["frames 1", "dump"])  # the first game holds the folder from now on
    held = saved(data)
    second = start(program, str(data))
    log = ask(second, ["dump"])["log"]
    if not any(line.startswith(IN_USE) for line in log):
        fail(f"the second game did not say the folder is in use: {log}")
    bought = ask(second, BUY_THE_NEXT_SKIN)
    finish(second)
    if saved(data) != held:
        fail(f"the second game saved (it bought {bought['ownedSkins']}): {saved(data)}")

    if any(line.startswith(IN_USE) for line in ask(first, BUY_THE_NEXT_SKIN)["log"]):
        fail("the first game did not hold the folder")
    finish(first)
    files = saved(data)
    # 240 coins less ROBIN's price of 40
    if json.loads(files["settings.json"])["Coins"] != 200 or files["savedSkins.txt"] != "0\n1":
        fail(f"the first game's purchase was not kept: {files}")

    third = start(program, str(data))
    if any(line.startswith(IN_USE) for line in ask(third, ["dump"])["log"]):
        fail("the folder stayed locked after the first game ended")
    finish(third)
    print("a second game on the folder saved nothing; the first one's purchase was kept")


if __name__ == "__main__":
    main()
