#!/usr/bin/env python3
"""Measures how far each profile flies in how much clock and fits the world table to it.

Every profile plays every level with several seeds on a course whose goal is out of reach and
whose clock never runs out, each world keeping its hand size; the flights are kept in
--flights. The fit then picks, world by world, the goals and the clocks that give the level
curve of the plan (see autoplayer/fit.py and docs/balance/tuning.md), prints the curve it
predicts and, with --write, puts the fitted numbers into assets/tuning/worlds.json.
"""

import argparse
import concurrent.futures
import json
import os
import pathlib
import re
import sys
import tempfile

from autoplayer.fit import Flights, Plan, curve, fit
from autoplayer.profiles import PROFILES, profile_named
from autoplayer.report import LEVELS_PER_WORLD
from autoplayer.trajectory import far_goal_assets, fly

ROOT = pathlib.Path(__file__).resolve().parent.parent
TABLE = ROOT / "assets" / "tuning" / "worlds.json"
FURTHEST = 900  # course units flown in every flight: past any goal the fit may choose


def measure(binary, seeds, jobs, levels):
    """[(profile, level, seed, samples)] for every profile, level and seed."""
    tasks = [(binary, profile_named(p), level, seed, FURTHEST)
             for p in PROFILES for level in range(1, levels + 1) for seed in range(1, seeds + 1)]
    with tempfile.TemporaryDirectory(prefix="plumtrel-fit-") as folder:
        # The games started by the pool read the far-goal table.
        os.environ["PLUMTREL_ASSETS_DIR"] = str(far_goal_assets(ROOT / "assets",
                                                                pathlib.Path(folder)))
        with concurrent.futures.ProcessPoolExecutor(max_workers=jobs) as pool:
            flights = list(pool.map(fly, *zip(*tasks), chunksize=4))
    return [(task[1].name, task[2], task[3], samples) for task, samples in zip(tasks, flights)]


def write_fitted(table_text: str, worlds) -> str:
    """The table's text with each world's goal and clock numbers replaced, its layout kept."""
    keys = ("worldDistance", "worldInterval", "timeLevel", "timeInterval", "oneTime", "twoTime",
            "threeTime", "difficultyMultiplier")
    parts = table_text.split('"name"')
    if len(parts) - 1 != len(worlds):
        raise ValueError(f"the table has {len(parts) - 1} worlds, the fit {len(worlds)}")
    for i, world in enumerate(worlds, 1):
        for key in keys:
            parts[i], found = re.subn(rf'"{key}": -?[0-9.]+', f'"{key}": {getattr(world, key):g}',
                                      parts[i], count=1)
            if not found:
                raise ValueError(f"world {i} of the table has no {key}")
    return '"name"'.join(parts)


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--binary", type=pathlib.Path, default=ROOT / "build" / "plumtrel")
    parser.add_argument("--seeds", type=int, default=12)
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    parser.add_argument("--flights", type=pathlib.Path,
                        default=ROOT / "build" / "balance" / "flights.json")
    parser.add_argument("--reuse", action="store_true",
                        help="fit the flights measured before instead of measuring again")
    parser.add_argument("--write", action="store_true", help="write the fitted table")
    args = parser.parse_args()

    table = json.loads(TABLE.read_text(encoding="utf-8"))
    hands = tuple(world["numOfLetters"] for world in table["worlds"])
    if not args.reuse:
        records = measure(args.binary, args.seeds, args.jobs, len(hands) * LEVELS_PER_WORLD)
        args.flights.parent.mkdir(parents=True, exist_ok=True)
        args.flights.write_text(json.dumps(records), encoding="ascii")
    records = json.loads(args.flights.read_text(encoding="ascii"))

    flights = Flights(FURTHEST)
    for profile, level, _seed, samples in records:
        flights.add(profile, hands[(level - 1) // LEVELS_PER_WORLD], samples)
    plan = Plan(hands)
    worlds = fit(flights, plan)
    predicted = curve(flights, hands, worlds)
    print(f"fit of {len(records)} flights to {plan}")
    for w, world in enumerate(worlds):
        levels = slice(w * LEVELS_PER_WORLD, (w + 1) * LEVELS_PER_WORLD)
        def with_continue(profile: str) -> float:
            return sum(flights.win_rate_with_continue(profile, hands[w], world.goal(k),
                                                      world.clock(k))
                       for k in range(LEVELS_PER_WORLD)) / LEVELS_PER_WORLD
        cells = [f"{p} {sum(r for r, _ in predicted[p][levels]) / LEVELS_PER_WORLD:4.0%} "
                 f"{sorted(c for _, c in predicted[p][levels])[LEVELS_PER_WORLD // 2]:4.1f} s, "
                 f"{with_continue(p):4.0%} with the continue" for p in predicted]
        print(f"world {w + 1}: goal {world.worldDistance:g} + {world.worldInterval:g}/level, "
              f"clock {world.timeLevel:g} {world.timeInterval:+g}/level, bands "
              f"{world.oneTime:g}/{world.twoTime:g}/{world.threeTime:g} | " + " | ".join(cells))
    if args.write:
        TABLE.write_text(write_fitted(TABLE.read_text(encoding="utf-8"), worlds),
                         encoding="utf-8")
        print(f"written to {TABLE}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
