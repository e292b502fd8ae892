#!/usr/bin/env python3
"""Builds the game's packaged word lists, assets/Dictionary/a.txt ... z.txt, from SCOWL.

Takes the american-words.* and english-words.* lists of SCOWL sizes up to 70 (the common and
the less common words, without the rare ones), keeps only words spelled with the letters a-z
in lower case (no proper names, abbreviations, contractions or accented words, since the tiles
carry only those letters), and writes each word, sorted and once, into the file of its first
letter with LF line ends. Also copies SCOWL's copyright notice next to the lists.

Then packs the 26 lists into assets/Dictionary/packed.txt, the form the web page downloads: all
words sorted and written back to back, each as one count character (how many letters to drop
from the end of the word before it, "!" for none, "\"" for one, up to "`" for 63) followed by the
letters it adds. With --pack-only it packs the committed lists without SCOWL.

With --hidden-words EN_JSON it also writes assets/Dictionary/hidden-words.txt, the words that the
safe dictionary setting keeps out of play, from the English list of the npm package
naughty-words 1.2.0 (`npm pack naughty-words@1.2.0`, then package/en.json; CC-BY-4.0, see
HIDDEN-WORDS-LICENSE.txt): its single words of the letters a-z, lower-cased, sorted, once each.
Its phrases and words with other characters can never be spelt on the tiles.

The generated files are committed, so building the game never needs SCOWL installed; run this
only to refresh them (Debian package `scowl`).
"""

import argparse
import json
import pathlib
import re
import shutil
import string
import sys

DEFAULT_SCOWL_DIR = "/usr/share/dict/scowl"
DEFAULT_COPYRIGHT = "/usr/share/doc/scowl/copyright"
DEFAULT_OUT = pathlib.Path(__file__).resolve().parent.parent / "assets" / "Dictionary"
LIST_KINDS = ("american-words", "english-words")
SIZES = (10, 20, 35, 40, 50, 55, 60, 70)
PLAYABLE_WORD = re.compile(r"[a-z]+")
PACKED_FILE = "packed.txt"
HIDDEN_FILE = "hidden-words.txt"
FIRST_COUNT = ord("!")  # the count character of "drop no letter"
LONGEST_WORD = ord("`") - FIRST_COUNT  # the largest count, so that counts never read as a-z


def source_lists(scowl_dir: pathlib.Path) -> list[pathlib.Path]:
    """The SCOWL lists that exist among the chosen kinds and sizes."""
    candidates = (scowl_dir / f"{kind}.{size}" for kind in LIST_KINDS for size in SIZES)
    return [path for path in candidates if path.is_file()]


def playable_words(paths: list[pathlib.Path]) -> set[str]:
    """Every word of the lists that is made of a-z only."""
    words = set()
    for path in paths:
        # Latin-1 maps every byte to one character, so lists in any 8-bit or UTF-8 encoding
        # read without error; accented words then fail the a-z test either way.
        for line in path.read_text(encoding="latin-1").splitlines():
            word = line.strip()
            if PLAYABLE_WORD.fullmatch(word):
                words.add(word)
    return words


def write_letter_files(words: set[str], out: pathlib.Path) -> dict[str, int]:
    """Writes one sorted file per letter; returns the number of words in each."""
    out.mkdir(parents=True, exist_ok=True)
    counts = {}
    for letter in string.ascii_lowercase:
        letter_words = sorted(word for word in words if word[0] == letter)
        text = "".join(word + "\n" for word in letter_words)
        (out / f"{letter}.txt").write_bytes(text.encode("ascii"))
        counts[letter] = len(letter_words)
    return counts


def read_letter_files(folder: pathlib.Path) -> list[str]:
    """The words of a.txt ... z.txt in `folder`, one per non-blank line, in letter order."""
    words = []
    for letter in string.ascii_lowercase:
        text = (folder / f"{letter}.txt").read_text(encoding="ascii")
        words.extend(line for line in text.splitlines() if line)
    return words


def shared_prefix(a: str, b: str) -> int:
    """How many leading characters `a` and `b` share."""
    length = 0
    while length < min(len(a), len(b)) and a[length] == b[length]:
        length += 1
    return length


def write_packed_file(words: list[str], out: pathlib.Path) -> int:
    """Writes the sorted, front-coded form of `words`; returns its size in bytes.

    Counting the letters dropped rather than those kept, and leaving out line ends, brotlis to
    140 kB where one kept-prefix digit per line took 158 kB (a word graph with shared suffixes
    took 153 kB): the counts of sorted neighbours repeat more often than their prefixes do.
    """
    entries = []
    previous = ""
    for word in sorted(set(words)):
        if len(word) > LONGEST_WORD:
            raise ValueError(f"{word} is longer than the packed form's {LONGEST_WORD} letters")
        prefix = shared_prefix(previous, word)
        entries.append(chr(FIRST_COUNT + len(previous) - prefix) + word[prefix:])
        previous = word
    data = "".join(entries).encode("ascii")
    (out / PACKED_FILE).write_bytes(data)
    return len(data)


def write_hidden_file(source: pathlib.Path, out: pathlib.Path) -> int:
    """Writes the playable words of naughty-words' English list; returns how many."""
    entries = json.loads(source.read_text(encoding="utf-8"))
    words = sorted({entry.lower() for entry in entries if re.fullmatch(r"[A-Za-z]+", entry)})
    (out / HIDDEN_FILE).write_bytes("".join(word + "\n" for word in words).encode("ascii"))
    return len(words)


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--scowl-dir", type=pathlib.Path, default=pathlib.Path(DEFAULT_SCOWL_DIR),
                        help=f"folder of the SCOWL word lists (default {DEFAULT_SCOWL_DIR})")
    parser.add_argument("--copyright", type=pathlib.Path, default=pathlib.Path(DEFAULT_COPYRIGHT),
                        help=f"SCOWL's copyright notice (default {DEFAULT_COPYRIGHT})")
    parser.add_argument("--out", type=pathlib.Path, default=DEFAULT_OUT,
                        help="folder to write a.txt ... z.txt into (default assets/Dictionary)")
    parser.add_argument("--pack-only", action="store_true",
                        help=f"only pack the lists already in the folder into {PACKED_FILE}")
    parser.add_argument("--hidden-words", type=pathlib.Path, metavar="EN_JSON",
                        help=f"naughty-words 1.2.0's en.json: also write {HIDDEN_FILE} from it")
    args = parser.parse_args()

    if args.hidden_words:
        hidden = write_hidden_file(args.hidden_words, args.out)
        print(f"{hidden} hidden words written into {args.out / HIDDEN_FILE}")

    if args.pack_only:
        words = read_letter_files(args.out)
        size = write_packed_file(words, args.out)
        print(f"{len(words)} words packed into {args.out / PACKED_FILE} ({size} bytes)")
        return 0

    paths = source_lists(args.scowl_dir)
    if not paths:
        print(f"build_dictionary: no SCOWL word lists in {args.scowl_dir}", file=sys.stderr)
        return 1
    if not args.copyright.is_file():
        print(f"build_dictionary: no SCOWL copyright notice at {args.copyright}", file=sys.stderr)
        return 1

    counts = write_letter_files(playable_words(paths), args.out)
    shutil.copyfile(args.copyright, args.out / "SCOWL-LICENSE.txt")

    per_letter = " ".join(f"{letter}={count}" for letter, count in counts.items())
    print(f"{sum(counts.values())} words from {len(paths)} lists: {per_letter}")
    size = write_packed_file(read_letter_files(args.out), args.out)
    print(f"packed into {args.out / PACKED_FILE} ({size} bytes)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
