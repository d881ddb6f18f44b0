// The chances of every final place and of every game left: one fit per category, then the games
// left played out again and again, each season with strengths drawn from the fit's uncertainty.
#include "standings/Chances.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <optional>
#include <system_error>
#include <thread>
#include <tuple>

#include "standings/FixedMath.h"
#include "standings/GroupStateOf.h"
#include "standings/PlaceRange.h"

namespace talvernix {
namespace {

// A score beyond this comes only from a mistyped line; it would swamp the fit.
constexpr int kMostGoalsFitted = 20;
// A season's goal mean is bounded so that a draw far in the tail cannot stall the sampler.
constexpr float kMostMean = 30.0f;
constexpr int kMostGoalsDrawn = 99;

int indexOf(const GroupList& list, const std::string& name) {
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i] && list[i]->clubName == name) return static_cast<int>(i);
  return -1;
}

// The fixture of a pairing still to play in the home club's record.
void findFixture(const TeamRecord& home, const std::string& awayName, ChanceGame& game) {
  for (size_t m = 1; m <= static_cast<size_t>(kMatchdayCount); ++m) {
    if (home.homeAway[m] == 'H' && home.result[m] == kNoResult && home.opponent[m] == awayName) {
      game.matchday = static_cast<int>(m);
      game.date = home.gameDate[m];
      return;
    }
  }
}

// Where the loader can pick a function's build by the processor, the seasons' inner loops also
// come in an AVX2 build, eight lanes at a time. Both builds do the same IEEE operations in the
// same order (and no fused multiply-add: see CMakeLists.txt), so the figures are the same.
#if defined(__x86_64__) && defined(__linux__) && (defined(__GNUC__) || defined(__clang__))
#define TALVERNIX_WIDE_VECTORS [[gnu::target_clones("avx2", "default")]]
#else
#define TALVERNIX_WIDE_VECTORS
#endif

// The sampler works in float, four or eight lanes at a time where the compiler vectorises: a draw
// needs only 24 random bits, and every step is a plain IEEE operation, the same on every machine.
constexpr int kUnrolled = 6;
constexpr std::array<float, kMostGoalsDrawn + 1> kInverse = [] {
  std::array<float, kMostGoalsDrawn + 1> inverse{};
  for (int k = 1; k <= kMostGoalsDrawn; ++k) inverse[static_cast<size_t>(k)] = 1.0f / k;
  return inverse;
}();

// e^x for |x| <= 87 (no clamp: a clamp keeps the compiler from vectorising the caller),
// relative error about 1e-7, without a branch.
inline float expFloat(float x) {
  const float t = x * 1.44269504f;
  constexpr float kRound = 12582912.0f;  // 1.5 x 2^23: adding and subtracting it rounds t
  const float n = (t + kRound) - kRound;
  const float r = (x - n * 0.693145751953125f) - n * 1.42860677e-06f;  // |r| <= 0.35
  float p = 1.0f / 720.0f;
  p = p * r + 1.0f / 120.0f;
  p = p * r + 1.0f / 24.0f;
  p = p * r + 1.0f / 6.0f;
  p = p * r + 0.5f;
  p = p * r + 1.0f;
  p = p * r + 1.0f;
  const auto exponent = static_cast<std::uint32_t>(static_cast<std::int32_t>(n) + 127);
  return p * bitsAs<float>(exponent << 23);
}

// The draws go in blocks: a block whose draws all stop within kUnrolled steps (nearly all) is
// done in one vectorised pass.
constexpr size_t kDrawBlock = 16;

// The draws of a season of a group with so many games left: two a game, padded to whole blocks.
constexpr size_t drawsFor(size_t gamesLeft) {
  return (2 * gamesLeft + kDrawBlock - 1) / kDrawBlock * kDrawBlock;
}

