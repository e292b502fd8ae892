"""The words a player knows and the choice of the word to spell from a hand."""

import itertools
import pathlib
import random
from collections import defaultdict
from dataclasses import dataclass

COMMON_WORDS = pathlib.Path(__file__).resolve().parents[2] / "assets" / "CommonWords" / "words.txt"
SHORTEST_WORD = 3


def load_common_words(path: pathlib.Path = COMMON_WORDS) -> dict[str, int]:
    """word -> the smallest SCOWL size that lists it (10 is the most common)."""
    words = {}
    for line in path.read_text(encoding="ascii").splitlines():
        word, size = line.split("\t")
        words[word] = int(size)
    return words


@dataclass(frozen=True)
class Candidate:
    word: str
    size: int  # how common the word is: the smaller, the sooner a player thinks of it


class Vocabulary:
    """The words a player knows, indexed by their sorted letters so that a hand of up to nine
    tiles is searched through its few hundred letter sets instead of the whole list."""

    def __init__(self, words: dict[str, int], largest_size: int):
        self._by_letters: dict[str, list[Candidate]] = defaultdict(list)
        for word, size in words.items():
            if size <= largest_size and len(word) >= SHORTEST_WORD:
                self._by_letters["".join(sorted(word))].append(Candidate(word, size))

    def spellable(self, hand: list[str]) -> list[Candidate]:
        """Every known word that the hand's letters spell, each tile used at most once."""
        letters = sorted(hand)
        found = {}
        for length in range(SHORTEST_WORD, len(letters) + 1):
            for chosen in set(itertools.combinations(letters, length)):
                for candidate in self._by_letters.get("".join(chosen), ()):
                    found[candidate.word] = candidate
        return sorted(found.values(), key=lambda c: c.word)


def choose_word(candidates: list[Candidate], lengths: tuple[int, ...] | None,
                rng: random.Random) -> str | None:
    """The word a player spells: with `lengths` None the longest one, else one of the lengths
    the player reaches for, or of the nearest length (the shorter on a tie) when the hand has
    none of those. Among the words left, the most common; a tie is broken by `rng`."""
    if not candidates:
        return None
    if lengths is None:
        longest = max(len(c.word) for c in candidates)
        pool = [c for c in candidates if len(c.word) == longest]
    else:
        def distance(c: Candidate) -> tuple[int, int]:
            n = len(c.word)
            return (0 if n in lengths else min(abs(n - wanted) for wanted in lengths), n)

        nearest = min(distance(c)[0] for c in candidates)
        pool = [c for c in candidates if distance(c)[0] == nearest]
        if nearest > 0:
            shortest = min(len(c.word) for c in pool)
            pool = [c for c in pool if len(c.word) == shortest]
    most_common = min(c.size for c in pool)
    pool = [c for c in pool if c.size == most_common]
    return rng.choice(pool).word
