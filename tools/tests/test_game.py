"""How a game played by the autoplayer is judged."""

import random
import unittest

from autoplayer.game import play
from autoplayer.profiles import profile_named
from autoplayer.words import Vocabulary

HAND = [{"letter": letter, "on": True} for letter in "tenrsao"]


class ScriptedGame:
    """Answers every dump with the next of a list of states (the last one repeated)."""

    def __init__(self, states: list[dict]):
        self.states = states
        self.commands: list[str] = []

    def send(self, command: str) -> None:
        self.commands.append(command)

    def dump(self) -> dict:
        return self.states.pop(0) if len(self.states) > 1 else self.states[0]


class VerdictTest(unittest.TestCase):
    def play(self, states):
        return play(ScriptedGame(states), profile_named("casual"),
                    Vocabulary({"tears": 10}, 35), random.Random(1), level=1, seed=1)

    def test_the_game_decides_whether_passing_the_goal_won(self):
        dealt = {"tiles": HAND, "clock": 20.0, "distanceLeft": 100.0, "levelStarted": True}
        cases = [
            # the state after the word, the state after settling: won, clock left
            ({"distanceLeft": -2.0, "clock": 6.5}, {"completeText": "COMPLETE", "clock": 6.4},
             True, 6.4),
            # the clock ran out, and the bird flew past the goal while the continue was offered
            ({"distanceLeft": -0.3, "clock": -0.01}, {"completeText": "", "clock": -0.01},
             False, 0.0),
        ]
        for passed, settled, won, clock_left in cases:
            with self.subTest(won=won):
                # The player looks every quarter second: dealt at the first look, and still
                # so through the four seconds of the first thought.
                result = self.play([dealt] * 17 + [dict(dealt, **passed), dict(dealt, **settled)])
                self.assertEqual((result.won, result.clock_left, result.words), (won, clock_left, 1))

    def test_a_finish_during_a_thought_is_seen_at_the_next_look(self):
        dealt = {"tiles": HAND, "clock": 20.0, "distanceLeft": 100.0, "levelStarted": True}
        passed = dict(dealt, distanceLeft=-1.0, clock=12.0)
        game = ScriptedGame([dealt, dealt, passed, dict(passed, completeText="COMPLETE")])
        result = play(game, profile_named("casual"), Vocabulary({"tears": 10}, 35),
                      random.Random(1), level=1, seed=1)
        # One look at the deal, two in the thought, then the second the finish settles in.
        self.assertEqual((result.won, result.words, result.seconds), (True, 0, 1.75))

    def test_boost_is_pressed_after_a_word_when_it_was_ready(self):
        dealt = {"tiles": HAND, "clock": 20.0, "distanceLeft": 100.0, "levelStarted": True}
        states = [dealt] * 17 + [dict(dealt, boostReady=True)] * 16 + [dict(dealt, isOver=True)]
        game = ScriptedGame(states)
        result = play(game, profile_named("casual"), Vocabulary({"tears": 10}, 35),
                      random.Random(1), level=1, seed=1)
        words = [c for c in game.commands if c.startswith(("word", "tap"))]
        self.assertEqual(words, ["word tears", "word tears", "tap BirdPowerButton"])
        self.assertEqual(result.boosts, 1)

    def test_a_run_out_of_time_is_lost(self):
        dealt = {"tiles": HAND, "clock": 3.0, "distanceLeft": 100.0, "levelStarted": True}
        result = self.play([dealt, dealt, dict(dealt, clock=0.0, isOver=True)])
        self.assertFalse(result.won)
        self.assertEqual(result.clock_left, 0.0)


if __name__ == "__main__":
    unittest.main()
