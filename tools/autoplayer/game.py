"""One game played by a profile: think, look at the hand, spell a word, until the run ends."""

import random
from collections.abc import Callable
from dataclasses import asdict, dataclass

from .profiles import Profile
from .words import Vocabulary, choose_word

POLL_SECONDS = 0.25    # while the hand is still being dealt
SETTLE_SECONDS = 1.0   # after the goal: the finish stops the clock
LONGEST_GAME = 600.0   # game seconds; a run that lasts longer is a fault of the game
RIVALS = 3             # rival birds in the race: the player's place is 1 to RIVALS + 1


@dataclass
class GameResult:
    level: int
    seed: int
    profile: str
    won: bool
    clock_start: float  # seconds on the clock when the hand was first dealt
    clock_left: float  # seconds on the clock at the end; 0 for a lost level
    words: int
    shuffles: int
    boosts: int        # presses of BOOST that pushed the bird
    play_seconds: float  # game time from the first hand dealt to the end
    among_rivals: float  # share of the player's looks at the hand with rivals ahead and behind
    score: int
    seconds: float     # game time played


def seconds_text(seconds: float) -> str:
    return f"{seconds:.2f}".rstrip("0").rstrip(".")


def ready_hand(state: dict) -> list[str]:
    """The letters of the tiles that can be spelt with now; empty while the hand is dealt."""
    tiles = state.get("tiles", [])
    hand = [tile.get("letter", "") for tile in tiles if tile.get("on")]
    if not tiles or len(hand) < len(tiles) or not all(hand):
        return []
    return hand


def finished(state: dict) -> bool:
    return state.get("distanceLeft", 1) <= 0 or state.get("stars", 0) > 0


def out_of_time(state: dict) -> bool:
    return state.get("isOver", False) or (state.get("levelStarted", True) and
                                          state.get("clock", 1) <= 0)


class Watched(Exception):
    """Raised from `play` when its watcher has seen enough."""


def play(game, profile: Profile, vocabulary: Vocabulary, rng: random.Random, *, level: int,
         seed: int, watch: Callable[[dict], bool] | None = None) -> GameResult:
    """Plays until the bird reaches the goal or the clock runs out (the continue is declined:
    the player is judged on the level as it is). After each word or shuffle the player presses
    BOOST if it was ready. The player looks at the game every POLL_SECONDS, thinking included,
    and stops thinking when the run is over. A `watch` function sees each of those states; once
    it returns True the game ends with `Watched`. Waiting in short steps plays the same frames
    as one long wait."""
    words = shuffles = boosts = 0
    seconds = 0.0

    def wait(duration: float, stop: Callable[[dict], bool] | None = None) -> dict:
        """Waits `duration`, or until `stop` holds for a state seen on the way."""
        nonlocal seconds
        steps = [POLL_SECONDS] * round(duration / POLL_SECONDS)
        if abs(sum(steps) - duration) > 1e-9:
            raise ValueError(f"the player waits in steps of {POLL_SECONDS} s: {duration}")
        for step in steps:
            game.send(f"wait {seconds_text(step)}")
            seconds += step
            if seconds > LONGEST_GAME:
                raise RuntimeError(f"level {level} seed {seed}: no end after {LONGEST_GAME:.0f} s")
            state = game.dump()
            if watch is not None and watch(state):
                raise Watched()
            if stop is not None and stop(state):
                break
        return state

    def over(state: dict) -> bool:
        return finished(state) or out_of_time(state)

    state = wait(POLL_SECONDS)
    while not ready_hand(state):
        state = wait(POLL_SECONDS)
    clock_start = state.get("clock", 0.0)
    dealt_at = seconds
    looks = among = 0
    while True:
        state = wait(profile.think_seconds, stop=over)
        while not (finished(state) or out_of_time(state) or ready_hand(state)):
            state = wait(POLL_SECONDS)
        if finished(state):
            # The game's verdict: a bird that passes the goal after the clock ran out, while
            # the continue is offered, has not won.
            state = wait(SETTLE_SECONDS)
            won = state.get("completeText") == "COMPLETE"
            clock_left = max(0.0, state.get("clock", 0.0)) if won else 0.0
            break
        if out_of_time(state):
            won, clock_left = False, 0.0
            break
        looks += 1
        among += 1 < state.get("position", 0) < RIVALS + 1
        word = choose_word(vocabulary.spellable(ready_hand(state)), profile.lengths, rng)
        if word is None:
            game.send("tap ShuffleButton")
            shuffles += 1
        else:
            game.send(f"word {word}")
            words += 1
        # After the gesture, which is spelt from the hand as it was seen.
        if state.get("boostReady"):
            game.send("tap BirdPowerButton")
            boosts += 1
    return GameResult(level, seed, profile.name, won, clock_start, clock_left, words, shuffles,
                      boosts, round(seconds - dealt_at, 2), round(among / max(looks, 1), 3),
                      state.get("score", 0), round(seconds, 2))


def script_text(commands: list[str], result: GameResult, command_line: str) -> str:
    """The game as a script that replays it."""
    header = [f"# {result.profile} on level {result.level}, seed {result.seed}: "
              f"{'won' if result.won else 'lost'} with {result.clock_left:.2f} s left",
              f"# replay: {command_line}"]
    return "".join(line + "\n" for line in header + commands)


def result_record(result: GameResult) -> dict:
    return asdict(result)
