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

constexpr std::string_view kNotPlayed = "VS";
constexpr int kDateField = 3;
constexpr int kScoreField = 6;
constexpr int kAttendanceField = 10;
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

// A played game as one still to be played, appended to store: its fields with the score "VS",
// the PK text left out (the record then gives the placeholder, as the parse does for a line
// without one) and the attendance empty. The line's view is set by the caller once store is
// complete; fieldStarts are offsets into the line, so they hold.
GameRecord rewriteAsUnplayed(const GameRecord& game, std::vector<char>& store, size_t& lineStart) {
  GameRecord out = game;
  out.fieldStarts = {};
  lineStart = store.size();
  size_t raw = 0;
  for (int k = 0; k < game.fieldCount; ++k) {
    // A played game has field 6, so field 7, where there is one, is its PK text.
    if (k == kPkField) continue;
    const std::string_view text = k == kScoreField        ? kNotPlayed
                                  : k == kAttendanceField ? std::string_view()
                                                          : game.field(k);
    if (raw > 0) store.push_back('\t');
    out.fieldStarts[raw++] = static_cast<std::uint32_t>(store.size() - lineStart);
    store.insert(store.end(), text.begin(), text.end());
  }
  out.fieldStarts[raw] = static_cast<std::uint32_t>(store.size() - lineStart + 1);
  // Past field 6 the parse would put the placeholder in again.
  out.pkInserted = raw > kPkField;
  out.fieldCount =
      static_cast<int>(out.pkInserted ? std::min<size_t>(raw + 1, kGameFieldCount) : raw);
  out.line = {};
  return out;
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

GamesAsOf::GamesAsOf(const std::vector<GameRecord>& games, int matchday) {
  const Counting counting = countAfterMatchday(games, matchday);
  games_ = games;
  std::vector<std::pair<size_t, size_t>> rewritten;  // game, line start in lines_
  for (size_t i = 0; i < games_.size(); ++i) {
    // A game not played reads as one still to be played already.
    if (counting.counted[i] || !counting.played[i]) continue;
    size_t lineStart = 0;
    games_[i] = rewriteAsUnplayed(games[i], lines_, lineStart);
    rewritten.emplace_back(i, lineStart);
  }
  for (size_t r = 0; r < rewritten.size(); ++r) {
    const size_t start = rewritten[r].second;
    const size_t end = r + 1 < rewritten.size() ? rewritten[r + 1].second : lines_.size();
    games_[rewritten[r].first].line = std::string_view(lines_.data() + start, end - start);
  }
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
