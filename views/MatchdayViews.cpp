// Views 20 to 23 (points and fixtures game by game), 30 (results with streak marks) and
// 40 (winning and losing runs by length).
#include <array>
#include <string>
#include <vector>

#include "views/ViewBuilder.h"
#include "views/ViewFrame.h"

namespace talvernix {
namespace {

// The digit followed by a full-width space (CP932 0x81 0x40): the renderer colours the run.
constexpr std::string_view kWinRunMark = "3\x81\x40";
constexpr std::string_view kLossRunMark = "0\x81\x40";

// "(%d-%d)%C.%s"
void formatScoreCell(std::string& out, int goalsFor, int goalsAgainst, char homeAway,
                     const std::string& opponent) {
  // assign drops the text of the previous cell, so one buffer serves all cells. A 2-1 home game
  // against X gives "(2-1)H.X".
  out.assign(1, '(');
  appendNumber(out, goalsFor);
  out.append(1, '-');
  appendNumber(out, goalsAgainst);
  out.append(1, ')').append(1, homeAway).append(1, '.').append(opponent);
}

// Run-length counters of view 40: index 0..3 for runs of 2, 3, 4, 5 or more.
void closeRun(int& length, std::array<int, 4>& counters) {
  // Runs of 2, 3 and 4 go to index 0, 1 and 2, and 5 or longer to index 3. Lengths 0 and 1 count
  // nothing, so calling this with no run open does no harm.
  if (length >= 5)
    ++counters[3];
  else if (length >= 2)
    ++counters[static_cast<size_t>(length - 2)];
  length = 0;
}

}  // namespace

// The fixtures view walks the matchday slots, so a column stands for a matchday even where no game
// was played. The other views walk the club's match entries and fill columns from 3 on without
// gaps.
BuildResult buildPointsView(ViewModeCode view, const Season& season, GroupGrids& grids,
                            BuildCache& cache) {
  std::string& text = cache.cellText;
  forEachClubRow(season, grids, cache, [&](GridModel& grid, int row, const TeamRecord& team) {
    if (view == kViewFixtures) {
      for (int m = 1; m <= kMatchdayCount; ++m) {
        const auto s = static_cast<size_t>(m);
        // A negative result means the game has not been played; it then shows as "_H.X", or blank
        // when there is no opponent either.
        if (team.result[s] >= 0) {
          formatScoreCell(text, team.goalsFor[s], team.goalsAgainst[s], team.homeAway[s],
                          team.opponent[s]);
        } else if (team.homeAway[s] == '0' && team.opponent[s].empty()) {
          text.clear();  // no game on this matchday at all
        } else {
          text.assign(1, '_').append(1, team.homeAway[s]).append(1, '.').append(team.opponent[s]);
        }
        grid.setCell(m + 2, row, std::string_view(text));
      }
    } else {
      // Refills the shared cache.matchEntries for this club, so the entries must be used before
      // the next row is built.
      buildMatchEntries(season.clubs, cache, team, false);
      int sum = 0;
      int col = 3;
      for (const auto& entry : cache.matchEntries) {
        // The result code doubles as the points of the game. Results 3, 0, 2 give running sums 3,
        // 3, 5, which only kViewPoints prints.
        sum += entry->result;
        switch (view) {
          case kViewPoints:  // " %2d (%d)"
            text.assign(1, ' ');
            appendNumber(text, sum, 2);
            text.append(" (");
            appendNumber(text, entry->result);
            text.append(1, ')');
            break;
          case kViewPointsOpponent:  // "(%d)%s"
            text.assign(1, '(');
            appendNumber(text, entry->result);
            text.append(1, ')').append(entry->opponent);
            break;
          default:
            formatScoreCell(text, entry->goalsFor, entry->goalsAgainst, entry->homeAway,
                            entry->opponent);
            break;
        }
        grid.setCell(col++, row, std::string_view(text));
      }
    }
    writeNumber(grid, 2, row, team.points[0]);
  });
  return {};
}

BuildResult buildResultsView(ViewModeCode, const Season& season, GroupGrids& grids,
                             BuildCache& cache) {
  // Kept outside the row callback to reuse its storage; assign resets it for each club.
  std::vector<bool> inRun;
  forEachClubRow(season, grids, cache, [&](GridModel& grid, int row, const TeamRecord& team) {
    writeNumber(grid, 2, row, team.points[0]);
    buildMatchEntries(season.clubs, cache, team, false);
    const auto& entries = cache.matchEntries;
    const size_t n = entries.size();
    inRun.assign(n, false);
    for (size_t j = 1; j < n; ++j) {
      const int a = entries[j - 1]->result;
      // Marks both neighbours, because the first game of a run is only known as such once the
      // second is seen. Results 3, 3, 0, 3, 0, 0 mark the first two and the last two; the single 0
      // and 3 between stay plain numbers. Equal results other than kWin or kLoss form no run.
      if (a == entries[j]->result && (a == kWin || a == kLoss)) inRun[j - 1] = inRun[j] = true;
    }
    for (size_t j = 0; j < n; ++j) {
      const int col = 3 + static_cast<int>(j);
      const int result = entries[j]->result;
      if (inRun[j])
        grid.setCell(col, row, result == kWin ? kWinRunMark : kLossRunMark);
      else
        writeNumber(grid, col, row, result);
    }
  });
  return {};
}

BuildResult buildStreakView(ViewModeCode, const Season& season, GroupGrids& grids,
                            BuildCache& cache) {
  forEachClubRow(season, grids, cache, [&](GridModel& grid, int row, const TeamRecord& team) {
    std::array<int, 4> winRuns{};
    std::array<int, 4> lossRuns{};
    int winLength = 0;
    int lossLength = 0;
    buildMatchEntries(season.clubs, cache, team, false);
    for (const auto& entry : cache.matchEntries) {
      const int x = entry->result;
      if (x == kWin) ++winLength;
      if (x == kLoss) ++lossLength;
      // Any result but a win ends a winning run, and any but a loss a losing run. Two wins, a
      // penalty win and three losses count one winning run of 2 and one losing run of 3.
      if (x != kWin) closeRun(winLength, winRuns);
      if (x != kLoss) closeRun(lossLength, lossRuns);
    }
    // A run still open at the last game has met no other result to close it, so it is counted
    // here.
    closeRun(winLength, winRuns);
    closeRun(lossLength, lossRuns);
    // Wins take columns 3 to 6 and losses 7 to 10. A count of zero is written as an empty cell,
    // which also replaces whatever the cell held before.
    for (size_t i = 0; i < 4; ++i) {
      const int winCol = 3 + static_cast<int>(i);
      const int lossCol = 7 + static_cast<int>(i);
      if (winRuns[i] != 0)
        writeNumber(grid, winCol, row, winRuns[i]);
      else
        grid.setCell(winCol, row, std::string_view());
      if (lossRuns[i] != 0)
        writeNumber(grid, lossCol, row, lossRuns[i]);
      else
        grid.setCell(lossCol, row, std::string_view());
    }
    writeNumber(grid, 2, row, team.points[0]);
  });
  return {};
}

}  // namespace talvernix
