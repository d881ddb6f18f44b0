// Entering the parsed games into the season records of their groups, and the running totals.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "matchdata/GameParser.h"
#include "platform/MessageSink.h"
#include "standings/TeamRecord.h"

namespace talvernix {

// Enters games one by one, so a parse need not keep them all split.
class GameAccumulator {
 public:
  GameAccumulator(GroupLists& groups, MessageSink& messages);
  GameAccumulator(const GameAccumulator&) = delete;
  GameAccumulator& operator=(const GameAccumulator&) = delete;
  ~GameAccumulator();

  // Enters a game for its home and away club; games come in matchday order.
  void enter(const GameLine& game);
  // Totals and ranks every group. The latest date among the played games, "0000000000" if none.
  std::string finish();

 private:
  class TeamFinder;
  int listOf(std::string_view competition);
  GroupLists& groups_;
  MessageSink& messages_;
  std::string latest_;
  std::vector<TeamFinder> finders_;
  // The few competition texts of a season, with their list, so each is classified once.
  std::vector<std::pair<std::string, int>> knownCompetitions_;
};

// Enters every game (in matchday order), then totals and ranks every group.
// Returns the latest date among the played games, "0000000000" if none.
std::string accumulateGames(const std::vector<GameLine>& games, GroupLists& groups,
                            MessageSink& messages);

// The group of a competition text ("百年構想 EAST-Aｸﾞﾙｰﾌﾟ"), kGroupNone when unknown.
GroupId classifyGroup(std::string_view competition);

// The club's record in the list, appended when new; nullptr for an empty name.
TeamRecord* findOrAddTeam(GroupList& list, std::string_view name);

// Attendance text "12,345" -> 12345; blanks and commas within the first 19 bytes are dropped.
int parseAttendance(std::string_view text);

// Running totals per matchday and the average home attendance in slot 0.
void computeTotals(GroupList& list, MessageSink& messages);

// computeTotals and rankGroup for the six lists in order.
void buildGroupTables(GroupLists& groups, MessageSink& messages);

}  // namespace talvernix