// Poisson draws by inversion of u in [0, 1), for means in [0, kMostMean]; count a multiple of
// kDrawBlock. The first kUnrolled steps go without a branch (the count is as random as a branch
// on it would be), the rare longer tail afterwards.
TALVERNIX_WIDE_VECTORS void drawGoals(const float* mean, const float* u, int* goals, size_t count) {
  for (size_t block = 0; block < count; block += kDrawBlock) {
    int tail = 0;
    for (size_t i = block; i < block + kDrawBlock; ++i) {
      const float m = mean[i];  // at most kMostMean
      float p = expFloat(-m);
      float below = p;  // P(X <= k)
      int k = 0;
      for (size_t j = 1; j <= static_cast<size_t>(kUnrolled); ++j) {
        k += below <= u[i] ? 1 : 0;
        p *= m * kInverse[j];
        below += p;
      }
      goals[i] = k;
      tail |= k == kUnrolled ? 1 : 0;
    }
    if (tail == 0) continue;
    for (size_t i = block; i < block + kDrawBlock; ++i) {
      if (goals[i] < kUnrolled) continue;
      const float m = mean[i];
      float p = expFloat(-m);
      float below = p;
      int k = 0;
      while (below <= u[i] && k < kMostGoalsDrawn) {
        ++k;
        p *= m * kInverse[static_cast<size_t>(k)];
        below += p;
      }
      goals[i] = k;
    }
  }
}

// What a club gains from its games left in one season, in one word, so that a game is entered
// with one addition per club: points from bit 25, goal difference (plus kMostSeasonGoals) from
// bit 12, goals scored below. A club has at most 2 (n - 1) games left of at most kMostGoalsDrawn
// goals each, so no field can spill into the next.
constexpr int kMostGamesLeft = 2 * (kMaxPlaceClubs - 1);
constexpr int kMostSeasonGoals = kMostGamesLeft * kMostGoalsDrawn;
constexpr int kDifferenceShift = 12;
constexpr int kPointsShift = 25;
static_assert(kMostSeasonGoals < 1 << kDifferenceShift);
static_assert(2 * kMostSeasonGoals < 1 << (kPointsShift - kDifferenceShift));
static_assert(3 * kMostGamesLeft < 1 << (32 - kPointsShift));

// Final order: points, goal difference, goals scored, then 24 random bits, then the club (so no
// two keys are equal; two clubs level on all three share the same random bits once in 16 million
// seasons).
inline std::uint64_t orderKey(int points, int difference, int scored, std::uint64_t random,
                              size_t club) {
  const auto field = [](int v) { return static_cast<std::uint64_t>(std::clamp(v, 0, 4095)); };
  return field(points) << 52 | field(difference + 2048) << 40 | field(scored) << 28 |
         (random & 0xFFFFFF) << 4 | club;
}

// A group without games left: its order stands; clubs level on all three keys share their
// places evenly.
void settleFinished(const ChanceGroup& group, GroupChances& out) {
  const int n = out.clubCount;
  std::vector<int> order(static_cast<size_t>(n));
  for (int c = 0; c < n; ++c) order[static_cast<size_t>(c)] = c;
  const auto keys = [&](int c) {
    const ChanceClub& club = group.clubs[static_cast<size_t>(c)];
    return std::make_tuple(club.points, club.goalsFor - club.goalsAgainst, club.goalsFor);
  };
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return keys(a) > keys(b); });
  for (int from = 0; from < n;) {
    int to = from + 1;
    while (to < n && keys(order[static_cast<size_t>(to)]) == keys(order[static_cast<size_t>(from)]))
      ++to;
    for (int i = from; i < to; ++i)
      for (int place = from + 1; place <= to; ++place)
        out.places[static_cast<size_t>(order[static_cast<size_t>(i)] * n + place - 1)] =
            1.0 / (to - from);
    from = to;
  }
  for (int c = 0; c < n; ++c)
    out.expectedPoints[static_cast<size_t>(c)] = group.clubs[static_cast<size_t>(c)].points;
}

// A group whose games are played out, with its clubs' place in the category's fit.
struct Simulated {
  const ChanceGroup* group = nullptr;
  GroupChances* out = nullptr;
  size_t index = 0;  // the group's place in the input
  int firstClub = 0;
  std::vector<std::uint32_t> homes;  // per game left
  std::vector<std::uint32_t> aways;
  std::vector<std::uint32_t> pairs;  // home * kMaxPlaceClubs + away: the game's goal means
};

using Tally = ChanceTally::Group;

