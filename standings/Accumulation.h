// Entering the parsed games into the season records of their groups, and the running totals.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "matchdata/GameRecord.h"
#include "platform/MessageSink.h"
#include "standings/TeamRecord.h"

namespace talvernix {

// Enters every game for its home and away club in the order given (the parse's matchday order,
// on which the order of tied clubs depends) into the groups (which a paste updates in place, a
// load clears first), then totals and ranks every group (buildGroupTables). Returns the caption
// of the date label: the latest played date followed by "現在" (CP932, built from the game
// data), "0000000000現在" if none.
std::string accumulateGames(const std::vector<GameRecord>& games, GroupLists& groups,
                            MessageSink& messages);

// The date label for the latest played date: date followed by "現在" (CP932); for an empty
// date, "0000000000現在".
std::string dateLabel(std::string_view date);

// Whether a game has a score that counts: not "VS" or "中止", and readable as numbers (with its
// PK text). The same test decides whether accumulation enters a result.
bool isPlayed(const GameRecord& game);

// The group of a competition text ("百年構想 EAST-Aｸﾞﾙｰﾌﾟ"), kGroupNone when unknown.
GroupId classifyGroup(std::string_view competition);

// Attendance text "12,345" -> 12345; blanks and commas within the first 19 bytes are dropped.
int parseAttendance(std::string_view text);

// Running totals per matchday and the average home attendance in slot 0.
void computeTotals(GroupList& list);

// computeTotals and rankGroup for the six lists in order; one message names the lists with fewer
// than two clubs, if any.
void buildGroupTables(GroupLists& groups, MessageSink& messages);

}  // namespace talvernix
