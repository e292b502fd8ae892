#!/usr/bin/env python3
"""Plays one level of Plumtrel as one player profile through the real binary's scripted mode.

Writes the game's script (replay it with the command line in its header) and its result as JSON
into --out, and prints the result. With --check-replay it also runs the written script and
fails when the replay does not end where the game did.
"""

import argparse
import json
import pathlib
import sys

from autoplayer.profiles import PROFILES, profile_named
from autoplayer.runner import game_name, play_and_record, replays_the_same

ROOT = pathlib.Path(__file__).resolve().parent.parent


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--binary", type=pathlib.Path, default=ROOT / "build" / "plumtrel")
    parser.add_argument("--level", type=int, required=True)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--profile", choices=sorted(PROFILES), default="casual")
    parser.add_argument("--out", type=pathlib.Path, default=pathlib.Path("autoplay"))
    parser.add_argument("--check-replay", action="store_true")
    args = parser.parse_args()
    if not 1 <= args.level <= 80 or args.seed < 1:
        parser.error("levels run from 1 to 80 and seeds from 1")

    profile = profile_named(args.profile)
    result = play_and_record(args.binary, profile, args.level, args.seed, args.out)
    print(json.dumps(result.__dict__))
    if args.check_replay:
        script = args.out / f"{game_name(profile, args.level, args.seed)}.txt"
        if not replays_the_same(args.binary, args.level, args.seed, script, result):
            print(f"autoplay: {script} does not replay the game", file=sys.stderr)
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