class SeasonRunner {
 public:
  SeasonRunner(const StrengthFit& fit, const std::vector<Simulated>& simulated,
               std::uint32_t pkThreshold)
      : fit_(fit), simulated_(simulated), pkThreshold_(pkThreshold) {
    size_t mostGames = 0;
    for (const Simulated& s : simulated) {
      const size_t n = s.group->clubs.size();
      const size_t left = s.group->left.size();
      Tally& tally = tallies_.emplace_back();
      tally.placeCounts.assign(n * n, 0);
      tally.pointSums.assign(n, 0);
      tally.wins.assign(left, 0);
      tally.levels.assign(left, 0);
      mostGames = std::max(mostGames, left);
    }
    const size_t draws = drawsFor(mostGames);
    means_.resize(draws);
    uniforms_.resize(draws);
    goals_.resize(draws);
    raws_.resize(2 * mostGames);
    gains_.resize(2 * mostGames);
    exponents_.resize(static_cast<size_t>(2 * fit.clubCount()));
    factors_.resize(exponents_.size());
  }

  // Seasons in pairs: one with the drawn strengths, one with their mirror image about the fit
  // (each is a draw from the normal approximation; the pair's errors cancel in part).
  void run(int seasons, std::uint64_t seed, const ChanceStop* stop) {
    ChanceRandom random(seed);
    for (int season = 0; season < seasons; season += 2) {
      if (stop != nullptr && stop->load(std::memory_order_relaxed)) return;
      fit_.drawDeviation(random, deviation_);
      playSeason(random, 1.0);
      if (season + 1 < seasons) playSeason(random, -1.0);
    }
  }

  std::vector<Tally>& tallies() { return tallies_; }

 private:
  void playSeason(ChanceRandom& random, double sign) {
    const auto drawn = [&](int parameter) {
      return fit_.mode()[static_cast<size_t>(parameter)] +
             sign * deviation_[static_cast<size_t>(parameter)];
    };
    // Attack e^a at 2c, defence e^-d at 2c + 1; the exponents first, so that the exp runs in
    // vector lanes.
    for (int c = 0; c < fit_.clubCount(); ++c) {
      const auto at = 2 * static_cast<size_t>(c);
      const double attack = drawn(StrengthFit::attackIndex(c));
      const double defence = drawn(StrengthFit::defenceIndex(c));
      exponents_[at] = static_cast<float>(std::clamp(attack, -80.0, 80.0));
      exponents_[at + 1] = static_cast<float>(std::clamp(-defence, -80.0, 80.0));
    }
    for (size_t i = 0; i < factors_.size(); ++i) factors_[i] = expFloat(exponents_[i]);
    const double rate = drawn(fit_.rateIndex());
    const double home = drawn(fit_.homeIndex());
    const float homeBase = expFloat(static_cast<float>(std::clamp(rate + home, -80.0, 80.0)));
    const float awayBase = expFloat(static_cast<float>(std::clamp(rate, -80.0, 80.0)));
    for (size_t i = 0; i < simulated_.size(); ++i)
      playGroup(random, simulated_[i], &factors_[2 * static_cast<size_t>(simulated_[i].firstClub)],
                homeBase, awayBase, tallies_[i]);
  }

  // The goal means of every pairing of the group: home side's row, away side's column. The rows
  // are filled to a whole number of vector lanes (the columns beyond the group are never read).
  void fillMeans(const float* f, size_t n, float homeBase, float awayBase) {
    for (size_t c = 0; c < n; ++c) {
      awayAttack_[c] = awayBase * f[2 * c];
      defence_[c] = f[2 * c + 1];
    }
    const size_t width = (n + 3) / 4 * 4;
    for (size_t h = 0; h < n; ++h) {
      const float homeAttack = homeBase * f[2 * h];
      const float homeDefence = defence_[h];
      float* homeRow = &homeMeans_[h * kMaxPlaceClubs];
      float* awayRow = &awayMeans_[h * kMaxPlaceClubs];
      for (size_t a = 0; a < width; ++a) {
        homeRow[a] = std::min(homeAttack * defence_[a], kMostMean);
        awayRow[a] = std::min(awayAttack_[a] * homeDefence, kMostMean);
      }
    }
  }

