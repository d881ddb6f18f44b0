// How likely each final place and each result of the games left is: the goals model
// (StrengthFit) fitted to the category's played games, and the games left played out in
// simulated seasons, each with its own strengths drawn from the fit's uncertainty.
#pragma once

#include <atomic>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "standings/StrengthFit.h"
#include "standings/TeamRecord.h"

namespace talvernix {

constexpr int kChanceSeasons = 40000;
// The seasons go in this many fixed blocks, each with its own random stream: any split of the
// blocks over threads or workers adds up to the same figures.
constexpr int kChanceBlocks = 8;

// Set by whoever no longer wants the work; asked between seasons. A stopped run's result is
// partial, and the caller drops it.
using ChanceStop = std::atomic<bool>;

// The season of one group as the chances read it; clubs in the group list's order.
struct ChanceClub {
  int points = 0;
  int goalsFor = 0;
  int goalsAgainst = 0;
};

struct ChanceGame {
  int home = 0;  // indices into the group's clubs
  int away = 0;
  int matchday = 0;   // 0: the data holds no fixture for a pairing still to play
  std::string date;   // "MM/DD" (CP932) of the fixture, or empty
  int homeGoals = 0;  // played games only
  int awayGoals = 0;
};

struct ChanceGroup {
  std::vector<ChanceClub> clubs;
  std::vector<ChanceGame> played;  // games with a result, by home club and matchday
  std::vector<ChanceGame> left;    // every pairing without a result (once), in matchday order
};

// A game counts as played once it has a result (as for the places still possible); every
// ordered pairing of two clubs without one is still to play.
ChanceGroup chanceGroupOf(const GroupList& list);

struct GameChances {
  OutcomeChances outcome;
  double expectedHomeGoals = 0;  // each side's goal mean under the fitted strengths
  double expectedAwayGoals = 0;
};

struct GroupChances {
  // False for a group the chances leave out: fewer than 2 clubs, or more than kMaxPlaceClubs.
  bool shown = false;
  int clubCount = 0;
  std::vector<double> places;          // club * clubCount + place - 1: share of seasons, 0..1
  std::vector<double> expectedPoints;  // final points, per club
  std::vector<GameChances> games;      // per game left, in the order of ChanceGroup::left

  double placeShare(int club, int place) const {
    return places[static_cast<size_t>(club * clubCount + place - 1)];
  }
};

struct ChanceOptions {
  int seasons = kChanceSeasons;
  double priorSd = 0;        // the strengths' prior sd; 0: chosen from the season's own games
  double pkHomeShare = 0.5;  // the shoot-outs the home side wins
  int threads = 0;           // threads a run may use; 0: the machine's cores
};

struct CategoryChances {
  std::vector<GroupChances> groups;  // in the order given
  int seasons = 0;                   // seasons simulated
};

// What some blocks of seasons add up to, per group of the input (empty for a group not played
// out). Tallies of different blocks of one input add up.
struct ChanceTally {
  struct Group {
    std::vector<std::uint32_t> placeCounts;  // club * n + place - 1
    std::vector<std::int64_t> pointSums;     // per club
    std::vector<std::uint32_t> wins;         // per game left
    std::vector<std::uint32_t> levels;
    // Per game left, the home then the away side's goal mean under the fit: the same in every
    // block, so the figures need no fit of their own.
    std::vector<double> goalMeans;
  };
  int seasons = 0;
  std::vector<Group> groups;

  void add(const ChanceTally& more);
};

// One fit for all the groups (they share the rate and the home advantage), then the seasons of
// blocks [firstBlock, endBlock). Seeded from the groups alone: the same data gives the same sums.
ChanceTally playChanceBlocks(std::span<const ChanceGroup> groups, int firstBlock, int endBlock,
                             const ChanceOptions& options = {}, const ChanceStop* stop = nullptr);
// The figures of the tallies of every block added up.
CategoryChances chancesOfTally(std::span<const ChanceGroup> groups, const ChanceTally& tally,
                               const ChanceOptions& options = {});
// Both at once, every block.
CategoryChances computeChances(std::span<const ChanceGroup> groups,
                               const ChanceOptions& options = {}, const ChanceStop* stop = nullptr);

// FNV-1a over everything computeChances reads; never 0.
std::uint64_t chanceInputKey(std::span<const ChanceGroup> groups);

// What the season on show wants computed: one input per table of chances (one for the chances as
// of the matchday on show, one per matchday for the race for first). Plain values: it can be
// answered on any thread, in a Web Worker or inline.
struct ChanceRequest {
  std::uint64_t key = 0;  // names the state the request was made for; never 0
  std::vector<std::vector<ChanceGroup>> inputs;
  ChanceOptions options;
};

struct ChanceAnswer {
  std::uint64_t key = 0;                 // the request's
  std::vector<CategoryChances> chances;  // per input
};

// Blocks [firstBlock, endBlock) of every input: one part of the work, a tally per input.
std::vector<ChanceTally> playChanceRequest(const ChanceRequest& request, int firstBlock,
                                           int endBlock, const ChanceStop* stop = nullptr);
// The answer from each input's tally, the parts' tallies of it added up (ChanceTally::add, in any
// order).
ChanceAnswer chanceAnswerOf(const ChanceRequest& request, std::span<const ChanceTally> tallies);
// The whole work on this thread (and the helpers options.threads allows).
ChanceAnswer answerChances(const ChanceRequest& request, const ChanceStop* stop = nullptr);

}  // namespace talvernix
