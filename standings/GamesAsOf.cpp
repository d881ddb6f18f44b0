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
std::string_view monthDay(const GameRecord& game) {
  const std::string_view date = game.field(kDateField);
  return date.size() > 3 ? date.substr(3, 5) : std::string_view();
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

Counting countAfterMatchday(const std::vector<GameRecord>& games, int matchday) {
  const std::vector<int> lists = listsOf(games);
  std::vector<bool> played(games.size());
  std::array<std::optional<std::string_view>, kListCount> cutOff;
  for (size_t i = 0; i < games.size(); ++i) {
    played[i] = isPlayed(games[i]);
    if (!played[i] || games[i].matchday != matchday || lists[i] < 0) continue;
    auto& cut = cutOff[static_cast<size_t>(lists[i])];
    if (!cut || monthDay(games[i]) > *cut) cut = monthDay(games[i]);
  }
  // A group without a game of matchday N played goes by its category's weekend of matchday N.
  std::array<std::optional<std::string_view>, 2> categoryCutOff;
  for (size_t list = 0; list < kListCount; ++list) {
    auto& cut = categoryCutOff[isJ1List(static_cast<int>(list)) ? 0 : 1];
    if (cutOff[list] && (!cut || *cutOff[list] > *cut)) cut = cutOff[list];
  }
  for (size_t list = 0; list < kListCount; ++list)
    if (!cutOff[list]) cutOff[list] = categoryCutOff[isJ1List(static_cast<int>(list)) ? 0 : 1];

  std::vector<bool> counted(games.size());
  for (size_t i = 0; i < games.size(); ++i) {
    if (!played[i] || lists[i] < 0 || games[i].matchday < 1 || games[i].matchday > matchday)
      continue;
    const auto& cut = cutOff[static_cast<size_t>(lists[i])];
    counted[i] = !cut || monthDay(games[i]) <= *cut;
  }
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

std::string enterGamesAsOf(const std::vector<GameRecord>& games, int matchday, GroupLists& groups,
                           MessageSink& messages) {
  if (matchday == 0) return accumulateGames(games, groups, messages);
  return accumulateGames(GamesAsOf(games, matchday).games(), groups, messages);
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
