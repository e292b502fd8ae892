#!/usr/bin/env python3
"""Plays the real game through a pipe, one command at a time, as an outside program would:
with `--script -` each dump must come back while standard input is still open, before the
next command is written. Usage: play-through-pipe.py PATH/TO/plumtrel"""
import sys
import tempfile

from pipe_game import Game


def expect(condition, what):
    if not condition:
        sys.exit("failed: " + what)


def main():
    with tempfile.TemporaryDirectory() as data:
        game = Game(sys.argv[1], data, "--seed", "5", "--level", "1")
        game.send("wait 3", "dump")
        first = game.state()
        expect(first["levelStarted"] and len(first["hand"]) == 7, f"a level under way: {first}")

        letter = first["hand"][0]
        game.send("type " + letter, "wait 1", "dump")
        second = game.state()
        expect(second["word"] == letter, f"the typed letter is the word: {second['word']!r}")
        expect(second["clock"] < first["clock"], "the clock ran between the two answers")

        game.send("key backspace", "frames 1", "dump")
        expect(game.state()["word"] == "", "the backspace took the letter off")

        status = game.close()
        expect(status == 0, f"exit status {status} at the end of the input")
    print("played three steps through the pipe")


if __name__ == "__main__":
    main()
