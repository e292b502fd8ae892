"""One game of the real binary, driven command by command through its scripted mode."""

import json
import os
import pathlib
import subprocess
import tempfile


class GameError(RuntimeError):
    """The game stopped or refused a command."""


def _env(folder: str) -> dict:
    """The environment of a game whose saved progress lives in `folder`."""
    return dict(os.environ, PLUMTREL_DATA_DIR=os.path.join(folder, "data"))


def game_command(binary: pathlib.Path, seed: int, level: int, script: str) -> list[str]:
    return [str(binary), "--headless", "--seed", str(seed), "--level", str(level),
            "--script", script]


class LiveGame:
    """A game that reads its commands from standard input as they come (`--script -`) and
    answers every `dump` with one line of JSON. Every command sent is kept, so the game can be
    written out as a script and replayed. Each game has a fresh data folder of its own, so that
    saved progress never differs between a game and its replay, or leaks between games."""

    def __init__(self, binary: pathlib.Path, seed: int, level: int):
        self.commands: list[str] = []
        self._folder = tempfile.TemporaryDirectory(prefix="plumtrel-autoplay-")
        self._errors = open(os.path.join(self._folder.name, "stderr.txt"), "w+", encoding="utf-8")
        self._process = subprocess.Popen(
            game_command(binary, seed, level, "-"), stdin=subprocess.PIPE,
            stdout=subprocess.PIPE, stderr=self._errors, text=True, env=_env(self._folder.name))

    def send(self, command: str) -> None:
        self.commands.append(command)
        try:
            self._process.stdin.write(command + "\n")
        except BrokenPipeError:
            raise GameError(self._stopped("the game stopped")) from None

    def dump(self) -> dict:
        self.send("dump")
        try:
            self._process.stdin.flush()
        except BrokenPipeError:
            raise GameError(self._stopped("the game stopped")) from None
        line = self._process.stdout.readline()
        if not line:
            raise GameError(self._stopped("the game gave no dump"))
        return json.loads(line)

    def _stopped(self, what: str) -> str:
        self._process.wait(timeout=10)
        self._errors.seek(0)
        return f"{what} (exit {self._process.returncode}): {self._errors.read().strip()}"

    def close(self) -> None:
        try:
            self._process.stdin.close()
        except BrokenPipeError:
            pass
        try:
            self._process.wait(timeout=30)
        except subprocess.TimeoutExpired:
            self._process.kill()
            self._process.wait()
        self._process.stdout.close()
        self._errors.close()
        self._folder.cleanup()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


def replay(binary: pathlib.Path, seed: int, level: int, script: pathlib.Path) -> list[dict]:
    """Runs a written script in a fresh data folder; returns the dumps it printed."""
    with tempfile.TemporaryDirectory(prefix="plumtrel-replay-") as folder:
        done = subprocess.run(game_command(binary, seed, level, str(script)), env=_env(folder),
                              capture_output=True, text=True, timeout=120)
    if done.returncode != 0:
        raise GameError(f"replay failed (exit {done.returncode}): {done.stderr.strip()}")
    return [json.loads(line) for line in done.stdout.splitlines() if line.startswith("{")]

