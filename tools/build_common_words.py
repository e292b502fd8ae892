#!/usr/bin/env python3
"""Builds assets/CommonWords/words.txt, the words an ordinary player knows, from SCOWL.

Takes the american-words.* and english-words.* lists of SCOWL's smaller sizes (10 to 50: the
most common words up to the fairly common ones), keeps the words of three letters or more that
the game's own lists (assets/Dictionary) accept, and writes one line per word: the word, a tab
and the smallest SCOWL size that holds it (10 = known to nearly everyone). The autoplayer's
profiles know the words up to a size of their own. Sorted by size, then by word, with LF line
ends, so the same SCOWL gives the same file. Also copies SCOWL's copyright notice beside it.

The file is committed; run this only to refresh it (Debian package `scowl`).
"""

import argparse
import pathlib
import shutil
import string
import sys

from build_dictionary import DEFAULT_COPYRIGHT, DEFAULT_SCOWL_DIR, LIST_KINDS, playable_words

ROOT = pathlib.Path(__file__).resolve().parent.parent
DEFAULT_DICTIONARY = ROOT / "assets" / "Dictionary"
DEFAULT_OUT = ROOT / "assets" / "CommonWords"
COMMON_SIZES = (10, 20, 35, 40, 50)
SHORTEST_WORD = 3


def game_words(dictionary: pathlib.Path) -> set[str]:
    """Every word of the game's packaged lists a.txt ... z.txt."""
    words = set()
    for letter in string.ascii_lowercase:
        path = dictionary / f"{letter}.txt"
        if path.is_file():
            words.update(path.read_text(encoding="ascii").split())
    return words


def words_by_size(scowl_dir: pathlib.Path, accepted: set[str]) -> dict[str, int]:
    """Each accepted word of the common sizes with the smallest size that lists it."""
    sizes = {}
    for size in COMMON_SIZES:
        paths = [scowl_dir / f"{kind}.{size}" for kind in LIST_KINDS]
        for word in playable_words([path for path in paths if path.is_file()]):
            if len(word) >= SHORTEST_WORD and word in accepted and word not in sizes:
                sizes[word] = size
    return sizes


def write_list(sizes: dict[str, int], out: pathlib.Path) -> None:
    out.mkdir(parents=True, exist_ok=True)
    lines = sorted(sizes.items(), key=lambda item: (item[1], item[0]))
    text = "".join(f"{word}\t{size}\n" for word, size in lines)
    (out / "words.txt").write_bytes(text.encode("ascii"))


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--scowl-dir", type=pathlib.Path, default=pathlib.Path(DEFAULT_SCOWL_DIR))
    parser.add_argument("--copyright", type=pathlib.Path, default=pathlib.Path(DEFAULT_COPYRIGHT))
    parser.add_argument("--dictionary", type=pathlib.Path, default=DEFAULT_DICTIONARY,
                        help="the game's word lists (default assets/Dictionary)")
    parser.add_argument("--out", type=pathlib.Path, default=DEFAULT_OUT,
                        help="folder to write words.txt into (default assets/CommonWords)")
    args = parser.parse_args()

    accepted = game_words(args.dictionary)
    if not accepted:
        print(f"build_common_words: no word lists in {args.dictionary}", file=sys.stderr)
        return 1
    if not args.copyright.is_file():
        print(f"build_common_words: no SCOWL copyright notice at {args.copyright}", file=sys.stderr)
        return 1
    sizes = words_by_size(args.scowl_dir, accepted)
    if not sizes:
        print(f"build_common_words: no SCOWL word lists in {args.scowl_dir}", file=sys.stderr)
        return 1

    write_list(sizes, args.out)
    shutil.copyfile(args.copyright, args.out / "SCOWL-LICENSE.txt")
    per_size = " ".join(f"{size}={sum(1 for s in sizes.values() if s == size)}"
                        for size in COMMON_SIZES)
    print(f"{len(sizes)} common words: {per_size}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
