// One club's season record within one group: per-matchday games and running totals.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "matchdata/GameRecord.h"

namespace talvernix {

constexpr int kSlotCount = kMatchdayCount + 1;  // slot 0 carries the totals, 1..18 the matchdays

// ResultCode: the code equals the points earned.
enum ResultCode : int { kLoss = 0, kPkLoss = 1, kPkWin = 2, kWin = 3, kNoResult = -1 };

template <typename T>
using Slots = std::array<T, kSlotCount>;

struct TeamRecord {
  explicit TeamRecord(std::string name = {});

  std::string clubName;         // CP932, kept whole whatever its length
  Slots<std::string> gameDate;  // short date, 5 bytes
  Slots<std::string> opponent;
  Slots<char> homeAway;  // 'H', 'A', '0' no game entered
  Slots<int> result;
  Slots<int> goalsFor;
  Slots<int> goalsAgainst;
  Slots<int> pkFor;
  Slots<int> pkAgainst;
  Slots<int> attendance;  // slot 0: average home attendance
  Slots<int> points;
  Slots<int> goalsForTotal;
  Slots<int> goalsAgainstTotal;
  Slots<int> goalDifference;
};

using GroupList = std::vector<std::unique_ptr<TeamRecord>>;

// GroupId values and the index of their list in GroupLists.
enum GroupId : int {
  kGroupNone = -1,
  kEastA = 1,
  kEastB = 2,
  kWestA = 3,
  kWestB = 4,
  kJ1East = 11,
  kJ1West = 12
};

// The six group lists, always in the order EAST-A, EAST-B, WEST-A, WEST-B, EAST, WEST.
struct GroupLists {
  std::array<GroupList, 6> lists;

  GroupList& operator[](int index) { return lists[static_cast<size_t>(index)]; }
  const GroupList& operator[](int index) const { return lists[static_cast<size_t>(index)]; }
  static int indexOf(GroupId id);  // 0..5, or -1 for kGroupNone
  void clear();                    // releaseTeamRecords
};

}  // namespace talvernix
