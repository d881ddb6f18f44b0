// Seasons of one group played with known strengths, for the chances' tests and their calibration
// program: every game's score by matchday, and the group as it stood after any matchday.
#pragma once

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <utility>
#include <vector>

#include "standings/Chances.h"

namespace talvernix {

// A double round robin of n clubs in 2(n - 1) matchdays (the circle method), the second half
// the first with home and away swapped.
inline std::vector<std::vector<std::pair<int, int>>> roundRobin(int n) {
  std::vector<std::vector<std::pair<int, int>>> days;
  std::vector<int> ring(static_cast<size_t>(n));
  std::iota(ring.begin(), ring.end(), 0);
  for (int d = 0; d < n - 1; ++d) {
    auto& day = days.emplace_back();
    for (int i = 0; i < n / 2; ++i) {
      const int a = ring[static_cast<size_t>(i)];
      const int b = ring[static_cast<size_t>(n - 1 - i)];
      day.push_back(d % 2 == 0 ? std::pair{a, b} : std::pair{b, a});
    }
    std::rotate(ring.begin() + 1, ring.end() - 1, ring.end());
  }
  for (int d = 0; d < n - 1; ++d) {
    auto& day = days.emplace_back();
    for (const auto& [h, a] : days[static_cast<size_t>(d)]) day.emplace_back(a, h);
  }
  return days;
}

// A season played with known strengths: every game's score, by matchday.
struct GeneratedSeason {
  std::vector<double> attack, defence;
  double rate = 0.25;
  double home = 0.2;
  std::vector<ChanceGame> games;  // all 2n(n-1)/2 games, matchday order
  std::vector<bool> homeShootOut;
};

// Attack and defence drawn with sd `spread`; `home` the home advantage in log goals.
inline GeneratedSeason generate(int n, double spread, std::mt19937& rng, double home = 0.2) {
  GeneratedSeason s;
  s.home = home;
  std::normal_distribution<double> strength(0.0, spread);
  for (int c = 0; c < n; ++c) {
    s.attack.push_back(strength(rng));
    s.defence.push_back(strength(rng));
  }
  std::bernoulli_distribution coin(0.5);
  const auto days = roundRobin(n);
  for (size_t d = 0; d < days.size(); ++d) {
    for (const auto& [h, a] : days[d]) {
      const auto sh = static_cast<size_t>(h);
      const auto sa = static_cast<size_t>(a);
      std::poisson_distribution<int> homeGoals(
          std::exp(s.rate + s.home + s.attack[sh] - s.defence[sa]));
      std::poisson_distribution<int> awayGoals(std::exp(s.rate + s.attack[sa] - s.defence[sh]));
      ChanceGame g;
      g.home = h;
      g.away = a;
      g.matchday = static_cast<int>(d) + 1;
      g.homeGoals = homeGoals(rng);
      g.awayGoals = awayGoals(rng);
      s.games.push_back(g);
      s.homeShootOut.push_back(coin(rng));
    }
  }
  return s;
}

inline int homePoints(const ChanceGame& g, bool homeShootOut) {
  if (g.homeGoals != g.awayGoals) return g.homeGoals > g.awayGoals ? 3 : 0;
  return homeShootOut ? 2 : 1;
}

// The group as it stood after matchday `cut`.
inline ChanceGroup cutAt(const GeneratedSeason& s, int n, int cut) {
  ChanceGroup group;
  group.clubs.resize(static_cast<size_t>(n));
  for (size_t i = 0; i < s.games.size(); ++i) {
    const ChanceGame& g = s.games[i];
    if (g.matchday > cut) {
      ChanceGame left = g;
      left.homeGoals = left.awayGoals = 0;
      group.left.push_back(left);
      continue;
    }
    group.played.push_back(g);
    ChanceClub& home = group.clubs[static_cast<size_t>(g.home)];
    ChanceClub& away = group.clubs[static_cast<size_t>(g.away)];
    const int points = homePoints(g, s.homeShootOut[i]);
    home.points += points;
    away.points += 3 - points;
    home.goalsFor += g.homeGoals;
    home.goalsAgainst += g.awayGoals;
    away.goalsFor += g.awayGoals;
    away.goalsAgainst += g.homeGoals;
  }
  return group;
}

}  // namespace talvernix
