// Reads the places' input from a group list's season records.
#include "standings/GroupStateOf.h"

namespace talvernix {

namespace {

// Gives the slot of the first club with exactly this name, passing over empty slots, or -1 if none
// has it.
int indexOf(const GroupList& list, const std::string& name) {
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i] && list[i]->clubName == name) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

GroupState groupStateOf(const GroupList& list) {
  GroupState state(static_cast<int>(list.size()));
  for (size_t i = 0; i < list.size(); ++i) {
    // An empty slot keeps its index, with 0 points and no pairing played.
    if (!list[i]) continue;
    const TeamRecord& record = *list[i];
    const int club = static_cast<int>(i);
    int points = 0;
    for (int m = 1; m <= kMatchdayCount; ++m) {
      const int result = record.result[static_cast<size_t>(m)];
      // The result code is itself the number of points, so a code outside this range must be
      // skipped before the sum.
      if (result < kLoss || result > kWin) continue;
      points += result;
      const int opponent = indexOf(list, record.opponent[static_cast<size_t>(m)]);
      // The points above stay counted even when no pairing is marked.
      if (opponent < 0 || opponent == club) continue;  // not a game of this group
      const char side = record.homeAway[static_cast<size_t>(m)];
      // One game's 'H' and 'A' records set the same cell, so either is enough.
      if (side == 'H') state.setPlayed(club, opponent);
      if (side == 'A') state.setPlayed(opponent, club);
    }
    state.points[i] = points;
  }
  return state;
}

}  // namespace talvernix
