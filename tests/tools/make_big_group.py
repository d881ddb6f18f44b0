#!/usr/bin/env python3
"""Writes tests/data/big_group.J23: the sample season with six more clubs in EAST-A (16 in all),
for the views of a group larger than the usual ten. EAST-A plays the first 18 rounds of its
round robin, each club meeting most others once; the other groups are the sample's.

    python3 tests/tools/make_big_group.py [OUTPUT]
"""

import random
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "samples"))
import make_sample as season  # noqa: E402

EXTRA_CLUBS = [("盛岡", "いわぎんスタジアム", 2100), ("青森", "カクヒログループスタジアム", 1800),
               ("郡山", "西部サッカー場", 1500), ("酒田", "八幡総合運動公園", 1200),
               ("日立", "市民運動公園", 1400), ("水沢", "奥州市陸上競技場", 1100)]


def main():
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parents[1] / "data" / "big_group.J23"
    groups = [(g, clubs + EXTRA_CLUBS if g == "EAST-A" else clubs) for g, clubs in season.J2J3_GROUPS]
    season.J2J3_GROUPS = groups
    season.PLAYED_MATCHDAYS = 11
    season.PARTLY_PLAYED_MATCHDAY = 12
    rng = random.Random(16)
    games = [g for g in season.build_games(rng) if g["matchday"] <= 18]
    season.settle(games, rng)
    out.write_bytes(season.paste_form(season.page_lines(games)))


if __name__ == "__main__":
    main()
