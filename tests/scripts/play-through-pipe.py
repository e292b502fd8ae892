#!/usr/bin/env python3
"""Plays the real game through a pipe, one command at a time, as an outside program would:
with `--script -` each dump must come back while standard input is still open, before the
next command is written. Usage: play-through-pipe.py PATH/TO/plumtrel"""
import json
import os
import select
import subprocess
import sys
import tempfile

ANSWER_SECONDS = 20  # far beyond what a few frames of the headless game take


class Game:
    def __init__(self, program, data):
        self.process = subprocess.Popen(
            [program, "--headless", "--seed", "5", "--level", "1", "--script", "-"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE,
            env=dict(os.environ, PLUMTREL_DATA_DIR=data))
        self.pending = b""

    def send(self, *commands):
        for command in commands:
            self.process.stdin.write(command.encode() + b"\n")
        self.process.stdin.flush()

    def state(self):
        """The next dump line, read straight from the pipe so nothing waits in a buffer."""
        while b"\n" not in self.pending:
            ready, _, _ = select.select([self.process.stdout], [], [], ANSWER_SECONDS)
            if not ready:
                sys.exit(f"no dump line within {ANSWER_SECONDS} s")
            chunk = os.read(self.process.stdout.fileno(), 65536)
            if not chunk:
                sys.exit(f"the game closed its output (exit status {self.process.wait()})")
            self.pending += chunk
        line, self.pending = self.pending.split(b"\n", 1)
        return json.loads(line)


def expect(condition, what):
    if not condition:
        sys.exit("failed: " + what)


def main():
    with tempfile.TemporaryDirectory() as data:
        game = Game(sys.argv[1], data)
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

        game.process.stdin.close()  # the end of the script
        status = game.process.wait(ANSWER_SECONDS)
        expect(status == 0, f"exit status {status} at the end of the input")
    print("played three steps through the pipe")


if __name__ == "__main__":
    main()
