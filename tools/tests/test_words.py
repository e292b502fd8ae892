"""The word chooser: which word of a hand each kind of player spells."""

import pathlib
import random
import tempfile
import unittest

from autoplayer.words import (COMMON_WORDS, HIDDEN_WORDS, Vocabulary, choose_word,
                              load_common_words, without_hidden)

WORDS = {"cat": 10, "act": 20, "cart": 10, "trace": 20, "crate": 10, "caters": 35,
         "tea": 10, "eat": 10, "ate": 20, "seat": 35, "east": 10, "reacts": 50, "zzz": 10,
         "it": 10}


class SpellableTest(unittest.TestCase):
    def test_words_use_each_tile_once_and_only_the_known_sizes(self):
        cases = [
            # hand, largest size known, words it spells
            ("cat", 50, {"cat", "act"}),
            ("cat", 10, {"cat"}),
            ("caert", 10, {"cat", "cart", "crate", "tea", "eat"}),
            ("caerts", 50, {"cat", "act", "cart", "trace", "crate", "caters", "tea", "eat",
                            "ate", "seat", "east", "reacts"}),
            ("z", 50, set()),     # one tile cannot be used three times
            ("ti", 50, set()),    # two-letter words are never played
            ("zzz", 50, {"zzz"}),  # a hand with a repeated letter spells with every copy
        ]
        for hand, size, expected in cases:
            with self.subTest(hand=hand, size=size):
                found = Vocabulary(WORDS, size).spellable(list(hand))
                self.assertEqual({c.word for c in found}, expected)

    def test_the_committed_list_holds_common_words_only(self):
        words = load_common_words(COMMON_WORDS)
        self.assertEqual(words["the"], 10)
        self.assertTrue(all(len(w) >= 3 and w.isalpha() and w.islower() for w in words))
        self.assertTrue(set(words.values()) <= {10, 20, 35, 40, 50})


    def test_the_players_know_no_word_the_safe_dictionary_hides(self):
        hidden = set(HIDDEN_WORDS.read_text(encoding="ascii").split())
        common = load_common_words(COMMON_WORDS)
        known = without_hidden(common)
        self.assertTrue(hidden & set(common))  # the common words hold some of them
        self.assertFalse(hidden & set(known))
        self.assertEqual(set(known), set(common) - hidden)


class DamagedListTest(unittest.TestCase):
    def load(self, content: bytes):
        with tempfile.TemporaryDirectory() as folder:
            path = pathlib.Path(folder) / "words.txt"
            path.write_bytes(content)
            reports = []
            return load_common_words(path, reports.append), reports

    def test_damaged_lines_are_skipped_and_reported_in_a_few_short_lines(self):
        cases = [
            # content, words read, reports, a part of the last report
            (b"cat\t10\r\ndog\t20\n", {"cat": 10, "dog": 20}, 0, None),
            (b"cat\t10\n\x00\xff\x01\ndog\t20", {"cat": 10, "dog": 20}, 1, "line 2"),
            (b"cat\t10\nc4t\t10\ncat 10\ncat\tten\nCat\t10\n", {"cat": 10}, 4, "line 5"),
            (b"cat\t10\n" + b"x" * 100000, {"cat": 10}, 1, "(100000 bytes)"),
            (b"cat\t1" + b"\n#" * 200000, {"cat": 1}, 6, "and 199995 more damaged lines"),
            (b"cat\t10\n" * (1 << 20), {}, 1, "not read"),  # larger than any word list
        ]
        for content, words, count, last in cases:
            with self.subTest(content=content[:40]):
                read, reports = self.load(content)
                self.assertEqual(read, words)
                self.assertEqual(len(reports), count)
                if last is not None:
                    self.assertIn(last, reports[-1])
                self.assertTrue(all(len(r) < 300 for r in reports))


class ChooseWordTest(unittest.TestCase):
    def choose(self, hand, lengths, size=50):
        candidates = Vocabulary(WORDS, size).spellable(list(hand))
        return choose_word(candidates, lengths, random.Random(1))

    def test_each_kind_of_player_picks_its_word(self):
        cases = [
            # hand, lengths reached for, the word chosen
            ("caerts", None, "caters"),   # the longest; of two six-letter words the commoner
            ("caert", None, "crate"),     # crate (10) before trace (20)
            ("caerts", (4, 5), "cart"),   # of the 4 and 5 letter words the commonest, 10
            ("caerts", (3,), "cat"),
            ("cat", (4, 5), "cat"),       # no word of those lengths: the nearest one
            ("zzz", (5, 6), "zzz"),
            ("qxj", (4, 5), None),        # nothing to spell: the player shuffles
        ]
        for hand, lengths, expected in cases:
            with self.subTest(hand=hand, lengths=lengths):
                self.assertEqual(self.choose(hand, lengths), expected)

    def test_the_nearest_length_prefers_the_shorter_word(self):
        words = {"tea": 10, "seat": 10, "tease": 10}
        candidates = Vocabulary(words, 50).spellable(list("teas"))
        self.assertEqual(choose_word(candidates, (5,), random.Random(1)), "seat")
        candidates = Vocabulary({"tea": 10, "teases": 10}, 50).spellable(list("teass"))
        self.assertEqual(choose_word(candidates, (4, 5), random.Random(1)), "tea")

    def test_ties_are_broken_by_the_generator_and_repeat_with_its_seed(self):
        candidates = Vocabulary({"tea": 10, "eat": 10, "ate": 10}, 50).spellable(list("tea"))
        picks = {choose_word(candidates, (3,), random.Random(seed)) for seed in range(40)}
        self.assertEqual(picks, {"tea", "eat", "ate"})
        self.assertEqual(choose_word(candidates, (3,), random.Random(7)),
                         choose_word(candidates, (3,), random.Random(7)))


if __name__ == "__main__":
    unittest.main()