  TALVERNIX_WIDE_VECTORS void playGroup(ChanceRandom& random, const Simulated& simulated,
                                        const float* f, float homeBase, float awayBase,
                                        Tally& tally) {
    const ChanceGroup& group = *simulated.group;
    const size_t n = group.clubs.size();
    const size_t left = simulated.pairs.size();
    fillMeans(f, n, homeBase, awayBase);
    // Home draws at g, away draws at left + g.
    const std::uint32_t* pairs = simulated.pairs.data();
    ChanceRandom local = random;  // kept in registers through the loop
    // One draw a game: 24 bits for each side's goals, 8 for the shoot-out.
    for (size_t g = 0; g < left; ++g) {
      const std::uint64_t r = local.next();
      raws_[g] = static_cast<std::uint32_t>(r >> 32);
      raws_[left + g] = static_cast<std::uint32_t>(r);
      means_[g] = homeMeans_[pairs[g]];
      means_[left + g] = awayMeans_[pairs[g]];
    }
    random = local;
    const size_t draws = drawsFor(left);
    for (size_t i = 0; i < 2 * left; ++i)
      uniforms_[i] = static_cast<float>(static_cast<std::int32_t>(raws_[i] >> 8)) * 0x1.0p-24f;
    for (size_t i = 2 * left; i < draws; ++i) means_[i] = uniforms_[i] = 0.0f;
    drawGoals(means_.data(), uniforms_.data(), goals_.data(), draws);
    for (size_t g = 0; g < left; ++g) {
      tally.wins[g] += goals_[g] > goals_[left + g] ? 1 : 0;
      tally.levels[g] += goals_[g] == goals_[left + g] ? 1 : 0;
    }
    // What each side gains, without branches: the result is as random as a branch on it would
    // be. Home side's at g, away side's at left + g.
    for (size_t g = 0; g < left; ++g) {
      const int homeGoals = goals_[g];
      const int awayGoals = goals_[left + g];
      const int margin = homeGoals - awayGoals;
      const std::uint32_t win = margin > 0 ? 1 : 0;
      const std::uint32_t level = margin == 0 ? 1 : 0;
      const std::uint32_t homeShootOut = (raws_[g] & 0xFF) < pkThreshold_ ? 1 : 0;
      const std::uint32_t homePoints = 3 * win + level + (level & homeShootOut);
      // A negative margin wraps, as the word's sum should.
      const std::uint32_t difference = static_cast<std::uint32_t>(margin) << kDifferenceShift;
      gains_[g] = (homePoints << kPointsShift) + difference + static_cast<std::uint32_t>(homeGoals);
      gains_[left + g] =
          ((3 - homePoints) << kPointsShift) - difference + static_cast<std::uint32_t>(awayGoals);
    }
    std::array<std::uint32_t, kMaxPlaceClubs> gains;
    gains.fill(std::uint32_t{kMostSeasonGoals} << kDifferenceShift);
    const std::uint32_t* homes = simulated.homes.data();
    const std::uint32_t* aways = simulated.aways.data();
    for (size_t g = 0; g < left; ++g) {
      gains[homes[g]] += gains_[g];
      gains[aways[g]] += gains_[left + g];
    }
    std::uint64_t bits = 0;
    for (size_t c = 0; c < n; ++c) {
      const ChanceClub& club = group.clubs[c];
      const int points = club.points + static_cast<int>(gains[c] >> kPointsShift);
      const int difference = club.goalsFor - club.goalsAgainst - kMostSeasonGoals +
                             static_cast<int>((gains[c] >> kDifferenceShift) &
                                              ((1u << (kPointsShift - kDifferenceShift)) - 1));
      const int scored =
          club.goalsFor + static_cast<int>(gains[c] & ((1u << kDifferenceShift) - 1));
      if (c % 2 == 0) bits = random.next();
      keys_[c] = orderKey(points, difference, scored, bits >> (c % 2 == 0 ? 0 : 32), c);
      tally.pointSums[c] += points;
    }
    for (size_t c = 0; c < n; ++c) {
      size_t place = 0;
      for (size_t o = 0; o < n; ++o) place += keys_[o] > keys_[c] ? 1 : 0;
      ++tally.placeCounts[c * n + place];
    }
  }

