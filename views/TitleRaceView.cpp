// The race for first: each club's chance of finishing first as it stood after every matchday up
// to the one on show, from the chances as of that matchday (the tables as of m, as view 13 shows
// them after choosing m). A chart like views 24 and 25, and the same numbers in the grids.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/MessageSink.h"
#include "standings/Chances.h"
#include "standings/GamesAsOf.h"
#include "standings/GroupStateOf.h"
#include "standings/PlaceRange.h"
#include "views/ViewBuilder.h"
#include "views/ViewFrame.h"

namespace talvernix {
namespace {

constexpr int kFirstMatchdayCol = 3;
constexpr std::uint64_t kTitleRaceMark = 26;

// The tables after each matchday 1..last: as of m for the earlier ones, the tables on show last
// (as the race charts end where view 10 stands).
template <typename EachMatchday>
void forEachMatchday(const Season& season, int last, EachMatchday each) {
  const std::vector<GameRecord> games =
      last > 1 ? categoryGames(season) : std::vector<GameRecord>();
  QuietMessageSink quiet;  // unknown groups were reported when the games were entered
  for (int m = 1; m < last; ++m) {
    GroupLists asOf;
    enterGamesAsOf(games, m, leagueCategoryOf(season.category), asOf, quiet);
    each(m, asOf);
  }
  if (last > 0) each(last, season.groups);
}

std::uint64_t titleRaceKey(const Season& season, int last) {
  const std::vector<GameRecord> games =
      last > 1 ? categoryGames(season) : std::vector<GameRecord>();
  std::vector<ChanceGroup> onShow;
  std::uint64_t key = raceGamesKey(games, season.category, last);
  for (const std::uint64_t v : {chanceInputOf(season, onShow), kTitleRaceMark})
    key = (key ^ v) * 1099511628211u;
  return key == 0 ? 1 : key;
}

}  // namespace

std::optional<ChanceRequest> titleRaceRequest(const Season& season, const BuildCache& cache) {
  const int last = raceLastMatchday(season);
  ChanceRequest request;
  request.key = titleRaceKey(season, last);
  if (cache.titleRace.key == request.key) return std::nullopt;
  request.options.seasons = season.chanceSeasons;
  forEachMatchday(season, last, [&](int, const GroupLists& groups) {
    std::vector<ChanceGroup>& input = request.inputs.emplace_back();
    for (int g = 1; g <= groupCount(season.category); ++g)
      input.push_back(chanceGroupOf(*groupListOf(groups, season.category, g)));
  });
  return request;
}

bool takeTitleRaceAnswer(const Season& season, ChanceAnswer answer, BuildCache& cache) {
  const int last = raceLastMatchday(season);
  if (answer.key != titleRaceKey(season, last) ||
      answer.chances.size() != static_cast<size_t>(last))
    return false;
  TitleRaceChances race;
  race.key = answer.key;
  race.lastMatchday = last;
  bool whole = true;
  forEachMatchday(season, last, [&](int m, const GroupLists& groups) {
    const CategoryChances& chances = answer.chances[static_cast<size_t>(m - 1)];
    for (int g = 1; g <= groupCount(season.category); ++g) {
      const GroupList& list = *groupListOf(groups, season.category, g);
      if (chances.groups.size() < static_cast<size_t>(g)) {
        whole = false;
        return;
      }
      const GroupChances& group = chances.groups[static_cast<size_t>(g - 1)];
      if (!group.shown) continue;
      const std::vector<PlaceRange> ranges = computePlaceRanges(groupStateOf(list));
      for (size_t t = 0; t < list.size(); ++t) {
        const PlaceRange& range = ranges[t];
        const double share = group.placeShare(static_cast<int>(t), 1);
        auto& firsts = race.firsts[list[t]->clubName];
        firsts.resize(static_cast<size_t>(last));
        firsts[static_cast<size_t>(m - 1)] = {
            chancePercentText(share, range.bestPlace.value_or(1) == 1,
                              range.worstPlace.value_or(0) == 1),
            share};
      }
    }
  });
  if (!whole) return false;
  cache.titleRace = std::move(race);
  return true;
}

BuildResult buildTitleRaceView(ViewModeCode, const Season& season, GroupGrids& grids,
                               BuildCache& cache) {
  const int last = raceLastMatchday(season);
  const TitleRaceChances& race = cache.titleRace;
  if (race.key != titleRaceKey(season, last)) {
    for (RaceChart& chart : cache.raceCharts)
      chart = RaceChart{.lines = {}, .note = chancesComputingText()};
    return showChancesComputing(season, grids, 2);
  }
  const RaceChart kind{.places = false, .lastMatchday = last, .lines = {}, .percent = true};
  forEachRaceLine(season, grids, cache, kind,
                  [&](GridModel& grid, int row, const TeamRecord& team, RaceLine& line) {
                    const auto found = race.firsts.find(team.clubName);
                    std::string latest;
                    for (int m = 1; m <= last; ++m) {
                      // A club the tables of matchday m do not hold yet has no chance drawn.
                      const TitleRaceChances::First first =
                          found == race.firsts.end() ? TitleRaceChances::First{}
                                                     : found->second[static_cast<size_t>(m - 1)];
                      line.values.push_back(static_cast<int>(first.share * 100 + 0.5));
                      grid.setCell(kFirstMatchdayCol + m - 1, row, first.text);
                      latest = first.text;
                    }
                    grid.setCell(2, row, latest);
                  });
  return {};
}

}  // namespace talvernix
