"""The player profiles and what sets them apart."""

import unittest

from autoplayer.profiles import PROFILES, Profile, profile_named


class ProfileTest(unittest.TestCase):
    def test_the_players_differ_in_speed_reach_and_vocabulary(self):
        strong, casual, beginner = (profile_named(n) for n in ("strong", "casual", "beginner"))
        self.assertLess(strong.think_seconds, casual.think_seconds)
        self.assertLess(casual.think_seconds, beginner.think_seconds)
        self.assertIsNone(strong.lengths)  # the longest word in the hand
        self.assertGreater(min(casual.lengths), min(beginner.lengths))
        self.assertGreater(strong.largest_size, casual.largest_size)
        self.assertGreater(casual.largest_size, beginner.largest_size)

    def test_impossible_profiles_are_refused(self):
        cases = [
            dict(think_seconds=0, lengths=None),
            dict(think_seconds=-1, lengths=(3,)),
            dict(think_seconds=3, lengths=(2, 3)),
            dict(think_seconds=3, lengths=()),
        ]
        for fields in cases:
            with self.subTest(**fields), self.assertRaises(ValueError):
                Profile("bad", largest_size=20, **fields)

    def test_an_unknown_name_lists_the_known_ones(self):
        with self.assertRaises(ValueError) as raised:
            profile_named("expert")
        for name in PROFILES:
            self.assertIn(name, str(raised.exception))


if __name__ == "__main__":
    unittest.main()
