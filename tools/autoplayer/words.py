"""The words a player knows and the choice of the word to spell from a hand."""

import itertools
import pathlib
import random
import sys
from collections import defaultdict
from collections.abc import Callable
from dataclasses import dataclass

COMMON_WORDS = pathlib.Path(__file__).resolve().parents[2] / "assets" / "CommonWords" / "words.txt"
HIDDEN_WORDS = pathlib.Path(__file__).resolve().parents[2] / "assets" / "Dictionary" / "hidden-words.txt"
SHORTEST_WORD = 3


LARGEST_LIST = 4 * 1024 * 1024  # bytes; the committed list holds a few hundred kilobytes
REPORTS_SHOWN = 5  # damaged lines reported one by one before the rest are summed up
EXCERPT = 80  # characters of a damaged line quoted in a report


def _entry(line: bytes) -> tuple[str, int] | None:
    """A line's word (a to z) and size, or None when the line is not of that form."""
    parts = line.split(b"\t")
    if len(parts) != 2 or not parts[0] or not parts[1].isdigit():
        return None
    word = parts[0].decode("ascii", errors="replace")
    if not (word.isascii() and word.isalpha() and word.islower()):
        return None
    return word, int(parts[1])


def _report(message: str) -> None:
    print(f"autoplayer: {message}", file=sys.stderr)


def load_common_words(path: pathlib.Path = COMMON_WORDS,
                      report: Callable[[str], None] = _report) -> dict[str, int]:
    """word -> the smallest SCOWL size that lists it (10 is the most common). A damaged list
    is read as far as it goes: its damaged lines are skipped and reported through `report`,
    the first few one by one and the rest summed up; a file too large to be the list is not
    read at all."""
    size = path.stat().st_size
    if size > LARGEST_LIST:
        report(f"common words {path}: {size} bytes, more than the {LARGEST_LIST} of a word "
               "list; not read")
        return {}
    words = {}
    damaged = 0
    for number, line in enumerate(path.read_bytes().split(b"\n"), start=1):
        line = line.removesuffix(b"\r")
        if not line:
            continue
        entry = _entry(line)
        if entry is None:
            damaged += 1
            if damaged <= REPORTS_SHOWN:
                shown = line[:EXCERPT].decode("ascii", errors="replace")
                more = f"... ({len(line)} bytes)" if len(line) > EXCERPT else ""
                report(f"common words {path} line {number} is not a word and a size: "
                       f"{shown!r}{more}")
            continue
        words[entry[0]] = entry[1]
    if damaged > REPORTS_SHOWN:
        report(f"common words {path}: ... and {damaged - REPORTS_SHOWN} more damaged lines")
    return words


def without_hidden(words: dict[str, int], path: pathlib.Path = HIDDEN_WORDS) -> dict[str, int]:
    """The words the game takes with its safe dictionary on, as it is at first: `words` without
    the hidden ones (one a line in `path`; none when it is missing)."""
    if not path.is_file():
        return dict(words)
    hidden = set(path.read_bytes().decode("ascii", errors="replace").split())
    return {word: size for word, size in words.items() if word not in hidden}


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
