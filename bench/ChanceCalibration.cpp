// Not a benchmark: how well the chances of the games left predict them, against a plain Elo
// rating, the base rates of the results and a uniform guess. Seasons of one group of ten clubs
// are generated with known strengths (attack and defence drawn with each spread, home advantage
// 0.2), cut after several matchdays, and every game after the cut is scored by the log loss of
// its four results; the sample season is cut the same way and scored on its played games.
//   ChanceCalibration [SEASONS [SIMULATED [PRIOR_SD]]]   (defaults 300, the views' 40,000 and
//   the prior sd chosen from each season's games)
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "matchdata/GameData.h"
#include "matchdata/GameParser.h"
#include "platform/MessageSink.h"
#include "standings/Accumulation.h"
#include "standings/Chances.h"
#include "tests/core/GeneratedSeason.h"

namespace {

using namespace talvernix;

struct Game {
  int home = 0;  // indices into the group's clubs
  int away = 0;
  int matchday = 0;
  int homeGoals = 0;
  int awayGoals = 0;
  int homePoints = 0;  // 3 win, 2 shoot-out win, 1 shoot-out loss, 0 loss
};

struct Group {
  int clubs = 0;
  std::vector<Game> games;  // matchday order
};

using Category = std::vector<Group>;  // the groups fitted together

constexpr int kClubs = 10;

// A generated season as one group, with known strengths and home advantage 0.2.
Group generated(double spread, std::uint32_t seed) {
  std::mt19937 rng(seed);
  const GeneratedSeason season = generate(kClubs, spread, rng);
  Group group{kClubs, {}};
  for (size_t i = 0; i < season.games.size(); ++i) {
    const ChanceGame& g = season.games[i];
    group.games.push_back({g.home, g.away, g.matchday, g.homeGoals, g.awayGoals,
                           homePoints(g, season.homeShootOut[i])});
  }
  return group;
}

double chanceOf(const OutcomeChances& o, int homePoints) {
  const double byPoints[4] = {o.loss, o.pkLoss, o.pkWin, o.win};
  return std::max(byPoints[homePoints], 1e-9);
}

// The plain Elo peer: one rating per club from 0, the home side's expected score
// 1 / (1 + 10^(-(home rating + H - away rating) / 400)), a level game (a shoot-out) scoring 1/2.
// A level game's chance is `level` between equals, less as the expected score leaves 1/2; the
// shoot-out is 50/50.
struct Elo {
  double k = 20;
  double home = 60;
  double level = 0.25;