  const StrengthFit& fit_;
  const std::vector<Simulated>& simulated_;
  std::uint32_t pkThreshold_;  // the home side wins a shoot-out below it, of 256
  std::vector<Tally> tallies_;
  std::vector<double> deviation_;
  std::vector<float> exponents_;
  std::vector<float> factors_;
  // One group's season: the clubs' away attack and defence factors, and the goal means of
  // every pairing, home club * kMaxPlaceClubs + away club.
  std::array<float, kMaxPlaceClubs> awayAttack_{};
  std::array<float, kMaxPlaceClubs> defence_{};
  std::array<float, kMaxPlaceClubs * kMaxPlaceClubs> homeMeans_{};
  std::array<float, kMaxPlaceClubs * kMaxPlaceClubs> awayMeans_{};
  // One group's season: the clubs' final order keys (a member, so that no season zeroes them).
  std::array<std::uint64_t, kMaxPlaceClubs> keys_{};
  // One group's season, home sides' at g, away sides' at left + g: the random bits of each game
  // (the home side's eight lowest for the shoot-out), the draws (padded to a whole block) and
  // what each side gains.
  std::vector<std::uint32_t> raws_;
  std::vector<float> means_;
  std::vector<float> uniforms_;
  std::vector<int> goals_;
  std::vector<std::uint32_t> gains_;
};

}  // namespace

ChanceGroup chanceGroupOf(const GroupList& list) {
  ChanceGroup group;
  const int n = static_cast<int>(list.size());
  for (const auto& team : list)
    group.clubs.push_back({team->points[0], team->goalsForTotal[0], team->goalsAgainstTotal[0]});
  for (int home = 0; home < n; ++home) {
    const TeamRecord& record = *list[static_cast<size_t>(home)];
    for (size_t m = 1; m <= static_cast<size_t>(kMatchdayCount); ++m) {
      if (record.homeAway[m] != 'H' || record.result[m] < kLoss || record.result[m] > kWin)
        continue;
      const int away = indexOf(list, record.opponent[m]);
      if (away < 0 || away == home) continue;
      group.played.push_back({home, away, static_cast<int>(m), record.gameDate[m],
                              std::clamp(record.goalsFor[m], 0, kMostGoalsFitted),
                              std::clamp(record.goalsAgainst[m], 0, kMostGoalsFitted)});
    }
  }
  const GroupState state = groupStateOf(list);
  for (int home = 0; home < n; ++home) {
    for (int away = 0; away < n; ++away) {
      if (home == away || state.isPlayed(home, away)) continue;
      ChanceGame game;
      game.home = home;
      game.away = away;
      findFixture(*list[static_cast<size_t>(home)], list[static_cast<size_t>(away)]->clubName,
                  game);
      group.left.push_back(game);
    }
  }
  // Matchday order; a pairing without a fixture last.
  std::stable_sort(group.left.begin(), group.left.end(), [](const auto& a, const auto& b) {
    return std::make_tuple(a.matchday == 0, a.matchday, a.date) <
           std::make_tuple(b.matchday == 0, b.matchday, b.date);
  });
  return group;
}

std::uint64_t chanceInputKey(std::span<const ChanceGroup> groups) {
  std::uint64_t key = 14695981039346656037u;
  const auto add = [&key](std::int64_t value) {
    key = (key ^ static_cast<std::uint64_t>(value)) * 1099511628211u;
  };
  const auto addGame = [&](const ChanceGame& g) {
    for (const int v : {g.home, g.away, g.matchday, g.homeGoals, g.awayGoals}) add(v);
    add(static_cast<std::int64_t>(g.date.size()));
    for (const char c : g.date) add(static_cast<unsigned char>(c));
  };
  for (const ChanceGroup& group : groups) {
    add(static_cast<std::int64_t>(group.clubs.size()));
    for (const ChanceClub& c : group.clubs)
      for (const int v : {c.points, c.goalsFor, c.goalsAgainst}) add(v);
    add(static_cast<std::int64_t>(group.played.size()));
    for (const ChanceGame& g : group.played) addGame(g);
    add(static_cast<std::int64_t>(group.left.size()));
    for (const ChanceGame& g : group.left) addGame(g);
  }
  return key == 0 ? 1 : key;
}

