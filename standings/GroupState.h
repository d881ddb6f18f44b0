// What the places still open in a group depend on: each club's points and which pairings are
// played.
#pragma once

#include <cstddef>
#include <vector>

namespace talvernix {

// A group is a double round robin: every ordered pair (home, away) of its clubs meets once, so
// the games left are the ordered pairs without a played game.
struct GroupState {
  std::vector<int> points;            // per club, in the group list's order
  std::vector<unsigned char> played;  // clubCount() x clubCount(), at home * clubCount() + away

  explicit GroupState(int clubCount = 0)
      : points(static_cast<size_t>(clubCount), 0),
        played(static_cast<size_t>(clubCount) * static_cast<size_t>(clubCount), 0) {}

  int clubCount() const { return static_cast<int>(points.size()); }
  bool isPlayed(int home, int away) const { return played[cell(home, away)] != 0; }
  void setPlayed(int home, int away) { played[cell(home, away)] = 1; }

  // Unplayed games between two different clubs, both ways round: 0, 1 or 2.
  int gamesBetween(int a, int b) const {
    return a == b ? 0 : (isPlayed(a, b) ? 0 : 1) + (isPlayed(b, a) ? 0 : 1);
  }
  int gamesLeft(int club) const {
    int left = 0;
    for (int other = 0; other < clubCount(); ++other) left += gamesBetween(club, other);
    return left;
  }

 private:
  size_t cell(int home, int away) const {
    return static_cast<size_t>(home) * points.size() + static_cast<size_t>(away);
  }
};

}  // namespace talvernix
