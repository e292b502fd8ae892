"""How far a profile flies in how much of the clock: the measurements the world table is fitted
to. Each flight is a real game on a course whose goal is out of reach and whose clock never runs
out, sampled every POLL_SECONDS until the bird has flown far enough."""

import json
import os
import pathlib
import random
import tempfile

from .game import Watched, play
from .profiles import Profile
from .report import LEVELS_PER_WORLD
from .runner import vocabulary_for
from .session import LiveGame

FAR_GOAL = 4000.0    # course units: never reached, and within what the game accepts
FAR_GOAL_STEP = 1.0  # the goal of a world's k-th level (from 0) is FAR_GOAL + (k + 1) steps
LONG_CLOCK = 1000.0  # seconds: never runs out


def far_goal_assets(assets: pathlib.Path, folder: pathlib.Path) -> pathlib.Path:
    """An assets folder in `folder` that is `assets` but for a world table whose every level has
    the far goal and the long clock, each world keeping its hand size. Returns its path."""
    root = folder / "assets"
    (root / "tuning").mkdir(parents=True)
    for entry in assets.iterdir():
        if entry.name != "tuning":
            os.symlink(entry.resolve(), root / entry.name)
    for entry in (assets / "tuning").iterdir():
        if entry.name != "worlds.json":
            os.symlink(entry.resolve(), root / "tuning" / entry.name)
    table = json.loads((assets / "tuning" / "worlds.json").read_text(encoding="utf-8"))
    for world in table["worlds"]:
        world.update(worldDistance=FAR_GOAL, worldInterval=FAR_GOAL_STEP, timeLevel=LONG_CLOCK,
                     timeInterval=0.0)
    (root / "tuning" / "worlds.json").write_text(json.dumps(table), encoding="utf-8")
    return root


def fly(binary: pathlib.Path, profile: Profile, level: int, seed: int,
        distance: float) -> list[tuple[float, float]]:
    """Plays the level on a far-goal course (PLUMTREL_ASSETS_DIR must name one) and returns
    (seconds of clock used, course units flown from the start) until the bird has flown
    `distance`. Clock used falls by the seconds a time tile adds."""
    samples: list[tuple[float, float]] = []
    goal = FAR_GOAL + ((level - 1) % LEVELS_PER_WORLD + 1) * FAR_GOAL_STEP

    def watch(state: dict) -> bool:
        if not state.get("levelStarted"):  # the countdown: no clock yet
            return False
        flown = goal - state["distanceLeft"]
        samples.append((round(LONG_CLOCK - state["clock"], 3), round(flown, 3)))
        return flown >= distance

    rng = random.Random(f"flight-{profile.name}-{level}-{seed}")
    with LiveGame(binary, seed, level) as game:
        try:
            play(game, profile, vocabulary_for(profile), rng, level=level, seed=seed, watch=watch)
        except Watched:
            return samples
    raise RuntimeError(f"level {level} seed {seed}: the game ended on a course with no end")
