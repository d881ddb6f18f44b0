// The games that count after a chosen matchday, and the others rewritten as still to be played.
#include "standings/GamesAsOf.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "standings/Accumulation.h"
#include "standings/TeamRecord.h"

namespace talvernix {
namespace {

constexpr int kDateField = 3;
constexpr size_t kListCount = 6;

// "26/05/16(土)" -> "05/16": a season runs from February to December of one year, so these
// bytes order the dates.
std::string_view monthDay(std::string_view date) {
  return date.size() > 3 ? date.substr(3, 5) : std::string_view();
}
std::string_view monthDay(const GameRecord& game) {
  return monthDay(game.field(kDateField));
}

bool isJ1List(int list) {
  return list == GroupLists::indexOf(kJ1East) || list == GroupLists::indexOf(kJ1West);
}

// The group list of each game (-1 unknown), classifying each competition text once.
std::vector<int> listsOf(const std::vector<GameRecord>& games) {
  std::vector<std::pair<std::string_view, int>> known;
  std::vector<int> lists;
  lists.reserve(games.size());
  for (const GameRecord& game : games) {
    const std::string_view competition = game.field(1);
    int list = -2;
    for (const auto& [text, index] : known)
      if (text == competition) list = index;
    if (list == -2) {
      list = GroupLists::indexOf(classifyGroup(competition));
      known.emplace_back(competition, list);
    }
    lists.push_back(list);
  }
  return lists;
}

struct Counting {
  std::vector<bool> played;
  std::vector<bool> counted;
};

// A full date text ("26/03/15(日)") ordered by its "MM/DD".
struct RoundEnd {
  std::string_view date;
  std::string_view monthDay() const { return talvernix::monthDay(date); }
};
using RoundEnds = std::array<std::optional<RoundEnd>, kListCount>;

void keepLater(std::optional<RoundEnd>& kept, const std::optional<RoundEnd>& candidate) {
  if (candidate && (!kept || candidate->monthDay() > kept->monthDay())) kept = candidate;
}

size_t categoryOf(int list) {
  return isJ1List(list) ? 0 : 1;
}

// The end of round N in each group: the date by which the tables after matchday N had their
// games. A game played at least as late as the middle date of the next matchday was put off,
// so it does not end its own round; a group's round ends no earlier than its round before, so
// a game once counted stays counted.
RoundEnds roundEnds(const std::vector<GameRecord>& games, const std::vector<int>& lists,
                    const std::vector<bool>& played, int matchday) {
  const auto slot = [](int m) { return static_cast<size_t>(m); };
  // Played dates per category and matchday 1..18, one past it left empty.
  std::array<std::array<std::vector<std::string_view>, kSlotCount + 1>, 2> dates;
  for (size_t i = 0; i < games.size(); ++i) {
    const int m = games[i].matchday;
    if (!played[i] || lists[i] < 0 || m < 1 || m > kMatchdayCount) continue;
    dates[categoryOf(lists[i])][slot(m)].push_back(monthDay(games[i]));
  }
  // The middle date of a matchday, the lower of the middle two.
  std::array<std::array<std::optional<std::string_view>, kSlotCount + 1>, 2> middle;
  for (size_t c = 0; c < 2; ++c) {
    for (size_t m = 1; m <= kSlotCount; ++m) {
      auto& days = dates[c][m];
      if (days.empty()) continue;
      const auto mid = days.begin() + static_cast<std::ptrdiff_t>((days.size() - 1) / 2);
      std::nth_element(days.begin(), mid, days.end());
      middle[c][m] = *mid;
    }
  }
  // The latest date of a game that ended its round, per group and matchday.
  std::array<std::array<std::optional<RoundEnd>, kSlotCount>, kListCount> latest;
  for (size_t i = 0; i < games.size(); ++i) {
    const int m = games[i].matchday;
    if (!played[i] || lists[i] < 0 || m < 1 || m > std::min(matchday, kMatchdayCount)) continue;
    const auto& next = middle[categoryOf(lists[i])][slot(m + 1)];
    if (next && !(monthDay(games[i]) < *next)) continue;
    keepLater(latest[static_cast<size_t>(lists[i])][slot(m)], RoundEnd{games[i].field(kDateField)});
  }
  RoundEnds ends;
  for (int m = 1; m <= std::min(matchday, kMatchdayCount); ++m) {
    // A group without such a game goes by its category's weekend of matchday m.
    std::array<std::optional<RoundEnd>, 2> category;
    for (size_t list = 0; list < kListCount; ++list)
      keepLater(category[categoryOf(static_cast<int>(list))], latest[list][slot(m)]);
    for (size_t list = 0; list < kListCount; ++list) {
      const auto& own = latest[list][slot(m)];
      keepLater(ends[list], own ? own : category[categoryOf(static_cast<int>(list))]);
    }
  }
  return ends;
}

Counting countAfterMatchday(const std::vector<GameRecord>& games, int matchday,
                            RoundEnds* endsOut = nullptr) {
  const std::vector<int> lists = listsOf(games);
  std::vector<bool> played(games.size());
  for (size_t i = 0; i < games.size(); ++i) played[i] = isPlayed(games[i]);
  const RoundEnds ends = roundEnds(games, lists, played, matchday);

  std::vector<bool> counted(games.size());
  for (size_t i = 0; i < games.size(); ++i) {
    if (!played[i] || lists[i] < 0 || games[i].matchday < 1 || games[i].matchday > matchday)
      continue;
    const auto& end = ends[static_cast<size_t>(lists[i])];
    counted[i] = end && monthDay(games[i]) <= end->monthDay();
  }
  if (endsOut != nullptr) *endsOut = ends;
  return {std::move(played), std::move(counted)};
}

}  // namespace

std::vector<bool> countedAfterMatchday(const std::vector<GameRecord>& games, int matchday) {
  return countAfterMatchday(games, matchday).counted;
}

GamesAsOf::GamesAsOf(const std::vector<GameRecord>& games, int matchday) : games_(games) {
  const Counting counting = countAfterMatchday(games, matchday);
  for (size_t i = 0; i < games_.size(); ++i)
    games_[i].heldBack = counting.played[i] && !counting.counted[i];
}

std::string enterGamesAsOf(const std::vector<GameRecord>& games, int matchday,
                           LeagueCategory category, GroupLists& groups, MessageSink& messages) {
  if (matchday == 0) return accumulateGames(games, groups, messages);
  accumulateGames(GamesAsOf(games, matchday).games(), groups, messages);
  return asOfDateLabel(games, matchday, category);
}

std::string asOfDateLabel(const std::vector<GameRecord>& games, int matchday,
                          LeagueCategory category) {
  RoundEnds ends;
  countAfterMatchday(games, matchday, &ends);
  std::optional<RoundEnd> latest;
  for (size_t list = 0; list < kListCount; ++list)
    if ((categoryOf(static_cast<int>(list)) == 0) == (category == LeagueCategory::J1))
      keepLater(latest, ends[list]);
  return dateLabel(latest ? latest->date : std::string_view());
}

std::vector<int> playedMatchdays(const std::vector<GameRecord>& games, LeagueCategory category) {
  const std::vector<int> lists = listsOf(games);
  std::array<bool, kSlotCount> seen{};
  for (size_t i = 0; i < games.size(); ++i) {
    const int m = games[i].matchday;
    if (lists[i] < 0 || m < 1 || m > kMatchdayCount) continue;
    if (isJ1List(lists[i]) != (category == LeagueCategory::J1)) continue;
    if (!seen[static_cast<size_t>(m)] && isPlayed(games[i])) seen[static_cast<size_t>(m)] = true;
  }
  std::vector<int> matchdays;
  for (int m = 1; m <= kMatchdayCount; ++m)
    if (seen[static_cast<size_t>(m)]) matchdays.push_back(m);
  return matchdays;
}

}  // namespace talvernix
