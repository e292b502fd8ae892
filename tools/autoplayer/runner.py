"""Plays one game and writes its script and its result beside each other."""

import json
import pathlib
import random
import shlex

from .game import GameResult, play, result_record, script_text
from .profiles import Profile
from .session import LiveGame, game_command, replay
from .words import Vocabulary, load_common_words, without_hidden

_vocabularies: dict[int, Vocabulary] = {}


def vocabulary_for(profile: Profile) -> Vocabulary:
    """Built once per process for each vocabulary size."""
    if profile.largest_size not in _vocabularies:
        known = without_hidden(load_common_words())
        _vocabularies[profile.largest_size] = Vocabulary(known, profile.largest_size)
    return _vocabularies[profile.largest_size]


def game_name(profile: Profile, level: int, seed: int) -> str:
    return f"{profile.name}-level{level:02d}-seed{seed}"


def play_and_record(binary: pathlib.Path, profile: Profile, level: int, seed: int,
                    out: pathlib.Path) -> GameResult:
    """Plays the game; writes NAME.txt (its script) and NAME.json (its result) into `out`."""
    out.mkdir(parents=True, exist_ok=True)
    name = game_name(profile, level, seed)
    script = out / f"{name}.txt"
    rng = random.Random(name)
    with LiveGame(binary, seed, level) as game:
        result = play(game, profile, vocabulary_for(profile), rng, level=level, seed=seed)
        commands = game.commands
    command_line = shlex.join(game_command(binary, seed, level, str(script)))
    script.write_text(script_text(commands, result, command_line), encoding="ascii")
    (out / f"{name}.json").write_text(json.dumps(result_record(result)) + "\n", encoding="ascii")
    return result


def replays_the_same(binary: pathlib.Path, level: int, seed: int, script: pathlib.Path,
                     result: GameResult) -> bool:
    """Whether the written script, run from a file, ends where the game did."""
    last = replay(binary, seed, level, script)[-1]
    return last.get("score") == result.score and (
        not result.won or abs(last.get("clock", 0.0) - result.clock_left) < 0.005)