namespace {

// What every part of the work starts from: the groups shown, one fit for all of them (they share
// the rate and the home advantage), each game's expected goals, and the groups to play out.
struct Prepared {
  CategoryChances figures;  // places and games sized; finished groups settled
  std::optional<StrengthFit> fit;
  std::vector<Simulated> simulated;
};

// The groups may not move while the result is in use (Simulated points into both). Without the
// fit (the figures of tallies that bring the games' goal means), the games' goal means stay 0.
void prepare(std::span<const ChanceGroup> groups, const ChanceOptions& options, Prepared& p,
             bool fitted = true) {
  CategoryChances& result = p.figures;
  result.groups.resize(groups.size());
  // Category-wide club indices of the groups shown, and the played games in them.
  std::vector<FitGame> games;
  std::vector<int> firstClub(groups.size(), 0);
  int clubs = 0;
  for (size_t g = 0; g < groups.size(); ++g) {
    const int n = static_cast<int>(groups[g].clubs.size());
    if (n < 2 || n > kMaxPlaceClubs) continue;
    GroupChances& out = result.groups[g];
    out.shown = true;
    out.clubCount = n;
    out.places.assign(static_cast<size_t>(n * n), 0.0);
    out.expectedPoints.assign(static_cast<size_t>(n), 0.0);
    firstClub[g] = clubs;
    for (const ChanceGame& game : groups[g].played)
      games.push_back({clubs + game.home, clubs + game.away, game.homeGoals, game.awayGoals});
    clubs += n;
  }
  if (clubs == 0) return;
  if (fitted)
    p.fit.emplace(options.priorSd > 0 ? fitStrengths(clubs, games, options.priorSd)
                                      : fitStrengths(clubs, games));

  for (size_t g = 0; g < groups.size(); ++g) {
    GroupChances& out = result.groups[g];
    if (!out.shown) continue;
    out.games.resize(groups[g].left.size());
    for (size_t k = 0; k < out.games.size() && p.fit; ++k) {
      const StrengthFit& fit = *p.fit;
      const ChanceGame& game = groups[g].left[k];
      const int home = firstClub[g] + game.home;
      const int away = firstClub[g] + game.away;
      const double homeMean =
          fixedExp(fit.rate() + fit.homeAdvantage() + fit.attack(home) - fit.defence(away));
      const double awayMean = fixedExp(fit.rate() + fit.attack(away) - fit.defence(home));
      out.games[k].expectedHomeGoals = std::min(homeMean, double{kMostMean});
      out.games[k].expectedAwayGoals = std::min(awayMean, double{kMostMean});
    }
    if (groups[g].left.empty()) {
      settleFinished(groups[g], out);
      continue;
    }
    Simulated s;
    s.group = &groups[g];
    s.out = &out;
    s.index = g;
    s.firstClub = firstClub[g];
    for (const ChanceGame& game : groups[g].left) {
      s.homes.push_back(static_cast<std::uint32_t>(game.home));
      s.aways.push_back(static_cast<std::uint32_t>(game.away));
      s.pairs.push_back(static_cast<std::uint32_t>(game.home * kMaxPlaceClubs + game.away));
    }
    p.simulated.push_back(std::move(s));
  }
}

int blockSeasons(int seasons, int block) {
  return seasons * (block + 1) / kChanceBlocks - seasons * block / kChanceBlocks;
}

}  // namespace

namespace {

void addCounts(ChanceTally::Group& to, const ChanceTally::Group& from) {
  if (to.placeCounts.size() != from.placeCounts.size() || to.wins.size() != from.wins.size())
    return;
  for (size_t k = 0; k < from.placeCounts.size(); ++k) to.placeCounts[k] += from.placeCounts[k];
  for (size_t k = 0; k < from.pointSums.size(); ++k) to.pointSums[k] += from.pointSums[k];
  for (size_t k = 0; k < from.wins.size(); ++k) {
    to.wins[k] += from.wins[k];
    to.levels[k] += from.levels[k];
  }
}

}  // namespace

void ChanceTally::add(const ChanceTally& more) {
  if (groups.empty()) {
    *this = more;
    return;
  }
  seasons += more.seasons;
  for (size_t i = 0; i < groups.size() && i < more.groups.size(); ++i)
    addCounts(groups[i], more.groups[i]);
}

