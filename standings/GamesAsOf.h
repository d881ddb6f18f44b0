// The tables as they stood after a chosen matchday: which games count by then, and the parsed
// games with the others turned back into games still to be played.
#pragma once

#include <string>
#include <vector>

#include "matchdata/GameRecord.h"
#include "platform/MessageSink.h"
#include "standings/TeamRecord.h"

namespace talvernix {

enum class LeagueCategory { J1, J2J3 };

// For each game, in the order given, whether it counts in the tables after matchday N: it was
// played, its matchday is 1..N, and it was played (by the "MM/DD" of its date) no later than
// the cut-off date of its group. The cut-off is the last date on which a game of matchday N was
// played in that group; so a game of an earlier matchday replayed after that date waits, and a
// postponed game of matchday N moves the cut-off to its own date once it is played. A group
// where no game of matchday N was played (all called off, or not yet on) takes the last such
// date in the other groups of its category, the weekend of matchday N; when the whole category
// has none, every played game of matchdays 1..N counts. A game of an unknown group never counts.
std::vector<bool> countedAfterMatchday(const std::vector<GameRecord>& games, int matchday);

// The games of a parse as the tables after matchday N see them: each played game that does not
// count yet (countedAfterMatchday) is held back (GameRecord::heldBack) and reads as one still to
// be played; every other game is the parse's own. Every view built from these games shows exactly
// what it would show were the games not counted still to be played. The records view the parsed
// text, which must outlive this object.
class GamesAsOf {
 public:
  GamesAsOf(const std::vector<GameRecord>& games, int matchday);
  GamesAsOf(const GamesAsOf&) = delete;
  GamesAsOf& operator=(const GamesAsOf&) = delete;
  GamesAsOf(GamesAsOf&&) noexcept = default;
  GamesAsOf& operator=(GamesAsOf&&) noexcept = default;
  ~GamesAsOf() = default;

  // In the parse's order, for accumulateGames.
  const std::vector<GameRecord>& games() const { return games_; }

 private:
  std::vector<GameRecord> games_;
};

// Enters the games into the groups as the tables after matchday N count them (0: every game) and
// returns the date label, as accumulateGames does.
std::string enterGamesAsOf(const std::vector<GameRecord>& games, int matchday, GroupLists& groups,
                           MessageSink& messages);

// The matchdays 1..18 on which at least one game of the category's groups was played, in
// ascending order: the matchdays that tables can be shown after, besides the latest tables.
std::vector<int> playedMatchdays(const std::vector<GameRecord>& games, LeagueCategory category);

}  // namespace talvernix
