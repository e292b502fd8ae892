"""Plays Plumtrel's real binary through its scripted mode, the way players of a few kinds would."""