namespace {

// Runs work(0) .. work(count - 1), each once, on the threads asked for (0: the machine's cores),
// this one among them; where no thread can start (a browser without them), this thread runs them
// all.
template <typename Work>
void runEach(int threads, size_t count, const Work& work) {
  std::atomic<size_t> next{0};
  const auto loop = [&] {
    for (size_t i = next++; i < count; i = next++) work(i);
  };
  const size_t wanted = threads > 0 ? static_cast<size_t>(threads)
                                    : std::max(1u, std::thread::hardware_concurrency());
  std::vector<std::thread> helpers;
  try {
    while (helpers.size() + 1 < std::min(wanted, count)) helpers.emplace_back(loop);
  } catch (const std::system_error&) {
  }
  loop();
  for (std::thread& helper : helpers) helper.join();
}

std::uint32_t pkThresholdOf(const ChanceOptions& options) {
  return static_cast<std::uint32_t>(std::clamp(options.pkHomeShare, 0.0, 1.0) * 256.0 + 0.5);
}

// The seasons of one block, from its own stream: a tally per group played out.
std::vector<Tally> playBlock(const Prepared& p, std::uint64_t seed, int block,
                             const ChanceOptions& options, const ChanceStop* stop) {
  SeasonRunner runner(*p.fit, p.simulated, pkThresholdOf(options));
  runner.run(blockSeasons(options.seasons, block),
             seed + 0x9E3779B97F4A7C15u * static_cast<std::uint64_t>(block), stop);
  return std::move(runner.tallies());
}

// The tally of blocks [firstBlock, endBlock) from their parts, in block order.
ChanceTally tallyOfBlocks(const Prepared& p, std::span<const ChanceGroup> groups, int firstBlock,
                          int endBlock, const ChanceOptions& options,
                          std::span<std::vector<Tally>> parts) {
  ChanceTally tally;
  tally.groups.resize(groups.size());
  for (int block = firstBlock; block < endBlock; ++block)
    tally.seasons += blockSeasons(options.seasons, block);
  for (size_t i = 0; i < p.simulated.size(); ++i) {
    ChanceTally::Group& total = tally.groups[p.simulated[i].index];
    total = std::move(parts.front()[i]);
    for (size_t r = 1; r < parts.size(); ++r) addCounts(total, parts[r][i]);
    for (const GameChances& game : p.simulated[i].out->games)
      total.goalMeans.insert(total.goalMeans.end(),
                             {game.expectedHomeGoals, game.expectedAwayGoals});
  }
  return tally;
}

bool playsOut(const Prepared& p, const ChanceOptions& options) {
  return !p.simulated.empty() && options.seasons > 0;
}

ChanceTally playPrepared(const Prepared& p, std::span<const ChanceGroup> groups, int firstBlock,
                         int endBlock, const ChanceOptions& options, const ChanceStop* stop) {
  firstBlock = std::clamp(firstBlock, 0, kChanceBlocks);
  endBlock = std::clamp(endBlock, firstBlock, kChanceBlocks);
  if (!playsOut(p, options) || firstBlock == endBlock) return {};
  const std::uint64_t seed = chanceInputKey(groups);
  std::vector<std::vector<Tally>> parts(static_cast<size_t>(endBlock - firstBlock));
  runEach(options.threads, parts.size(), [&](size_t k) {
    parts[k] = playBlock(p, seed, firstBlock + static_cast<int>(k), options, stop);
  });
  return tallyOfBlocks(p, groups, firstBlock, endBlock, options, parts);
}

CategoryChances figuresOf(Prepared& p, const ChanceTally& tally, const ChanceOptions& options) {
  CategoryChances result = std::move(p.figures);
  if (p.simulated.empty() || tally.seasons <= 0) return result;
  result.seasons = tally.seasons;
  const double seasons = tally.seasons;
  for (const Simulated& s : p.simulated) {
    if (s.index >= tally.groups.size()) continue;
    const ChanceTally::Group& total = tally.groups[s.index];
    GroupChances& out = result.groups[s.index];
    if (total.placeCounts.size() != out.places.size() || total.wins.size() != out.games.size())
      continue;
    for (size_t k = 0; k < total.placeCounts.size(); ++k)
      out.places[k] = total.placeCounts[k] / seasons;
    for (size_t c = 0; c < total.pointSums.size(); ++c)
      out.expectedPoints[c] = static_cast<double>(total.pointSums[c]) / seasons;
    for (size_t g = 0; g < total.wins.size(); ++g) {
      if (!p.fit) {
        out.games[g].expectedHomeGoals = total.goalMeans[2 * g];
        out.games[g].expectedAwayGoals = total.goalMeans[2 * g + 1];
      }
      const double level = total.levels[g] / seasons;
      OutcomeChances& o = out.games[g].outcome;
      o.win = total.wins[g] / seasons;
      o.pkWin = level * options.pkHomeShare;
      o.pkLoss = level * (1 - options.pkHomeShare);
      o.loss = std::max(0.0, 1.0 - o.win - level);
    }
  }
  return result;
}

}  // namespace