  double expected(double homeRating, double awayRating) const {
    return 1.0 / (1.0 + std::pow(10.0, -(homeRating + home - awayRating) / 400.0));
  }
  OutcomeChances chances(double homeRating, double awayRating) const {
    const double e = expected(homeRating, awayRating);
    const double l = level * 4 * e * (1 - e);
    return {e - l / 2, l / 2, l / 2, 1 - e - l / 2};
  }
  void update(std::vector<double>& ratings, const Game& g) const {
    const double score = g.homePoints == 3 ? 1.0 : g.homePoints == 0 ? 0.0 : 0.5;
    const double change = k * (score - expected(ratings[static_cast<size_t>(g.home)],
                                                ratings[static_cast<size_t>(g.away)]));
    ratings[static_cast<size_t>(g.home)] += change;
    ratings[static_cast<size_t>(g.away)] -= change;
  }
};

// Elo's log loss summed over the games after each cut (one sum per cut), and their number.
void eloLoss(const Elo& elo, const Category& category, const std::vector<int>& cuts,
             std::vector<double>& loss, std::vector<int>& count) {
  for (const Group& group : category) {
    std::vector<double> ratings(static_cast<size_t>(group.clubs), 0.0);
    size_t next = 0;
    for (size_t c = 0; c < cuts.size(); ++c) {
      while (next < group.games.size() && group.games[next].matchday <= cuts[c])
        elo.update(ratings, group.games[next++]);
      for (size_t i = next; i < group.games.size(); ++i) {
        const Game& g = group.games[i];
        const OutcomeChances o =
            elo.chances(ratings[static_cast<size_t>(g.home)], ratings[static_cast<size_t>(g.away)]);
        loss[c] -= std::log(chanceOf(o, g.homePoints));
        ++count[c];
      }
    }
  }
}

// K, the home advantage and the level share with the least log loss over these seasons and cuts.
Elo tuneElo(const std::vector<Category>& seasons, const std::vector<int>& cuts) {
  Elo best;
  double bestLoss = INFINITY;
  for (double k = 4; k <= 80; k += 4) {
    for (double home = 0; home <= 140; home += 10) {
      for (double level = 0.16; level <= 0.361; level += 0.02) {
        const Elo elo{k, home, level};
        std::vector<double> loss(cuts.size(), 0.0);
        std::vector<int> count(cuts.size(), 0);
        for (const Category& s : seasons) eloLoss(elo, s, cuts, loss, count);
        double total = 0;
        for (const double l : loss) total += l;
        if (total < bestLoss) {
          bestLoss = total;
          best = elo;
        }
      }
    }
  }
  return best;
}

// The category as it stood after the cut; the games after it are the games left, in order.
std::vector<ChanceGroup> cutAt(const Category& category, int cut) {
  std::vector<ChanceGroup> groups;
  for (const Group& group : category) {
    ChanceGroup out;
    out.clubs.resize(static_cast<size_t>(group.clubs));
    for (const Game& g : group.games) {
      ChanceGame game;
      game.home = g.home;
      game.away = g.away;
      game.matchday = g.matchday;
      if (g.matchday > cut) {
        out.left.push_back(game);
        continue;
      }
      game.homeGoals = g.homeGoals;
      game.awayGoals = g.awayGoals;
      out.played.push_back(game);
      ChanceClub& home = out.clubs[static_cast<size_t>(g.home)];
      ChanceClub& away = out.clubs[static_cast<size_t>(g.away)];
      home.points += g.homePoints;
      away.points += 3 - g.homePoints;
      home.goalsFor += g.homeGoals;
      home.goalsAgainst += g.awayGoals;
      away.goalsFor += g.awayGoals;
      away.goalsAgainst += g.homeGoals;
    }
    groups.push_back(std::move(out));
  }
  return groups;
}

// Said-against-happened of the home win, in tenths.
struct Reliability {
  std::array<double, 10> said{};
  std::array<int, 10> happened{};
  std::array<int, 10> count{};

  void add(double chance, bool won) {
    const auto bin = std::min<size_t>(9, static_cast<size_t>(chance * 10));
    said[bin] += chance;
    happened[bin] += won ? 1 : 0;
    ++count[bin];
  }
  void print() const {
    std::printf("  home win said | mean said | happened | games\n");
    for (size_t b = 0; b < 10; ++b) {
      if (count[b] == 0) continue;
      std::printf("  %zu0-%zu0%% | %.1f%% | %.1f%% | %d\n", b, b + 1, 100 * said[b] / count[b],
                  100.0 * happened[b] / count[b], count[b]);
    }
  }
};

struct Scores {
  std::vector<double> model, elo, base, uniform;
  std::vector<int> games;
  Reliability reliability;

