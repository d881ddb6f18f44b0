// The evidence for the chances' choices, from a season's data file (the sample by default):
// for each prior standard deviation of the strengths, how well the fit on the matchdays before
// each matchday predicted that matchday's results (mean log loss of the four results), and
// whether the home side's share of the shoot-outs predicts them better than 50/50.
//   ChanceTuning [FILE]
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "matchdata/GameData.h"
#include "matchdata/GameParser.h"
#include "platform/MessageSink.h"
#include "standings/Accumulation.h"
#include "standings/Chances.h"
#include "standings/StrengthFit.h"

namespace {

using namespace talvernix;

struct Played {
  int home = 0;  // category-wide club index
  int away = 0;
  int matchday = 0;
  int homeGoals = 0;
  int awayGoals = 0;
  int homePoints = 0;  // 3, 2, 1, 0
};

struct Category {
  const char* name;
  std::vector<int> lists;
  int clubs = 0;
  std::vector<Played> games;
};

double chanceOf(const OutcomeChances& o, int homePoints) {
  const double byPoints[4] = {o.loss, o.pkLoss, o.pkWin, o.win};
  return std::max(byPoints[homePoints], 1e-12);
}

// Mean log loss over matchdays 2.. of each matchday's games, predicted from the matchdays
// before it (prior sd 0: the one chosen from those games); the shoot-out share is either 0.5 or
// the home side's share so far.
double predictiveLoss(const Category& c, double priorSd, bool shareSoFar, int& count) {
  double loss = 0;
  count = 0;
  for (int m = 2; m <= kMatchdayCount; ++m) {
    std::vector<FitGame> before;
    int shootOuts = 0;
    int homeWins = 0;
    for (const Played& g : c.games) {
      if (g.matchday >= m) continue;
      before.push_back({g.home, g.away, g.homeGoals, g.awayGoals});
      if (g.homePoints == 1 || g.homePoints == 2) {
        ++shootOuts;
        homeWins += g.homePoints == 2 ? 1 : 0;
      }
    }
    const StrengthFit fit =
        priorSd > 0 ? fitStrengths(c.clubs, before, priorSd) : fitStrengths(c.clubs, before);
    const double share = shareSoFar ? (homeWins + 1.0) / (shootOuts + 2.0) : 0.5;
    for (const Played& g : c.games) {
      if (g.matchday != m) continue;
      const double homeMean =
          std::exp(fit.rate() + fit.homeAdvantage() + fit.attack(g.home) - fit.defence(g.away));
      const double awayMean = std::exp(fit.rate() + fit.attack(g.away) - fit.defence(g.home));
      loss -= std::log(chanceOf(outcomeChances(homeMean, awayMean, share), g.homePoints));
      ++count;
    }
  }
  return count > 0 ? loss / count : 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path file =
      argc > 1 ? std::filesystem::path(argv[1])
               : std::filesystem::path(TALVERNIX_SAMPLES) / "GameData.J23";
  const std::optional<std::string> text = loadGameData(file);
  if (!text) {
    std::fprintf(stderr, "%s cannot be read\n", file.string().c_str());
    return 1;
  }
  QuietMessageSink sink;
  GroupLists groups;
  accumulateGames(parseGameText(*text, sink).games, groups, sink);

  std::vector<Category> categories{{"J1", {4, 5}, 0, {}}, {"J2J3", {0, 1, 2, 3}, 0, {}}};
  int shootOuts = 0;
  int homeWins = 0;
  for (Category& c : categories) {
    for (const int list : c.lists) {
      const GroupList& teams = groups[list];
      const ChanceGroup group = chanceGroupOf(teams);
      for (const ChanceGame& g : group.played) {
        const int points =
            teams[static_cast<size_t>(g.home)]->result[static_cast<size_t>(g.matchday)];
        c.games.push_back(
            {c.clubs + g.home, c.clubs + g.away, g.matchday, g.homeGoals, g.awayGoals, points});
        if (points == 1 || points == 2) {
          ++shootOuts;
          homeWins += points == 2 ? 1 : 0;
        }
      }
      c.clubs += static_cast<int>(teams.size());
    }
  }
  std::printf("shoot-outs: %d, won by the home side: %d (%.1f%%)\n\n", shootOuts, homeWins,
              shootOuts > 0 ? 100.0 * homeWins / shootOuts : 0.0);

  std::printf("prior sd | J1 | J2J3 | both (mean log loss, four results)\n");
  for (const double priorSd : {0.02, 0.05, 0.1, 0.15, 0.2, 0.25, 0.3, 0.4, 0.6, 1.0, 0.0}) {
    double total = 0;
    int games = 0;
    if (priorSd > 0)
      std::printf("%.2f", priorSd);
    else
      std::printf("chosen");
    for (const Category& c : categories) {
      int count = 0;
      const double loss = predictiveLoss(c, priorSd, false, count);
      std::printf(" | %.4f", loss);
      total += loss * count;
      games += count;
    }
    std::printf(" | %.4f\n", total / games);
  }
  std::printf("\nshoot-outs, prior sd chosen: 50/50 against the home share so far\n");
  for (const bool shareSoFar : {false, true}) {
    double total = 0;
    int games = 0;
    for (const Category& c : categories) {
      int count = 0;
      total += predictiveLoss(c, 0.0, shareSoFar, count) * count;
      games += count;
    }
    std::printf("%s: %.4f over %d games\n", shareSoFar ? "home share so far" : "50/50",
                total / games, games);
  }
  std::printf("uniform 1/4: %.4f\n", std::log(4.0));
  return 0;
}
