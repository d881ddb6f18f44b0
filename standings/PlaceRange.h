// The places a club can still finish in, from the points now and the games left in its group.
#pragma once

#include <optional>
#include <vector>

#include "standings/GroupState.h"

namespace talvernix {

// Larger groups are not league groups: their clubs get no places.
constexpr int kMaxPlaceClubs = 16;

// Places count points only: a club level on points may end on either side of the other.
struct PlaceRange {
  int points = 0;
  int gamesLeft = 0;
  int maxPoints = 0;              // points + 3 x gamesLeft
  std::optional<int> bestPlace;   // 1 + the fewest clubs that must end with more points
  std::optional<int> worstPlace;  // 1 + the most clubs that can end with at least as many
};

// One range per club, in the order of the state's clubs. Exact for any number of games left:
// every game hands out 3 points as 3-0, 2-1, 1-2 or 0-3.
std::vector<PlaceRange> computePlaceRanges(const GroupState& group);

}  // namespace talvernix
