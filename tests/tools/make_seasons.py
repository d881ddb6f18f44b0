#!/usr/bin/env python3
"""Writes generated seasons for the regression checks: the sample season's generator with other
seeds and other points in the season, each with VS, 中止, rescheduled and PK games, and some with a
postponed game still to be played.

    python3 tests/tools/make_seasons.py OUTPUT_FOLDER [COUNT]
"""

import random
import sys
from datetime import timedelta
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "samples"))
import make_sample as season  # noqa: E402


def make(index):
    rng = random.Random(1000 + index)
    season.PLAYED_MATCHDAYS = 1 + index % 17
    season.PARTLY_PLAYED_MATCHDAY = season.PLAYED_MATCHDAYS + 1
    games = season.build_games(rng)
    season.settle(games, rng)
    if index % 3 == 0:  # a game of a played matchday postponed and still to play
        g = next(g for g in games if g["group"] == "WEST-A" and g["matchday"] == season.PLAYED_MATCHDAYS)
        g["score"], g["pk"], g["attendance"] = "ＶＳ", None, ""
        g["date"] += timedelta(days=10)
    return season.paste_form(season.page_lines(games))


def main():
    out = Path(sys.argv[1])
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 20
    out.mkdir(parents=True, exist_ok=True)
    for i in range(count):
        (out / "season{:02d}.J23".format(i)).write_bytes(make(i))


if __name__ == "__main__":
    main()
