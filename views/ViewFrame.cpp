// The grid operations every view builder shares: group selection, row labels, the per-club
// game list, clearing and column fitting.
#include "views/ViewFrame.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

#include "standings/ListSort.h"

namespace talvernix {

// Shared grid and list helpers that the view builders run on. A group number k and a category are
// turned into a group list and its grid, rows are labelled, and one club's season arrays are
// flattened into sorted match entries. Lookups, entries and label text live in the caller's
// BuildCache, so repeated builds reuse them. Grid column 0 holds the label, column 1 the division
// and row 0 the header, so the helpers that clear or fill views start at row 1 and column 2.
int cachedDivisionOf(const ClubDirectory& clubs, BuildCache& cache, const std::string& name) {
  auto it = cache.divisionCache.find(name);
  if (it == cache.divisionCache.end())
    it = cache.divisionCache.emplace(name, clubs.divisionOf(name)).first;
  return it->second;
}

namespace {

// compareMatchEntries for entries of one club.
int compareOneClubsEntries(const MatchEntry& a, const MatchEntry& b) {
  // Dates compare as text; the matchday breaks ties, so 3 against 5 gives 0 - 1 = -1 and matchday
  // 3 comes first.
  if (int c = a.gameDate.compare(b.gameDate); c != 0) return c;
  return (a.matchday > b.matchday) - (a.matchday < b.matchday);
}

}  // namespace

int groupCount(int category) {
  switch (category) {
    case kCategoryJ1:
      return 2;
    case kCategoryJ2J3:
      return 4;
    default:
      // No category means no groups, so loops over the groups do nothing and the range checks
      // below reject every k.
      return 0;
  }
}

int groupCount(const ViewContext& ctx) {
  return groupCount(ctx.category);
}

const GroupList* groupListOf(const GroupLists& groups, int category, int k) {
  if (k < 1 || k > groupCount(category)) return nullptr;
  // J1 finds its two lists through indexOf, while groups 1 to 4 of the other category sit at
  // indexes 0 to 3.
  if (category == kCategoryJ1) return &groups[GroupLists::indexOf(k == 1 ? kJ1East : kJ1West)];
  return &groups[k - 1];
}

GridModel* groupGridOf(GroupGrids& grids, int category, int k) {
  // Casting const away is valid because the grids arrived here as a non-const reference; the range
  // check stays in one place.
  return const_cast<GridModel*>(groupGridOf(std::as_const(grids), category, k));
}

const GridModel* groupGridOf(const GroupGrids& grids, int category, int k) {
  if (k < 1 || k > groupCount(category)) return nullptr;
  return &grids[static_cast<size_t>(k - 1)];
}

std::string groupName(int category, int k) {
  static constexpr std::array<const char*, 4> kJ2J3{"EAST-A", "EAST-B", "WEST-A", "WEST-B"};
  static constexpr std::array<const char*, 2> kJ1{"J1 EAST", "J1 WEST"};
  if (k < 1 || k > groupCount(category)) return {};
  const auto i = static_cast<size_t>(k - 1);
  return category == kCategoryJ1 ? kJ1[i] : kJ2J3[i];
}

// Position t is 0-based and row 0 is the header, so t = 0 writes "01 " and the club name into row
// 1. The text is composed in cache.cellText, which overwrites whatever a caller left there.
void writeClubLabel(GridModel& grid, const ClubDirectory& clubs, BuildCache& cache, int t,
                    const TeamRecord& team) {
  std::string& label = cache.cellText;
  label.clear();
  appendNumber(label, t + 1, 2, '0');
  label.append(1, ' ').append(team.clubName);
  grid.setCell(0, t + 1, std::string_view(label));
  grid.setClubOfRow(t + 1, team.clubName);
  writeNumber(grid, 1, t + 1, cachedDivisionOf(clubs, cache, team.clubName));
}

void buildMatchEntries(const ClubDirectory& clubs, BuildCache& cache, const TeamRecord& team,
                       bool append) {
  if (!append) {
    // Old entries move to the spare list instead of being freed, so the next club reuses the
    // objects and their string storage.
    for (auto& entry : cache.matchEntries) cache.spareEntries.push_back(std::move(entry));
    cache.matchEntries.clear();
  }
  // The matchday is itself the index into the team's arrays; slot 0 is not read.
  for (int m = 1; m <= kMatchdayCount; ++m) {
    const auto s = static_cast<size_t>(m);
    if (team.result[s] == kNoResult) continue;
    std::unique_ptr<MatchEntry> entry;
    if (cache.spareEntries.empty()) {
      entry = std::make_unique<MatchEntry>();
    } else {
      entry = std::move(cache.spareEntries.back());
      cache.spareEntries.pop_back();
    }
    // A recycled entry still holds another game's values, so every field has to be assigned here,
    // including any added later.
    entry->clubName = team.clubName;
    entry->gameDate = team.gameDate[s];
    entry->matchday = m;
    entry->opponent = team.opponent[s];
    entry->opponentDivision = cachedDivisionOf(clubs, cache, team.opponent[s]);
    entry->homeAway = team.homeAway[s];
    entry->result = team.result[s];
    entry->goalsFor = team.goalsFor[s];
    entry->goalsAgainst = team.goalsAgainst[s];
    entry->attendance = team.attendance[s];
    cache.matchEntries.push_back(std::move(entry));
  }
  // Without earlier entries every entry is this club's: the name would compare equal each time.
  if (append)
    listSort(cache.matchEntries, compareMatchEntries);
  else
    listSort(cache.matchEntries, compareOneClubsEntries);
}

int compareMatchEntries(const MatchEntry& a, const MatchEntry& b) {
  // std::string::compare orders bytes as unsigned, like strcmp.
  if (int c = a.clubName.compare(b.clubName); c != 0) return c;
  if (int c = a.gameDate.compare(b.gameDate); c != 0) return c;
  return (a.matchday > b.matchday) - (a.matchday < b.matchday);
}

// Negative means a ranks ahead: 30 points against 27 gives 0 - 1 = -1. Each later criterion counts
// only when all earlier ones tie, and 0 is returned when all four do.
int compareOverall(const RankingRow& a, const RankingRow& b) {
  auto descending = [](int x, int y) { return (x < y) - (x > y); };
  if (int c = descending(a.points, b.points); c != 0) return c;
  if (int c = descending(a.goalsScored - a.goalsConceded, b.goalsScored - b.goalsConceded); c != 0)
    return c;
  if (int c = descending(a.goalsScored, b.goalsScored); c != 0) return c;
  return descending(a.averageAttendance, b.averageAttendance);
}

void appendNumber(std::string& out, int value, int width, char fill) {
  // Sixteen characters hold any 32-bit int, whose longest text has eleven, so the conversion
  // cannot run out of room.
  char text[16];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  const int length = static_cast<int>(end - text);
  if (length < width) {
    if (fill == '0' && value < 0) {  // "%02d" puts the zeros after the sign
      // With value -5 and width 4 the text has length 2, so this writes the sign, two zeros and
      // then the digit: "-005".
      out.append(1, '-').append(static_cast<size_t>(width - length), '0');
      out.append(text + 1, end);
      return;
    }
    out.append(static_cast<size_t>(width - length), fill);
  }
  // A number at least as long as width is appended whole, never cut; the default width of 0
  // therefore means no padding.
  out.append(text, end);
}

void writeNumber(GridModel& grid, int col, int row, int value) {
  char text[16];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  grid.setCell(col, row, std::string_view(text, static_cast<size_t>(end - text)));
}

void clearGridCells(GridModel& grid) {
  // The bounds are inclusive: a grid of 30 columns is cleared up to column 29, a smaller one still
  // up to 24. Labels, divisions and the header row survive.
  grid.clearCells(2, std::max(24, grid.colCount() - 1), 1, std::max(24, grid.rowCount() - 1));
}

void showEveryClub(GridModel& grid, const GroupList& list) {
  // One row more than the clubs, for the header: 12 clubs need 13 rows. The grid is only ever
  // grown here, and forEachClubRow does this before clearing so that new rows are cleared too.
  const int rows = static_cast<int>(list.size()) + 1;
  if (rows > grid.rowCount()) grid.setRowCount(rows);
}

void fitColumnWidth(GridModel& grid, const TextMeasure& measure, int col) {
  int widest = 0;
  // Starts at row 0 so the header text fits as well; the column's cells must be written before
  // this is called.
  for (int row = 0; row < grid.rowCount(); ++row) {
    const int w = measure.textWidth(grid.cell(col, row), grid.fontSize());
    if (w > widest) widest = w;
  }
  // With the margin added below, even an empty column ends up 18 wide.
  if (widest < 8) widest = 8;
  grid.setColWidth(col, widest + 10);
}

int digitWidth(const TextMeasure& measure, const GridModel& firstGroupGrid) {
  return measure.textWidth("0", firstGroupGrid.fontSize());
}

int digitWidth(const ViewContext& ctx) {
  return digitWidth(ctx.measure, ctx.groupGrids[0]);
}

}  // namespace talvernix