ChanceTally playChanceBlocks(std::span<const ChanceGroup> groups, int firstBlock, int endBlock,
                             const ChanceOptions& options, const ChanceStop* stop) {
  Prepared p;
  prepare(groups, options, p);
  return playPrepared(p, groups, firstBlock, endBlock, options, stop);
}

CategoryChances chancesOfTally(std::span<const ChanceGroup> groups, const ChanceTally& tally,
                               const ChanceOptions& options) {
  // The fit again only where the tally lacks a played-out group's goal means (no season played).
  bool meansKnown = tally.seasons > 0 && tally.groups.size() == groups.size();
  for (size_t g = 0; g < groups.size() && meansKnown; ++g) {
    const size_t n = groups[g].clubs.size();
    const ChanceTally::Group& counts = tally.groups[g];
    if (n >= 2 && n <= static_cast<size_t>(kMaxPlaceClubs))
      meansKnown = counts.wins.size() == groups[g].left.size() &&
                   counts.goalMeans.size() == 2 * groups[g].left.size();
  }
  Prepared p;
  prepare(groups, options, p, !meansKnown);
  return figuresOf(p, tally, options);
}

// One fit serves both the seasons and the figures.
CategoryChances computeChances(std::span<const ChanceGroup> groups, const ChanceOptions& options,
                               const ChanceStop* stop) {
  Prepared p;
  prepare(groups, options, p);
  const ChanceTally tally = playPrepared(p, groups, 0, kChanceBlocks, options, stop);
  return figuresOf(p, tally, options);
}

std::vector<ChanceTally> playChanceRequest(const ChanceRequest& request, int firstBlock,
                                           int endBlock, const ChanceStop* stop) {
  std::vector<ChanceTally> tallies;
  for (const std::vector<ChanceGroup>& input : request.inputs) {
    if (stop != nullptr && stop->load(std::memory_order_relaxed)) break;
    tallies.push_back(playChanceBlocks(input, firstBlock, endBlock, request.options, stop));
  }
  return tallies;
}

ChanceAnswer chanceAnswerOf(const ChanceRequest& request, std::span<const ChanceTally> tallies) {
  ChanceAnswer answer;
  answer.key = request.key;
  for (size_t i = 0; i < request.inputs.size(); ++i)
    answer.chances.push_back(chancesOfTally(
        request.inputs[i], i < tallies.size() ? tallies[i] : ChanceTally{}, request.options));
  return answer;
}

// The fits of all inputs first, then every block of every input from one queue: no thread waits
// for another's fit or last block between inputs.
ChanceAnswer answerChances(const ChanceRequest& request, const ChanceStop* stop) {
  const auto stopped = [stop] { return stop != nullptr && stop->load(std::memory_order_relaxed); };
  const ChanceOptions& options = request.options;
  const size_t inputs = request.inputs.size();
  std::vector<Prepared> prepared(inputs);
  runEach(options.threads, inputs, [&](size_t i) {
    if (!stopped()) prepare(request.inputs[i], options, prepared[i]);
  });
  std::vector<std::vector<Tally>> parts(inputs * kChanceBlocks);
  std::vector<std::uint64_t> seeds(inputs);
  for (size_t i = 0; i < inputs; ++i) seeds[i] = chanceInputKey(request.inputs[i]);
  runEach(options.threads, parts.size(), [&](size_t k) {
    const size_t i = k / kChanceBlocks;
    if (playsOut(prepared[i], options) && !stopped())
      parts[k] = playBlock(prepared[i], seeds[i], static_cast<int>(k % kChanceBlocks), options,
                           stop);
  });

  ChanceAnswer answer;
  answer.key = request.key;
  if (stopped()) return answer;
  for (size_t i = 0; i < inputs; ++i) {
    ChanceTally tally;
    if (playsOut(prepared[i], options))
      tally = tallyOfBlocks(prepared[i], request.inputs[i], 0, kChanceBlocks, options,
                            std::span(parts).subspan(i * kChanceBlocks, kChanceBlocks));
    answer.chances.push_back(figuresOf(prepared[i], tally, options));
  }
  return answer;
}

}  // namespace talvernix