  explicit Scores(size_t cuts)
      : model(cuts, 0.0), elo(cuts, 0.0), base(cuts, 0.0), uniform(cuts, 0.0), games(cuts, 0) {}
};

void score(const Category& category, const std::vector<int>& cuts, const Elo& elo,
           const ChanceOptions& options, Scores& scores) {
  std::vector<int> eloCount(cuts.size(), 0);
  eloLoss(elo, category, cuts, scores.elo, eloCount);
  for (size_t c = 0; c < cuts.size(); ++c) {
    // The four results' shares in the games played so far, each started at one half.
    std::array<double, 4> base{0.5, 0.5, 0.5, 0.5};
    for (const Group& group : category)
      for (const Game& g : group.games)
        if (g.matchday <= cuts[c]) base[static_cast<size_t>(g.homePoints)] += 1;
    const double baseTotal = base[0] + base[1] + base[2] + base[3];
    const std::vector<ChanceGroup> groups = cutAt(category, cuts[c]);
    const CategoryChances chances = computeChances(groups, options);
    for (size_t i = 0; i < category.size(); ++i) {
      size_t left = 0;
      for (const Game& g : category[i].games) {
        if (g.matchday <= cuts[c]) continue;
        const OutcomeChances& o = chances.groups[i].games[left++].outcome;
        scores.model[c] -= std::log(chanceOf(o, g.homePoints));
        scores.base[c] -= std::log(base[static_cast<size_t>(g.homePoints)] / baseTotal);
        scores.uniform[c] += std::log(4.0);
        ++scores.games[c];
        scores.reliability.add(o.win, g.homePoints == 3);
      }
    }
  }
}

void printScores(const char* name, const std::vector<int>& cuts, const Scores& s) {
  std::printf("%s\n  cut | games | model | Elo | base rates | uniform | model - Elo\n", name);
  for (size_t c = 0; c < cuts.size(); ++c) {
    const double n = s.games[c];
    std::printf("  %d | %d | %.4f | %.4f | %.4f | %.4f | %+.4f\n", cuts[c], s.games[c],
                s.model[c] / n, s.elo[c] / n, s.base[c] / n, s.uniform[c] / n,
                (s.model[c] - s.elo[c]) / n);
  }
  s.reliability.print();
}

// The sample's two categories, each game scored once played.
std::vector<Category> sampleCategories() {
  const std::filesystem::path file = std::filesystem::path(TALVERNIX_SAMPLES) / "GameData.J23";
  const std::optional<std::string> text = loadGameData(file);
  if (!text) {
    std::fprintf(stderr, "%s cannot be read\n", file.string().c_str());
    std::exit(1);
  }
  QuietMessageSink sink;
  GroupLists lists;
  accumulateGames(parseGameText(*text, sink).games, lists, sink);
  std::vector<Category> categories;
  for (const std::vector<int>& members : {std::vector<int>{4, 5}, std::vector<int>{0, 1, 2, 3}}) {
    Category category;
    for (const int list : members) {
      const GroupList& teams = lists[static_cast<size_t>(list)];
      const ChanceGroup played = chanceGroupOf(teams);
      Group group{static_cast<int>(teams.size()), {}};
      for (const ChanceGame& g : played.played) {
        const int points =
            teams[static_cast<size_t>(g.home)]->result[static_cast<size_t>(g.matchday)];
        group.games.push_back({g.home, g.away, g.matchday, g.homeGoals, g.awayGoals, points});
      }
      std::stable_sort(group.games.begin(), group.games.end(),
                       [](const Game& a, const Game& b) { return a.matchday < b.matchday; });
      category.push_back(std::move(group));
    }
    categories.push_back(std::move(category));
  }
  return categories;
}

}  // namespace

int main(int argc, char** argv) {
  const int seasons = argc > 1 ? std::atoi(argv[1]) : 300;
  ChanceOptions options;
  options.seasons = argc > 2 ? std::atoi(argv[2]) : kChanceSeasons;
  if (argc > 3) options.priorSd = std::atof(argv[3]);
  const std::vector<int> cuts = {2, 4, 6, 9, 12, 15};
  Elo sampleElo;
  for (const double spread : {0.2, 0.35}) {
    // Elo tuned on seeds of its own, the model and Elo scored on the others.
    std::vector<Category> training;
    for (int s = 0; s < seasons; ++s)
      training.push_back({generated(spread, 1000000u + static_cast<std::uint32_t>(s))});
    const Elo elo = tuneElo(training, cuts);
    if (spread == 0.2) sampleElo = elo;
    Scores scores(cuts.size());
    for (int s = 0; s < seasons; ++s)
      score({generated(spread, static_cast<std::uint32_t>(s))}, cuts, elo, options, scores);
    char name[160];
    std::snprintf(name, sizeof name,
                  "generated, spread %.2f, %d seasons (Elo K %.0f, home %.0f, level %.2f)", spread,
                  seasons, elo.k, elo.home, elo.level);
    printScores(name, cuts, scores);
  }
  // The sample's results are invented with a spread of about 0.17: Elo as tuned for 0.2.
  const std::vector<int> sampleCuts = {2, 4, 6, 9, 12};
  Scores sample(sampleCuts.size());
  for (const Category& category : sampleCategories())
    score(category, sampleCuts, sampleElo, options, sample);
  printScores("sample season, both categories", sampleCuts, sample);
  return 0;
}
