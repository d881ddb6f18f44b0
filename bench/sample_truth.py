#!/usr/bin/env python3
"""The best the chances could do on the sample: its games scored against the strengths
samples/make_sample.py invented them from (Poisson goals, the shoot-outs 50/50), cut after the
same matchdays as ChanceCalibration's sample rows.

    python3 bench/sample_truth.py
"""

import importlib.util
import math
import random
from pathlib import Path

CUTS = (2, 4, 6, 9, 12)


def load_maker():
    path = Path(__file__).resolve().parent.parent / "samples" / "make_sample.py"
    spec = importlib.util.spec_from_file_location("make_sample", path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def poisson(mean, goals):
    return math.exp(-mean) * mean ** goals / math.factorial(goals)


def chance_of_result(home_mean, away_mean, home_goals, away_goals):
    """The chance of the game's result among win, shoot-out win, shoot-out loss and loss."""
    most = 40
    win = level = 0.0
    for h in range(most):
        for a in range(most):
            p = poisson(home_mean, h) * poisson(away_mean, a)
            if h > a:
                win += p
            elif h == a:
                level += p
    if home_goals > away_goals:
        return win
    if home_goals < away_goals:
        return 1 - win - level
    return level / 2


def main():
    maker = load_maker()
    rng = random.Random(maker.SEED)
    games = maker.build_games(rng)
    maker.settle(games, rng)
    played = [g for g in games if g["attendance"]]
    print("cut | games | log loss")
    for cut in CUTS:
        losses = []
        for g in played:
            if g["matchday"] <= cut:
                continue
            home_goals, away_goals = map(int, g["score"].split("－"))
            home_mean, away_mean = (maker.GOALS_PER_STRENGTH * s for s in g["strength"])
            losses.append(-math.log(chance_of_result(home_mean, away_mean, home_goals, away_goals)))
        print("{} | {} | {:.4f}".format(cut, len(losses), sum(losses) / len(losses)))


if __name__ == "__main__":
    main()
