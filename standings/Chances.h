// How likely each final place and each result of the games left is: the goals model
// (StrengthFit) fitted to the category's played games, and the games left played out in
// simulated seasons, each with its own strengths drawn from the fit's uncertainty.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "standings/StrengthFit.h"
#include "standings/TeamRecord.h"

namespace talvernix {

constexpr int kChanceSeasons = 40000;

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
  int likelyHomeGoals = 0;  // the most likely score under the fitted strengths
  int likelyAwayGoals = 0;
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
};

struct CategoryChances {
  std::vector<GroupChances> groups;  // in the order given
  int seasons = 0;                   // seasons simulated
};

// One fit for all the groups (they share the rate and the home advantage), then the simulated
// seasons. Seeded from the groups alone: the same data gives the same figures.
CategoryChances computeChances(std::span<const ChanceGroup> groups,
                               const ChanceOptions& options = {});

// FNV-1a over everything computeChances reads; never 0.
std::uint64_t chanceInputKey(std::span<const ChanceGroup> groups);

}  // namespace talvernix
