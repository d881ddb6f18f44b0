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

// For each game, in the order given, whether it counts in the tables after matchday N: the
// tables as they stood when round N ended. A played game of matchday m ended its round unless
// the category had played games of matchday m + 1 and it was played (by the "MM/DD" of its date)
// on or after their middle date (the lower of the middle two): then it was put off. Round N
// ended in a group on the latest date of a game of matchday N there that ended its round; in a
// group without one, on that date in the category's other groups; in a category without one,
// when round N - 1 ended; and never before round N - 1 ended. A game counts when it was played,
// its matchday is 1..N and it was played no later than the end of round N in its group; so a
// game put off counts from the first round that ended after it, and no club's games or points
// ever go down from one matchday to the next. A game of an unknown group never counts.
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

// Enters the games into the groups as the tables after matchday N of the category count them
// (0: every game) and returns the date label: accumulateGames's, or asOfDateLabel's.
std::string enterGamesAsOf(const std::vector<GameRecord>& games, int matchday,
                           LeagueCategory category, GroupLists& groups, MessageSink& messages);
// The date label for the tables after matchday N of the category (CP932): the date text
// of the game that ended round N last among its groups followed by "現在"; "0000000000現在"
// when no round of the category has ended by then.
std::string asOfDateLabel(const std::vector<GameRecord>& games, int matchday,
                          LeagueCategory category);

// The matchdays 1..18 on which at least one game of the category's groups was played, in
// ascending order: the matchdays that tables can be shown after, besides the latest tables.
std::vector<int> playedMatchdays(const std::vector<GameRecord>& games, LeagueCategory category);

}  // namespace talvernix
