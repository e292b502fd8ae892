#!/usr/bin/env python3
"""The two ways a player starts the game, played through the real program in its scripted
headless mode: a first start (the tutorial, level 1 by itself, then the menu) and a returning
start (the tutorial scene's cover, the menu, START). Each must be heard (the level music, a
word's sound, a button's click) and the mute button must silence the game and be stored, so
that the next start is silent too.

usage: start-paths.py PROGRAM SCRIPTS_DIR WORK_DIR
"""
import json
import os
import shutil
import sys

from pipe_game import Game

program, scripts, work = sys.argv[1], sys.argv[2], sys.argv[3]
failures = []


def check(name, condition, what):
    if not condition:
        failures.append(f"{name}: {what}")


def folder(name, settings=None):
    path = os.path.join(work, name)
    shutil.rmtree(path, ignore_errors=True)
    os.makedirs(path)
    if settings is not None:
        with open(os.path.join(path, "settings.json"), "w") as out:
            json.dump(settings, out)
    return path


def played(before, after, sound):
    return after["sounds"].get(sound, 0) - before["sounds"].get(sound, 0)


def stored_settings(path):
    with open(os.path.join(path, "settings.json")) as settings:
        return json.load(settings)


def a_word_and_check(name, game):
    """Types the hand's first letter and presses CHECK: a word too short, which is heard."""
    state = game.after("frames 1")
    check(name, state["hand"], "no hand to play")
    before = state
    after = game.after("type " + state["hand"][0], "frames 1", "tap CheckButton", "wait 0.5")
    check(name, played(before, after, "click") >= 1, "CHECK made no click")
    check(name, played(before, after, "incorrect") == 1, "the refused word made no sound")


def mute_from_the_menu(name, game, data):
    """On the menu: the settings screen's mute button silences the game and stores "Mute"."""
    before = game.after("open settings", "wait 1.5")
    check(name, before["screen"] == "settings", f"no settings screen: {before['screen']}")
    muted = game.after("tap MuteButton", "wait 1")
    check(name, muted["muted"], "the mute button did not mute")
    check(name, played(before, muted, "click") == 1, "the mute button made no click")
    after = game.after("tap SettingsBackButton", "wait 1")
    check(name, played(muted, after, "click") == 0, "a click was heard while muted")
    check(name, stored_settings(data).get("Mute") == 0, "the mute choice was not stored")


def a_silent_start(name, data):
    """The start after muting: the menu comes up silent and stays so."""
    game = Game(program, data, "--seed", "2")
    menu = game.after("wait 3")
    check(name, menu["screen"] == "menu" and menu["muted"], "the next start is not muted")
    pressed = game.after("open skins", "wait 1.5")
    check(name, not pressed["sounds"], f"sounds after a muted start: {pressed['sounds']}")
    check(name, game.close() == 0, "the game did not end cleanly")


# A first start: the tutorial as tests/scripts/tutorial.txt plays it, into level 1.
name = "first start"
data = folder("first-start")
game = Game(program, data, "--seed", "3")
with open(os.path.join(scripts, "tutorial.txt")) as tutorial:
    lines = [line for line in tutorial.read().splitlines() if line and line != "dump"]
opening = game.after("wait 1")
check(name, opening["tutorial"] is not None, "the game did not open on the tutorial")
check(name, opening["sounds"].get("song") == 1, f"no level music: {opening['sounds']}")
level = game.after(*lines)
check(name, level["scene"] == "gameScene1" and level["level"] == 1 and level["levelStarted"],
      "the tutorial did not lead into level 1")
check(name, played(opening, level, "correct") >= 5, "the tutorial's words were not heard")
check(name, played(opening, level, "click") >= 5, "the tutorial's tiles made no click")
a_word_and_check(name, game)
menu = game.after("key escape", "wait 4")
check(name, menu["screen"] == "menu", f"the back key led to {menu['screen']}")
mute_from_the_menu(name, game, data)
check(name, game.close() == 0, "the game did not end cleanly")
a_silent_start(name + ", then a muted start", data)

# A returning start: the tutorial scene's cover, the menu, START.
name = "returning start"
data = folder("returning-start", {"tutorialPlayed": 1})
game = Game(program, data, "--seed", "2")
menu = game.after("wait 3")
check(name, menu["screen"] == "menu", f"the game opened on {menu['screen']}")
check(name, menu["sounds"].get("song") == 1 and menu["sounds"].get("ambient") == 1,
      f"no music on the menu: {menu['sounds']}")
level = game.after("tap StartButton", "wait 4")
check(name, level["screen"] == "level" and level["startedLevel"], "START did not start a level")
check(name, played(menu, level, "click") >= 1, "START made no click")
check(name, played(menu, level, "flap") >= 1, "the level's start made no flap")
a_word_and_check(name, game)
menu = game.after("tap MenuButton", "wait 0.5", "tap MenuYesButton", "wait 4")
check(name, menu["screen"] == "menu", f"BACK TO MENU? YES led to {menu['screen']}")
mute_from_the_menu(name, game, data)
check(name, game.close() == 0, "the game did not end cleanly")
a_silent_start(name + ", then a muted start", data)

for failure in failures:
    print("failed:", failure)
if failures:
    sys.exit(1)
print("both start paths are heard, and muted when the player mutes")
