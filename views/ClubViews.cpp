// View 15: one club's season on a page of its own (my club): where it stands, the places still
// open and their chances, its form, and every game in date order, played or to play.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Text.h"
#include "standings/Chances.h"
#include "standings/GroupStateOf.h"
#include "standings/PlaceRange.h"
#include "views/Formats.h"
#include "views/ViewBuilder.h"
#include "views/ViewFrame.h"

namespace talvernix {
namespace {

constexpr int kClubCols = 12;
constexpr int kFormGames = 5;
// Rows of the page above its games.
constexpr int kStandingRow = 1;
constexpr int kRangeRow = 2;
constexpr int kFormRow = 3;
constexpr int kPlaceRow = 4;
constexpr int kShareRow = 5;
constexpr int kGamesHeaderRow = 7;
// Columns of a game.
constexpr int kScoreCol = 4;
constexpr int kMarkCol = 5;
constexpr int kPointsCol = 6;
constexpr int kPlaceCol = 7;
constexpr int kFirstOutcomeCol = 8;
// Far enough past anything an earlier build of the grid wrote.
constexpr int kClearTo = 255;

// The page's own texts (CP932).
struct ClubTexts {
  std::string noClub = cp932("マイクラブがありません。表のクラブの行をダブルクリックしてください");
  std::string notHere = cp932("マイクラブはこのカテゴリーのグループにありません：");
  std::string place = cp932("順位");
  std::string points = cp932("勝点");
  std::string played = cp932("試合");
  std::string left = cp932("残り");
  std::string best = cp932("最高");
  std::string worst = cp932("最低");
  std::string expected = cp932("予想勝点");
  std::string computing = cp932("計算中…");
  std::string form = cp932("直近5試合");
  std::string finalPlace = cp932("最終順位");
  std::string share = cp932("確率");
  std::string placeUnit = cp932("位");
  std::array<std::string, kClubCols> gameHeaders{
      cp932("節"),   cp932("日付"), cp932("H/A"), cp932("相手"), cp932("スコア"), cp932("結果"),
      cp932("勝点"), cp932("順位"), cp932("〇%"), cp932("△%"),   cp932("▲%"),     cp932("◆%")};
};

const ClubTexts& clubTexts() {
  static const ClubTexts t;
  return t;
}

// One game of the club: played (with its slot in the record) or still to play.
struct ClubGame {
  std::string_view date;  // "MM/DD"; empty: the data holds no fixture
  int matchday = 0;       // 0: the data holds no fixture
  int slot = 0;           // the record's slot of a played game; 0 for one to play
  const ChanceGame* left = nullptr;
  const GameChances* chances = nullptr;  // nullptr: the group has no chances
};

// Date order; a game without a date after every dated one, by matchday.
bool comesBefore(const ClubGame& a, const ClubGame& b) {
  if (a.date.empty() != b.date.empty()) return b.date.empty();
  if (a.date != b.date) return a.date < b.date;
  if (a.matchday != b.matchday) return a.matchday < b.matchday;
  return a.slot > b.slot;  // a played game before one still to play
}

std::string withUnit(int value, const std::string& unit) {
  return std::to_string(value) + unit;
}

// "2-1", "1-1(PK4-3)": from the club's side.
std::string scoreText(const TeamRecord& team, size_t m) {
  std::string text = std::to_string(team.goalsFor[m]) + "-" + std::to_string(team.goalsAgainst[m]);
  if (team.result[m] == kPkWin || team.result[m] == kPkLoss)
    text += "(PK" + std::to_string(team.pkFor[m]) + "-" + std::to_string(team.pkAgainst[m]) + ")";
  return text;
}

// The standing after the club's game of matchday d: in the first tables from d on that count it.
const RaceStanding* standingAfter(const std::vector<RaceStanding>& race, int d) {
  for (size_t m = static_cast<size_t>(d); m >= 1 && m <= race.size(); ++m)
    if ((race[m - 1].counted & (1u << d)) != 0) return &race[m - 1];
  return nullptr;
}

void writeMessage(GridModel& grid, std::string text) {
  grid.setCell(0, 1, std::move(text));
  grid.setRowCount(2);
  grid.setColCount(kClubCols);
}

}  // namespace

BuildResult buildClubView(ViewModeCode, const Season& season, GridModel& grid, BuildCache& cache) {
  const ClubTexts& t = clubTexts();
  grid.clearCells(0, kClearTo, 0, kClearTo);
  for (RaceChart& chart : cache.raceCharts) chart = RaceChart{};
  if (groupCount(season.category) == 0) {
    grid.setRowCount(1);
    return {.legendShown = false, .overallShown = true};
  }
  // The club and its group.
  int group = 0;
  int index = -1;
  for (int g = 1; g <= groupCount(season.category) && index < 0; ++g) {
    const GroupList& list = *groupListOf(season.groups, season.category, g);
    for (size_t i = 0; i < list.size(); ++i)
      if (!season.myClub.empty() && list[i]->clubName == season.myClub) {
        group = g;
        index = static_cast<int>(i);
      }
  }
  if (season.myClub.empty()) {
    writeMessage(grid, t.noClub);
    return {.overallShown = true};
  }
  if (index < 0) {
    writeMessage(grid, t.notHere + std::string(season.myClub));
    return {.overallShown = true};
  }
  const GroupList& list = *groupListOf(season.groups, season.category, group);
  const TeamRecord& team = *list[static_cast<size_t>(index)];
  // Until the chances are answered the page shows the rest and says where they will be.
  const ChanceTables* tables = keptChances(season, cache);
  const ChanceGroup chanceGroup =
      tables != nullptr ? tables->groups[static_cast<size_t>(group - 1)] : chanceGroupOf(list);
  const GroupChances* chances =
      tables != nullptr ? &tables->chances.groups[static_cast<size_t>(group - 1)] : nullptr;
  const bool chancesShown = chances != nullptr && chances->shown;
  const PlaceRange range = computePlaceRanges(groupStateOf(list))[static_cast<size_t>(index)];
  int last = 0;
  const auto race = raceStandings(season, cache, last);
  const auto ownRace = race.find(team.clubName);
  // Its race: the group's places after each matchday, which the faces draw with the club's line
  // over the others.
  RaceChart& chart = cache.raceCharts[0];
  chart.lastMatchday = last;
  for (size_t i = 0; i < list.size(); ++i)
    chart.lines.push_back(
        raceLineOf(season, cache, race, *list[i], static_cast<int>(i) + 1, last, true));

  // Every game, played or to play, in date order.
  std::vector<ClubGame> games;
  for (int m = 1; m <= kMatchdayCount; ++m)
    if (team.result[static_cast<size_t>(m)] >= 0)
      games.push_back({team.gameDate[static_cast<size_t>(m)], m, m, nullptr, nullptr});
  for (size_t i = 0; i < chanceGroup.left.size(); ++i) {
    const ChanceGame& game = chanceGroup.left[i];
    if (game.home != index && game.away != index) continue;
    games.push_back(
        {game.date, game.matchday, 0, &game, chancesShown ? &chances->games[i] : nullptr});
  }
  std::stable_sort(games.begin(), games.end(), comesBefore);

  // Where it stands.
  grid.setCell(0, 0, team.clubName);
  grid.setCell(1, 0, groupName(season.category, group));
  int playedCount = 0;
  for (int m = 1; m <= kMatchdayCount; ++m) playedCount += team.result[static_cast<size_t>(m)] >= 0;
  const std::array<std::string, 8> standing{
      t.place,  withUnit(index + 1, t.placeUnit), t.points, std::to_string(team.points[0]),
      t.played, std::to_string(playedCount),      t.left,   std::to_string(range.gamesLeft)};
  for (size_t c = 0; c < standing.size(); ++c)
    grid.setCell(static_cast<int>(c), kStandingRow, standing[c]);
  if (range.bestPlace && range.worstPlace) {
    grid.setCell(0, kRangeRow, t.best);
    grid.setCell(1, kRangeRow, withUnit(*range.bestPlace, t.placeUnit));
    grid.setCell(2, kRangeRow, t.worst);
    grid.setCell(3, kRangeRow, withUnit(*range.worstPlace, t.placeUnit));
  }
  if (chancesShown || tables == nullptr) grid.setCell(4, kRangeRow, t.expected);
  if (tables == nullptr) grid.setCell(5, kRangeRow, t.computing);
  if (chancesShown)
    grid.setCell(5, kRangeRow, tenthsText(chances->expectedPoints[static_cast<size_t>(index)]));
  // The form: the last five played games, the latest last.
  std::string form;
  int formGames = 0;
  for (auto g = games.rbegin(); g != games.rend() && formGames < kFormGames; ++g)
    if (g->slot > 0) {
      form.insert(0, resultMark(team.result[static_cast<size_t>(g->slot)]));
      ++formGames;
    }
  grid.setCell(0, kFormRow, t.form);
  grid.setCell(1, kFormRow, form);
  // The chance of each final place.
  const int clubs = static_cast<int>(list.size());
  if (chancesShown) {
    const int best = range.bestPlace.value_or(1);
    const int worst = range.worstPlace.value_or(clubs);
    grid.setCell(0, kPlaceRow, t.finalPlace);
    grid.setCell(0, kShareRow, t.share);
    for (int p = 1; p <= clubs; ++p) {
      grid.setCell(p, kPlaceRow, withUnit(p, t.placeUnit));
      const std::string percent =
          chancePercentText(chances->placeShare(index, p), p >= best && p <= worst, best == worst);
      grid.setCell(p, kShareRow, percent.empty() ? percent : percent + "%");
    }
  }

  // Its games.
  for (int c = 0; c < kClubCols; ++c)
    grid.setCell(c, kGamesHeaderRow, std::string_view(t.gameHeaders[static_cast<size_t>(c)]));
  int row = kGamesHeaderRow;
  for (const ClubGame& game : games) {
    ++row;
    if (game.matchday > 0) writeNumber(grid, 0, row, game.matchday);
    grid.setCell(1, row, game.date);
    if (game.slot > 0) {
      const auto m = static_cast<size_t>(game.slot);
      grid.setCell(2, row, std::string(1, team.homeAway[m]));
      grid.setCell(3, row, team.opponent[m]);
      grid.setCell(kScoreCol, row, scoreText(team, m));
      grid.setCell(kMarkCol, row, resultMark(team.result[m]));
      if (ownRace != race.end())
        if (const RaceStanding* after = standingAfter(ownRace->second, game.slot)) {
          writeNumber(grid, kPointsCol, row, after->points);
          writeNumber(grid, kPlaceCol, row, after->place);
        }
      continue;
    }
    const bool home = game.left->home == index;
    grid.setCell(2, row, home ? "H" : "A");
    grid.setCell(3, row,
                 list[static_cast<size_t>(home ? game.left->away : game.left->home)]->clubName);
    if (game.chances == nullptr) continue;
    const OutcomeChances& o = game.chances->outcome;
    const std::array<double, 4> own = home ? std::array{o.win, o.pkWin, o.pkLoss, o.loss}
                                           : std::array{o.loss, o.pkLoss, o.pkWin, o.win};
    for (size_t k = 0; k < own.size(); ++k)
      grid.setCell(kFirstOutcomeCol + static_cast<int>(k), row,
                   chancePercentText(own[k], true, false));
  }
  grid.setRowCount(row + 1);
  grid.setColCount(std::max(kClubCols, clubs + 1));
  for (int c = 0; c < grid.colCount(); ++c) fitColumnWidth(grid, season.measure, c);
  return {.overallShown = true, .chancesPending = tables == nullptr};
}

}  // namespace talvernix
