// Views 24 (place after each matchday) and 25 (points after each matchday): the numbers of the
// race charts, one column per matchday, written both into the group grids (what is copied and
// printed) and into the charts of the build cache (what the window draws).
#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "standings/Accumulation.h"
#include "standings/GamesAsOf.h"
#include "views/ViewBuilder.h"
#include "views/ViewFrame.h"

namespace talvernix {
namespace {

constexpr int kFirstMatchdayCol = 3;

using Standing = RaceStanding;
// Club name -> its place and points, per matchday 1..last (index m - 1).
using RaceTable = std::unordered_map<std::string, std::vector<Standing>>;

void noteStandings(const GroupLists& groups, int category, int m, int last, RaceTable& table) {
  for (int g = 1; g <= groupCount(category); ++g) {
    const GroupList& list = *groupListOf(groups, category, g);
    for (size_t t = 0; t < list.size(); ++t) {
      auto& standings = table[list[t]->clubName];
      standings.resize(static_cast<size_t>(last));
      std::uint32_t counted = 0;
      for (int d = 1; d <= kMatchdayCount; ++d)
        if (list[t]->result[static_cast<size_t>(d)] >= 0) counted |= 1u << d;
      standings[static_cast<size_t>(m - 1)] = {static_cast<int>(t) + 1, list[t]->points[0],
                                               counted};
    }
  }
}

}  // namespace

// The category's games only: which games count, and the order of the games of a group, depend on
// its category alone, and the other category's would double the work of every matchday.
std::vector<GameRecord> categoryGames(const Season& season) {
  std::vector<GameRecord> games;
  for (const GameRecord& game : *season.games) {
    const GroupId group = classifyGroup(game.field(1));
    if (group == kGroupNone) continue;
    if ((group == kJ1East || group == kJ1West) == (season.category == kCategoryJ1))
      games.push_back(game);
  }
  return games;
}

std::uint64_t raceGamesKey(const std::vector<GameRecord>& games, int category, int last) {
  std::uint64_t key = 14695981039346656037u;
  const auto add = [&key](std::uint64_t value) { key = (key ^ value) * 1099511628211u; };
  add(static_cast<std::uint64_t>(category));
  add(static_cast<std::uint64_t>(last));
  for (const GameRecord& game : games) {
    add(static_cast<std::uint64_t>(game.matchday));
    add(static_cast<std::uint64_t>(game.serial));
    add(game.line.size());
    for (const char c : game.line) add(static_cast<unsigned char>(c));
  }
  return key == 0 ? 1 : key;
}

namespace {

// The last column is the tables on show (so the chart ends where view 10 stands); every earlier
// matchday m is the tables as of m, entered afresh only when the games differ from the last build.
RaceTable raceTable(const Season& season, int last, RaceHistory& history) {
  const std::vector<GameRecord> games =
      last > 1 ? categoryGames(season) : std::vector<GameRecord>();
  const std::uint64_t key = raceGamesKey(games, season.category, last);
  if (history.gamesKey != key) {
    history.standings.clear();
    QuietMessageSink quiet;  // unknown groups were reported when the games were entered
    for (int m = 1; m < last; ++m) {
      GroupLists asOf;
      enterGamesAsOf(games, m, leagueCategoryOf(season.category), asOf, quiet);
      noteStandings(asOf, season.category, m, last, history.standings);
    }
    history.gamesKey = key;
  }
  RaceTable table = history.standings;
  if (last > 0) noteStandings(season.groups, season.category, last, last, table);
  return table;
}

}  // namespace

int raceLastMatchday(const Season& season) {
  if (season.games == nullptr || season.category == kCategoryNone) return 0;
  const std::vector<int> played = playedMatchdays(
      *season.games, season.category == kCategoryJ1 ? LeagueCategory::J1 : LeagueCategory::J2J3);
  const int latest = played.empty() ? 0 : played.back();
  return season.asOfMatchday > 0 ? std::min(season.asOfMatchday, latest) : latest;
}

namespace {

// The club's place or points after matchdays 1..last, into line.values.
void fillRaceValues(const RaceTable& table, const TeamRecord& team, int row, int last, bool places,
                    RaceLine& line) {
  const auto found = table.find(team.clubName);
  for (int m = 1; m <= last; ++m) {
    // A club the tables of matchday m do not hold yet has no game entered by then.
    const Standing s =
        found == table.end() ? Standing{row, 0} : found->second[static_cast<size_t>(m - 1)];
    line.values.push_back(places ? s.place : s.points);
  }
}

}  // namespace

RaceLine raceLineOf(const Season& season, BuildCache& cache, const RaceTable& table,
                    const TeamRecord& team, int row, int last, bool places) {
  RaceLine line;
  line.clubName = team.clubName;
  line.division = cachedDivisionOf(season.clubs, cache, team.clubName);
  fillRaceValues(table, team, row, last, places, line);
  return line;
}

RaceTable raceStandings(const Season& season, BuildCache& cache, int& last) {
  last = raceLastMatchday(season);
  return raceTable(season, last, cache.raceHistory);
}

BuildResult buildRaceView(ViewModeCode code, const Season& season, GroupGrids& grids,
                          BuildCache& cache) {
  const bool places = code == kViewRacePlaces;
  int last = 0;
  const RaceTable table = raceStandings(season, cache, last);
  forEachRaceLine(season, grids, cache, RaceChart{.places = places, .lastMatchday = last, .lines = {}},
                  [&](GridModel& grid, int row, const TeamRecord& team, RaceLine& line) {
                    fillRaceValues(table, team, row, last, places, line);
                    for (int m = 1; m <= last; ++m)
                      writeNumber(grid, kFirstMatchdayCol + m - 1, row,
                                  line.values[static_cast<size_t>(m - 1)]);
                    writeNumber(grid, 2, row,
                                last > 0 ? line.values.back() : places ? row : team.points[0]);
                  });
  return {};
}

}  // namespace talvernix
