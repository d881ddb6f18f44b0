// The chances: the fixed arithmetic, the fit on seasons made with known strengths, the exact
// edges of the place chances, and the calibration of the game chances on generated seasons.
#include "standings/Chances.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "matchdata/GameData.h"
#include "matchdata/GameParser.h"
#include "platform/MessageSink.h"
#include "standings/Accumulation.h"
#include "standings/ChanceBytes.h"
#include "standings/FixedMath.h"
#include "standings/GamesAsOf.h"
#include "standings/GroupStateOf.h"
#include "standings/PlaceRange.h"
#include "tests/core/GeneratedSeason.h"

namespace talvernix {
namespace {

// The splitting of a double must equal the library bit for bit, while exp, log and the quantile
// may differ from it within a stated tolerance.
TEST(FixedMath, MatchesTheLibraryFunctions) {
  // Compares mantissa and exponent without tolerance. frexp puts the mantissa's size in [0.5, 1),
  // so 1.0 splits into 0.5 and exponent 1, -3.0 into -0.75 and exponent 2, and 0.0 into 0 and 0.
  const auto splitsAsTheLibrary = [](double x) {
    int e = 0, libraryE = 0;
    const double m = splitExponent(x, e);
    EXPECT_EQ(m, std::frexp(x, &libraryE)) << x;
    EXPECT_EQ(e, libraryE) << x;
  };
  // The edge cases: subnormals down to the smallest one, zero, the largest double, the smallest
  // normal one and the value just below 1, where a rounding slip would change the exponent.
  for (const double x : {1.0, 0.5, 0.75, -3.0, 1e-310, -4.9e-324, 0.0, 1.7976931348623157e308,
                         2.2250738585072014e-308, 0x1.fffffffffffffp-1, 3e-17})
    splitsAsTheLibrary(x);
  // The ratio makes this a relative error. Beyond about 709 exp overflows and below about -708 it
  // turns subnormal, where 14 digits no longer exist, so the range stops at 700.
  for (double x = -700; x <= 700; x += 0.37) {
    EXPECT_NEAR(fixedExp(x) / std::exp(x), 1.0, 1e-14) << x;
  }
  // Steps by a factor to cover the whole exponent range. The tolerance is absolute while the log
  // is small, since it crosses zero at 1, and relative beyond: near 1e300 the log is about 691,
  // which allows about 7e-11.
  for (double x = 1e-300; x < 1e300; x *= 3.7) {
    splitsAsTheLibrary(x);
    EXPECT_NEAR(fixedLog(x), std::log(x), 1e-13 * std::max(1.0, std::fabs(std::log(x)))) << x;
  }
  // Above 1 the p given loses the digits that would tell z apart; the quantile is symmetric.
  for (double z = -8; z <= 1; z += 0.01) {
    // The normal distribution function written through erfc, which keeps its digits in the lower
    // tail: at z = -8, p is about 6e-16, which a difference from 1 would mostly lose.
    const double p = 0.5 * std::erfc(-z / std::sqrt(2.0));
    EXPECT_NEAR(normalQuantile(p), z, 1e-9 * std::max(1.0, std::fabs(z))) << z;
  }
}

// Carries over only what the place ranges are computed from here: each club's points and which
// home-away pairings are played. Goals are left out. expectSharesHold uses it to get bounds that
// don't depend on the simulated seasons.
GroupState stateOf(const ChanceGroup& group) {
  GroupState state(static_cast<int>(group.clubs.size()));
  for (size_t c = 0; c < group.clubs.size(); ++c) state.points[c] = group.clubs[c].points;
  for (const ChanceGame& g : group.played) state.setPlayed(g.home, g.away);
  return state;
}

// Pearson's correlation of two series of equal length. It ignores scale, so fitted strengths
// pulled evenly towards zero still score 1. A constant or empty series gives NaN, which fails the
// EXPECT_GT of the callers.
double correlation(const std::vector<double>& x, const std::vector<double>& y) {
  const double n = static_cast<double>(x.size());
  const double mx = std::accumulate(x.begin(), x.end(), 0.0) / n;
  const double my = std::accumulate(y.begin(), y.end(), 0.0) / n;
  double sxy = 0, sxx = 0, syy = 0;
  for (size_t i = 0; i < x.size(); ++i) {
    sxy += (x[i] - mx) * (y[i] - my);
    sxx += (x[i] - mx) * (x[i] - mx);
    syy += (y[i] - my) * (y[i] - my);
  }
  return sxy / std::sqrt(sxx * syy);
}

TEST(StrengthFit, RecoversTheStrengthsOfGeneratedSeasons) {
  constexpr int kClubs = 16;
  constexpr int kSeasons = 20;
  std::mt19937 rng(7);
  std::vector<double> trueAttack, fittedAttack, trueDefence, fittedDefence;
  int homeWithin = 0;
  double homeSum = 0;
  for (int season = 0; season < kSeasons; ++season) {
    // The generator runs on from season to season, so the 20 seasons differ while the fixed seed
    // keeps the run repeatable.
    const GeneratedSeason s = generate(kClubs, 0.3, rng);
    std::vector<FitGame> games;
    for (const ChanceGame& g : s.games) games.push_back({g.home, g.away, g.homeGoals, g.awayGoals});
    const StrengthFit fit = fitStrengths(kClubs, games);
    // The strengths are known up to a common shift: compare them centred.
    const double meanAttack = std::accumulate(s.attack.begin(), s.attack.end(), 0.0) / kClubs;
    // All seasons go into one correlation of 16 * 20 = 320 pairs, so each season's own shift has
    // to come off first or it would count as a difference between clubs.
    const double meanDefence = std::accumulate(s.defence.begin(), s.defence.end(), 0.0) / kClubs;
    for (int c = 0; c < kClubs; ++c) {
      trueAttack.push_back(s.attack[static_cast<size_t>(c)] - meanAttack);
      trueDefence.push_back(s.defence[static_cast<size_t>(c)] - meanDefence);
      fittedAttack.push_back(fit.attack(c));
      fittedDefence.push_back(fit.defence(c));
    }
    const double error = fit.standardError(fit.homeIndex());
    // Counts the seasons whose true home advantage lies within two standard errors of the fitted
    // one. About 19 of 20 are expected; the check below asks for 16, which leaves room for chance.
    homeWithin += std::fabs(fit.homeAdvantage() - s.home) <= 2 * error ? 1 : 0;
    homeSum += fit.homeAdvantage();
  }
  EXPECT_GT(correlation(trueAttack, fittedAttack), 0.7);
  EXPECT_GT(correlation(trueDefence, fittedDefence), 0.7);
  // Within two standard errors about 95% of the time.
  EXPECT_GE(homeWithin, kSeasons * 8 / 10);
  EXPECT_NEAR(homeSum / kSeasons, 0.2, 0.05);
}

// Checks single parameters of the draws: their deviations from the mode must average zero and
// their spread must equal the standard error that the fit itself reports.
TEST(StrengthFit, DrawsFollowTheNormalApproximation) {
  // Two groups of 10 clubs, the second half a season in: the draws solve the groups' blocks of
  // the factor side by side.
  std::mt19937 rng(3);
  std::vector<FitGame> games;
  for (const int group : {0, 1}) {
    const GeneratedSeason s = generate(10, 0.3, rng);
    for (const ChanceGame& g : s.games) {
      if (group == 1 && g.matchday > 9) continue;
      // The second group's clubs become 10 to 19. No game joins the two groups, so they are linked
      // only through the shared rate and home advantage.
      games.push_back({10 * group + g.home, 10 * group + g.away, g.homeGoals, g.awayGoals});
    }
  }
  const StrengthFit fit = fitStrengths(20, games);
  // The two shared parameters and some attacks and defences from each group, so an error in only
  // one group's block would still show.
  const std::vector<int> parameters = {fit.rateIndex(),
                                       fit.homeIndex(),
                                       StrengthFit::attackIndex(0),
                                       StrengthFit::defenceIndex(3),
                                       StrengthFit::defenceIndex(9),
                                       StrengthFit::attackIndex(10),
                                       StrengthFit::defenceIndex(16),
                                       StrengthFit::defenceIndex(19)};
  ChanceRandom random(11);
  std::vector<double> draw;
  constexpr int kDraws = 20000;
  std::vector<double> sums(parameters.size(), 0.0);
  std::vector<double> squares(parameters.size(), 0.0);
  for (int i = 0; i < kDraws; ++i) {
    fit.draw(random, draw);
    for (size_t k = 0; k < parameters.size(); ++k) {
      const auto p = static_cast<size_t>(parameters[k]);
      // Measured from the mode, not from the mean of the draws, so the squares below would also
      // grow if the draws were centred in the wrong place.
      const double x = draw[p] - fit.mode()[p];
      sums[k] += x;
      squares[k] += x * x;
    }
  }
  for (size_t k = 0; k < parameters.size(); ++k) {
    const double error = fit.standardError(parameters[k]);
    // The mean of 20000 draws has a standard error of about 0.007 of the parameter's own, so four
    // of them allow a drift of about 0.028.
    EXPECT_NEAR(sums[k] / kDraws, 0.0, 4 * error / std::sqrt(kDraws)) << parameters[k];
    // A standard deviation estimated from 20000 draws is off by about 1 / sqrt(2 * 20000) = 0.005
    // of itself, so 0.03 is about six times the expected noise.
    EXPECT_NEAR(std::sqrt(squares[k] / kDraws) / error, 1.0, 0.03) << parameters[k];
  }
}

TEST(StrengthFit, NoGamesGivesThePrior) {
  const StrengthFit fit = fitStrengths(4, {});
  // Exact equality is meant: without games nothing may move the strengths off zero, nor the rate
  // and home advantage below off their typical values.
  for (int c = 0; c < 4; ++c) {
    EXPECT_EQ(fit.attack(c), 0.0);
    EXPECT_EQ(fit.defence(c), 0.0);
  }
  EXPECT_EQ(fit.rate(), kTypicalRate);
  EXPECT_EQ(fit.homeAdvantage(), kTypicalHomeAdvantage);
  // With equal goal means the two sides are interchangeable. Win and loss may still differ by
  // rounding, whereas the two shoot-out results must be the same number.
  const OutcomeChances c = outcomeChances(1.3, 1.3);
  EXPECT_NEAR(c.win, c.loss, 1e-15);
  EXPECT_EQ(c.pkWin, c.pkLoss);
  EXPECT_NEAR(c.win + c.pkWin + c.pkLoss + c.loss, 1.0, 1e-12);
}

// Keeps the games up to and including lastMatchday and passes on only clubs and goals; the
// matchday itself doesn't enter the fit. A double round of n clubs has 2 * (n - 1) matchdays, so
// 38 takes in all of a 20-club season.
std::vector<FitGame> fitGames(const GeneratedSeason& s, int lastMatchday) {
  std::vector<FitGame> games;
  for (const ChanceGame& g : s.games)
    if (g.matchday <= lastMatchday) games.push_back({g.home, g.away, g.homeGoals, g.awayGoals});
  return games;
}

// The prior's spread follows the season: near equals are pulled together, a lopsided league is
// let apart; the same games give the same fit bit for bit.
TEST(StrengthFit, PriorSpreadFollowsTheSeason) {
  // The spread the strengths are generated with, and the open interval in which the fitted prior's
  // standard deviation must fall.
  struct Case {
    double spread;
    double leastSd;
    double mostSd;
  };
  for (const Case& c : {Case{0.01, 0.0, 0.125}, Case{0.2, 0.15, 0.27}, Case{0.5, 0.38, 0.8}}) {
    // Seeded anew for each case, so that every case starts from the same random state and the
    // spread is what sets them apart.
    std::mt19937 rng(5);
    const std::vector<FitGame> games = fitGames(generate(20, c.spread, rng), 38);
    const StrengthFit fit = fitStrengths(20, games);
    EXPECT_GT(fit.priorSd(), c.leastSd) << c.spread;
    EXPECT_LT(fit.priorSd(), c.mostSd) << c.spread;
    const StrengthFit again = fitStrengths(20, games);
    EXPECT_EQ(again.priorSd(), fit.priorSd());
    EXPECT_EQ(again.mode(), fit.mode());
  }
}

// Two matchdays of ten clubs say little about the home advantage: across seasons it stays near
// the typical value, even where every away side won; a whole season's home advantage still shows.
TEST(StrengthFit, HomeAdvantageHoldsOnAFewGames) {
  std::mt19937 rng(9);
  double sum = 0;
  double squares = 0;
  constexpr int kSeasons = 30;
  for (int season = 0; season < kSeasons; ++season) {
    // Two matchdays of ten clubs are only 10 games per fit. The square summed below gives the
    // variance as the mean of squares less the squared mean.
    const double home = fitStrengths(10, fitGames(generate(10, 0.3, rng), 2)).homeAdvantage();
    sum += home;
    squares += home * home;
  }
  const double mean = sum / kSeasons;
  EXPECT_NEAR(mean, 0.2, 0.03);
  // Fitted from these games alone (a wide prior around 0), it spreads 0.36 and the away wins
  // below make it -1.8.
  EXPECT_LT(std::sqrt(squares / kSeasons - mean * mean), 0.07);

  // Five games, 0 against 1 up to 8 against 9, each lost 0-3 at home, so every club plays once.
  // The fitted home advantage must still be positive.
  std::vector<FitGame> awayWins;
  for (int c = 0; c < 10; c += 2) awayWins.push_back({c, c + 1, 0, 3});
  EXPECT_GT(fitStrengths(10, awayWins).homeAdvantage(), 0.0);

  // Generated with a home advantage of 0.6 over all 30 matchdays. The fit may be drawn towards the
  // typical value, but not below 0.4.
  const GeneratedSeason strong = generate(16, 0.3, rng, 0.6);
  EXPECT_GT(fitStrengths(16, fitGames(strong, 30)).homeAdvantage(), 0.4);
}

// The rules that any shown group must keep, whatever the number of seasons: shares form a square
// table whose rows and columns each add up to 1, and they respect the places that are
// arithmetically possible.
void expectSharesHold(const ChanceGroup& group, const GroupChances& chances) {
  const int n = static_cast<int>(group.clubs.size());
  const std::vector<PlaceRange> ranges = computePlaceRanges(stateOf(group));
  for (int c = 0; c < n; ++c) {
    double row = 0;
    double column = 0;
    for (int p = 1; p <= n; ++p) {
      row += chances.placeShare(c, p);
      // The loop reads the table both ways at once: the row is club c over all places, the column
      // is place c + 1 over all clubs, with p - 1 as the club.
      column += chances.placeShare(p - 1, c + 1);
    }
    EXPECT_NEAR(row, 1.0, 1e-12) << "club " << c;
    EXPECT_NEAR(column, 1.0, 1e-12) << "place " << c + 1;
    const PlaceRange& range = ranges[static_cast<size_t>(c)];
    for (int p = 1; p <= n; ++p) {
      // The range counts as possible at both ends. Outside it the share must be exactly 0, not
      // merely small, because a tiny share would present an impossible place as possible.
      if (p < *range.bestPlace || p > *range.worstPlace) {
        EXPECT_EQ(chances.placeShare(c, p), 0.0) << "club " << c << " place " << p;
      }
    }
    // With a single place left the share must be exactly 1; a sum of fractions that only came
    // close would fail.
    if (*range.bestPlace == *range.worstPlace) {
      EXPECT_EQ(chances.placeShare(c, *range.bestPlace), 1.0) << "club " << c;
    }
    // A club can't lose points it holds or win more than its remaining games offer, so the average
    // must lie between the two.
    EXPECT_GE(chances.expectedPoints[static_cast<size_t>(c)], range.points);
    EXPECT_LE(chances.expectedPoints[static_cast<size_t>(c)], range.maxPoints);
  }
  for (const GameChances& g : chances.games) {
    const OutcomeChances& o = g.outcome;
    EXPECT_NEAR(o.win + o.pkWin + o.pkLoss + o.loss, 1.0, 1e-12);
  }
}

TEST(Chances, PlacesStayWithinWhatIsPossible) {
  std::mt19937 rng(5);
  ChanceOptions options;
  options.seasons = 4000;
  // Groups of 8 and 6 clubs: 14 and 10 matchdays.
  for (const int cut : {0, 1, 7, 11, 14}) {
    const GeneratedSeason s = generate(8, 0.4, rng);
    // Both groups are cut at the same matchday although their seasons differ in length: at 11 the
    // group of 6 is finished while the group of 8 plays on.
    const std::vector<ChanceGroup> groups{cutAt(s, 8, cut), cutAt(generate(6, 0.4, rng), 6, cut)};
    const CategoryChances chances = computeChances(groups, options);
    // No seasons are played only when no group has games left, which first holds at 14. At 11 one
    // finished group doesn't stop the other's seasons.
    EXPECT_EQ(chances.seasons, cut < 14 ? 4000 : 0);
    for (size_t g = 0; g < groups.size(); ++g) {
      SCOPED_TRACE("matchday " + std::to_string(cut) + " group " + std::to_string(g));
      ASSERT_TRUE(chances.groups[g].shown);
      EXPECT_EQ(chances.groups[g].games.size(), groups[g].left.size());
      expectSharesHold(groups[g], chances.groups[g]);
    }
  }
}

TEST(Chances, AFinishedGroupShowsItsOrderAndSplitsTies) {
  ChanceGroup group;
  // Points, scored, conceded: clubs 1 and 2 are level on all three, club 3 only on points.
  group.clubs = {{30, 20, 10}, {40, 25, 15}, {40, 25, 15}, {40, 24, 14}, {10, 5, 30}};
  const CategoryChances chances = computeChances(std::vector<ChanceGroup>{group});
  const GroupChances& out = chances.groups[0];
  // Clubs 1 to 3 all have 40 points and a goal difference of 10. Club 3 comes third on 24 goals
  // scored against 25; clubs 1 and 2 can't be separated, so each gets half of places 1 and 2.
  EXPECT_EQ(out.placeShare(1, 1), 0.5);
  EXPECT_EQ(out.placeShare(1, 2), 0.5);
  EXPECT_EQ(out.placeShare(2, 1), 0.5);
  EXPECT_EQ(out.placeShare(2, 2), 0.5);
  EXPECT_EQ(out.placeShare(3, 3), 1.0);
  EXPECT_EQ(out.placeShare(0, 4), 1.0);
  EXPECT_EQ(out.placeShare(4, 5), 1.0);
  EXPECT_EQ(out.expectedPoints[1], 40.0);
}

TEST(Chances, GroupsOutsideTheLeagueSizesAreLeftOut) {
  ChanceGroup one;
  one.clubs.resize(1);
  ChanceGroup many;
  // One club more than the limit, as the group above has one club, too few for a table. Both must
  // come back marked as not shown, and with nothing to play the season count stays 0.
  many.clubs.resize(kMaxPlaceClubs + 1);
  const CategoryChances chances = computeChances(std::vector<ChanceGroup>{one, many});
  EXPECT_FALSE(chances.groups[0].shown);
  EXPECT_FALSE(chances.groups[1].shown);
  EXPECT_EQ(chances.seasons, 0);
}

// The sample season through the records: as it stands and after matchday 8; the same data gives
// the same figures bit for bit.
TEST(Chances, SampleSeasonThroughTheRecords) {
  const auto text = loadGameData(std::filesystem::path(TALVERNIX_SAMPLES) / "GameData.J23");
  ASSERT_TRUE(text.has_value());
  QuietMessageSink sink;
  const GameList parsed = parseGameText(*text, sink);
  for (const int matchday : {0, 8}) {
    GroupLists lists;
    if (matchday > 0) {
      accumulateGames(GamesAsOf(parsed.games, matchday).games(), lists, sink);
    } else {
      accumulateGames(parsed.games, lists, sink);
    }
    std::vector<ChanceGroup> groups;
    for (int list = 0; list < 4; ++list) groups.push_back(chanceGroupOf(lists[list]));
    for (const ChanceGroup& g : groups) {
      // Ten clubs meeting each other home and away make 10 * 9 = 90 games, so every game must be
      // either played or left, at both matchdays.
      EXPECT_EQ(g.played.size() + g.left.size(), 90u);
      for (size_t i = 1; i < g.left.size(); ++i)
        EXPECT_LE(g.left[i - 1].matchday, g.left[i].matchday);
      // A game up to the chosen matchday must not be left over. At matchday 0 this only says that
      // matchdays count from 1.
      for (const ChanceGame& game : g.left) EXPECT_GT(game.matchday, matchday);
    }
    ChanceOptions options;
    options.seasons = 2000;
    const CategoryChances first = computeChances(groups, options);
    const CategoryChances again = computeChances(groups, options);
    for (size_t g = 0; g < groups.size(); ++g) {
      expectSharesHold(groups[g], first.groups[g]);
      EXPECT_EQ(first.groups[g].places, again.groups[g].places);
      EXPECT_EQ(first.groups[g].expectedPoints, again.groups[g].expectedPoints);
    }
  }
}

// The blocks split any way (over threads, over workers through bytes) add up to the same
// figures, bit for bit; a damaged input is refused whole; a stop ends the work early.
TEST(Chances, AnySplitOfTheBlocksGivesTheSameFigures) {
  std::mt19937 rng(11);
  ChanceRequest request;
  request.key = 7;
  // 3001 seasons don't divide evenly over the 8 blocks played below: 8 * 375 leaves one over.
  request.options.seasons = 3001;  // blocks of unequal size
  for (const int cut : {3, 9}) {
    const GeneratedSeason s = generate(8, 0.4, rng);
    request.inputs.push_back({cutAt(s, 8, cut), cutAt(generate(6, 0.4, rng), 6, cut)});
  }
  // The single-threaded answer is the reference for all comparisons below.
  request.options.threads = 1;
  const ChanceAnswer whole = answerChances(request);
  ASSERT_EQ(whole.chances.size(), 2u);
  EXPECT_EQ(whole.chances[0].seasons, 3001);

  // Doubles are compared without tolerance, so a merge whose rounding depended on the order of the
  // blocks would fail. An ASSERT here leaves only this lambda; the test itself goes on.
  const auto sameFigures = [&](const ChanceAnswer& a) {
    ASSERT_EQ(a.key, whole.key);
    ASSERT_EQ(a.chances.size(), whole.chances.size());
    for (size_t i = 0; i < a.chances.size(); ++i) {
      for (size_t g = 0; g < a.chances[i].groups.size(); ++g) {
        const GroupChances& x = a.chances[i].groups[g];
        const GroupChances& y = whole.chances[i].groups[g];
        EXPECT_EQ(x.places, y.places);
        EXPECT_EQ(x.expectedPoints, y.expectedPoints);
        for (size_t k = 0; k < x.games.size(); ++k) {
          EXPECT_EQ(x.games[k].outcome.win, y.games[k].outcome.win);
          EXPECT_EQ(x.games[k].outcome.pkWin, y.games[k].outcome.pkWin);
          EXPECT_EQ(x.games[k].outcome.loss, y.games[k].outcome.loss);
          EXPECT_EQ(x.games[k].expectedHomeGoals, y.games[k].expectedHomeGoals);
          EXPECT_EQ(x.games[k].expectedAwayGoals, y.games[k].expectedAwayGoals);
        }
      }
    }
  };
  request.options.threads = 4;
  sameFigures(answerChances(request));

  // Three workers through bytes, their parts taken in another order.
  const std::string bytes = chanceRequestBytes(request);
  // One tally per input, empty at first; the parts are added into it one by one.
  std::vector<ChanceTally> merged(request.inputs.size());
  // Each pair is a half-open range of blocks: 5 to 7, 0 to 1 and 2 to 4. Together they cover
  // blocks 0 to 7 once each; an overlap would count seasons twice and a gap would lose some.
  for (const auto& [first, end] : {std::pair{5, 8}, std::pair{0, 2}, std::pair{2, 5}}) {
    const std::optional<std::vector<ChanceTally>> part =
        chanceTallyFromBytes(playChanceBytes(bytes, first, end));
    ASSERT_TRUE(part);
    ASSERT_EQ(part->size(), merged.size());
    for (size_t i = 0; i < merged.size(); ++i) merged[i].add((*part)[i]);
  }
  sameFigures(chanceAnswerOf(request, merged));
  // The tallies bring the games' goal means; without them the figures fit the games again.
  const CategoryChances unplayed = chancesOfTally(request.inputs[1], ChanceTally{}, request.options);
  for (size_t g = 0; g < unplayed.groups.size(); ++g)
    for (size_t k = 0; k < unplayed.groups[g].games.size(); ++k)
      EXPECT_EQ(unplayed.groups[g].games[k].expectedAwayGoals,
                whole.chances[1].groups[g].games[k].expectedAwayGoals);

  // Bytes cut short, or a game naming a club outside its group, are no request at all.
  EXPECT_FALSE(chanceRequestFromBytes(bytes.substr(0, bytes.size() - 1)));
  // Surplus bytes at the end are refused as well, so the length must fit exactly.
  EXPECT_FALSE(chanceRequestFromBytes(bytes + "x"));
  ChanceRequest outside = request;
  // The first group has clubs 0 to 7, so 8 is the first index outside it. The change is made on a
  // copy, which leaves the request intact.
  outside.inputs[0][0].left[0].away = 8;
  EXPECT_FALSE(chanceRequestFromBytes(chanceRequestBytes(outside)));
  // A worker given unreadable bytes returns an empty string, not a tally of zeros that could be
  // merged unnoticed.
  EXPECT_EQ(playChanceBytes("TXCR1", 0, 8), "");
  EXPECT_FALSE(chanceTallyFromBytes(chanceTallyBytes(merged).substr(1)));

  // Stopped before the first season: no season is counted.
  ChanceStop stop{true};
  // The stop is set before the call, so although all blocks are asked for, every place count must
  // remain zero.
  const ChanceTally stopped =
      playChanceBlocks(request.inputs[0], 0, kChanceBlocks, request.options, &stop);
  for (const ChanceTally::Group& g : stopped.groups)
    EXPECT_EQ(std::accumulate(g.placeCounts.begin(), g.placeCounts.end(), 0u), 0u);
}

// Seasons made with known strengths, cut after matchday 9: the chances given to the games left
// against what the generated seasons did in them.
TEST(Chances, GameChancesAreCalibrated) {
  constexpr int kClubs = 10;
  constexpr int kSeasons = 80;
  std::mt19937 rng(2026);
  ChanceOptions options;
  options.seasons = 2000;
  // Sums of the chances given and of the results that came true, for one tenth of the scale from 0
  // to 1.
  struct Bin {
    double predicted = 0;
    int happened = 0;
    int count = 0;
  };
  std::vector<Bin> bins(10);
  double modelLoss = 0, uniformLoss = 0, baseLoss = 0;
  int games = 0;
  for (int season = 0; season < kSeasons; ++season) {
    const GeneratedSeason s = generate(kClubs, 0.3, rng);
    const ChanceGroup group = cutAt(s, kClubs, 9);
    // The base rates of the four results in the half played.
    std::vector<double> base(4, 0.5);
    // Results are indexed by the home side's points, 0 to 3. Each starts at 0.5 so that one never
    // seen has no zero rate, whose log would be infinite: after 45 games it stands at 0.5 / 47,
    // about 0.011.
    for (size_t i = 0; i < s.games.size(); ++i) {
      if (s.games[i].matchday <= 9)
        base[static_cast<size_t>(homePoints(s.games[i], s.homeShootOut[i]))] += 1;
    }
    const double baseTotal = std::accumulate(base.begin(), base.end(), 0.0);
    const CategoryChances chances = computeChances(std::vector<ChanceGroup>{group}, options);
    // Walks the group's games in step with the season's games that were not played. This holds
    // only while the cut and the chances both keep the season's order of games.
    size_t left = 0;
    for (size_t i = 0; i < s.games.size(); ++i) {
      if (s.games[i].matchday <= 9) continue;
      const OutcomeChances& o = chances.groups[0].games[left++].outcome;
      // In the order of homePoints: 0 for a loss, 1 for a lost shoot-out, 2 for a won one and 3
      // for a win, so the result can index it directly.
      const double byPoints[4] = {o.loss, o.pkLoss, o.pkWin, o.win};
      const int result = homePoints(s.games[i], s.homeShootOut[i]);
      // The floor limits the loss of one game to about 13.8; a chance of 0 for a result that
      // happened would otherwise make the total infinite.
      modelLoss -= std::log(std::max(byPoints[result], 1e-6));
      uniformLoss -= std::log(0.25);
      baseLoss -= std::log(base[static_cast<size_t>(result)] / baseTotal);
      ++games;
      for (int r = 0; r < 4; ++r) {
        // Every game enters four times, once per result, with one of them counted as happened. A
        // chance of 0.37 goes to bin 3; a chance of 1.0 would give 10 and is held to the last bin,
        // 9.
        Bin& bin = bins[std::min<size_t>(9, static_cast<size_t>(byPoints[r] * 10))];
        bin.predicted += byPoints[r];
        bin.happened += r == result ? 1 : 0;
        ++bin.count;
      }
    }
  }
  std::printf("log loss per game: model %.4f, base rates %.4f, uniform %.4f (%d games)\n",
              modelLoss / games, baseLoss / games, uniformLoss / games, games);
  std::printf("predicted   mean   observed   results\n");
  for (size_t b = 0; b < bins.size(); ++b) {
    const Bin& bin = bins[b];
    if (bin.count == 0) continue;
    const double mean = bin.predicted / bin.count;
    const double observed = static_cast<double>(bin.happened) / bin.count;
    std::printf("%.1f-%.1f   %.3f   %.3f   %d\n", b / 10.0, (b + 1) / 10.0, mean, observed,
                bin.count);
    // Bins with fewer results are printed but not judged. The margin is four binomial standard
    // errors plus 0.01: for a mean of 0.25 over 400 results it is 4 * 0.0217 + 0.01, about 0.097.
    if (bin.count >= 200) {
      EXPECT_NEAR(observed, mean, 4 * std::sqrt(mean * (1 - mean) / bin.count) + 0.01) << b;
    }
  }
  // The totals cover the same games, so they compare as the averages would. The model must beat
  // both the rates seen so far and an even guess, which costs log 4, about 1.386, per game.
  EXPECT_LT(modelLoss, baseLoss);
  EXPECT_LT(modelLoss, uniformLoss);
}

}  // namespace
}  // namespace talvernix
