"""Player profiles: how long a player thinks, the word lengths they reach for, the words they know."""

from dataclasses import dataclass


@dataclass(frozen=True)
class Profile:
    name: str
    think_seconds: float             # from one word to the next
    lengths: tuple[int, ...] | None  # the lengths reached for; None: the longest word in the hand
    largest_size: int                # knows the common words up to this SCOWL size

    def __post_init__(self):
        if self.think_seconds <= 0:
            raise ValueError(f"{self.name}: think time must be positive")
        if self.lengths is not None and (not self.lengths or min(self.lengths) < 3):
            raise ValueError(f"{self.name}: words have three letters or more")


PROFILES = {
    profile.name: profile
    for profile in (
        Profile("strong", think_seconds=3.0, lengths=None, largest_size=50),
        Profile("casual", think_seconds=4.0, lengths=(4, 5), largest_size=35),
        Profile("beginner", think_seconds=5.0, lengths=(3, 4), largest_size=20),
    )
}


def profile_named(name: str) -> Profile:
    try:
        return PROFILES[name]
    except KeyError:
        raise ValueError(f"unknown profile {name!r}; known: {', '.join(PROFILES)}") from None
