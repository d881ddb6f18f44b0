// Hand-made seasons for view tests, so a builder test needs no parser.
//
//   ViewFixture f;                                   // J2･J3, digitWidth 11 (font 22, 1/2 per
//   byte) TeamRecord& a = addClub(f.groups, 0, "Alpha", {
//       {1, "Beta", 'H', 2, 0, -1, -1, kWin, 5000},  // matchday, opponent, H/A, goals for/against,
//       {2, "Gamma", 'A', 1, 1, 4, 3, kPkWin},       //   PK for/against, result, attendance,
//       {3, "Delta", 'H', -1, -1, -1, -1, kNoResult, 0, "03/30"}});  // optional date text
//   f.ctx.viewMode = 20; showView(f.ctx, f.cache);
//   f.grid(1).cell(3, 1)                             // SG001, column 3, row 1
//
// addClub fills the per-matchday slots and computes the running totals and the average home
// attendance the simple way, with the final values in slot 0; the club goes at the end of the
// group list (groups index 0..3 EAST-A..WEST-B, 4 J1 EAST, 5 J1 WEST), so list order is the
// standings order the test wants. Change a record's slots afterwards to set odd values.
// The date text defaults to "03/" + two-digit matchday, which sorts in matchday order.
#pragma once

#include <cstdio>
#include <initializer_list>
#include <memory>
#include <string>

#include "matchdata/ClubDirectory.h"
#include "platform/TextMeasure.h"
#include "standings/TeamRecord.h"
#include "views/ViewContext.h"

namespace talvernix::test {

struct FixtureGame {
  FixtureGame(int matchday, std::string opponent, char homeAway, int goalsFor, int goalsAgainst,
              int pkFor = -1, int pkAgainst = -1, int result = kNoResult, int attendance = 0,
              std::string date = {})
      : matchday(matchday),
        opponent(std::move(opponent)),
        homeAway(homeAway),
        goalsFor(goalsFor),
        goalsAgainst(goalsAgainst),
        pkFor(pkFor),
        pkAgainst(pkAgainst),
        result(result),
        attendance(attendance),
        date(std::move(date)) {}

  int matchday;
  std::string opponent;
  char homeAway;  // 'H', 'A'
  int goalsFor;
  int goalsAgainst;
  int pkFor;
  int pkAgainst;
  int result;
  int attendance;
  std::string date;  // empty: "03/" + matchday
};

// Running totals and the average home attendance over the games with a result.
inline void computeFixtureTotals(TeamRecord& t) {
  int points = 0, goalsFor = 0, goalsAgainst = 0, sum = 0, count = 0;
  for (size_t m = 1; m <= static_cast<size_t>(kMatchdayCount); ++m) {
    if (t.result[m] >= 0) {
      points += t.result[m];
      goalsFor += t.goalsFor[m];
      goalsAgainst += t.goalsAgainst[m];
      if (t.attendance[m] > 0) {
        sum += t.attendance[m];
        ++count;
      }
    }
    t.points[m] = points;
    t.goalsForTotal[m] = goalsFor;
    t.goalsAgainstTotal[m] = goalsAgainst;
    t.goalDifference[m] = goalsFor - goalsAgainst;
  }
  t.points[0] = points;
  t.goalsForTotal[0] = goalsFor;
  t.goalsAgainstTotal[0] = goalsAgainst;
  t.goalDifference[0] = goalsFor - goalsAgainst;
  t.attendance[0] = count > 0 ? sum / count : 0;
}

inline TeamRecord& addClub(GroupLists& groups, int groupIndex, std::string name,
                           std::initializer_list<FixtureGame> games) {
  auto team = std::make_unique<TeamRecord>(std::move(name));
  for (const FixtureGame& g : games) {
    const auto m = static_cast<size_t>(g.matchday);
    char date[16];
    std::snprintf(date, sizeof date, "03/%02d", g.matchday);
    team->gameDate[m] = g.date.empty() ? std::string(date) : g.date;
    team->opponent[m] = g.opponent;
    team->homeAway[m] = g.homeAway;
    team->goalsFor[m] = g.goalsFor;
    team->goalsAgainst[m] = g.goalsAgainst;
    team->pkFor[m] = g.pkFor;
    team->pkAgainst[m] = g.pkAgainst;
    team->result[m] = g.result;
    team->attendance[m] = g.attendance;
  }
  computeFixtureTotals(*team);
  groups[groupIndex].push_back(std::move(team));
  return *groups[groupIndex].back();
}

// Games with the given results on matchdays 1, 2, ... (3-0 win, 1-1 PK 5-4 / 4-5, 0-1 loss).
inline TeamRecord& addClubWithResults(GroupLists& groups, int groupIndex, std::string name,
                                      std::initializer_list<int> results) {
  TeamRecord& t = addClub(groups, groupIndex, std::move(name), {});
  int m = 1;
  for (int r : results) {
    const auto s = static_cast<size_t>(m);
    t.gameDate[s] = "03/" + std::string(m < 10 ? "0" : "") + std::to_string(m);
    t.opponent[s] = "Opp" + std::to_string(m);
    t.homeAway[s] = m % 2 == 1 ? 'H' : 'A';
    t.goalsFor[s] = r == kWin ? 3 : r == kLoss ? 0 : 1;
    t.goalsAgainst[s] = r == kWin ? 0 : 1;
    t.pkFor[s] = r == kPkWin ? 5 : r == kPkLoss ? 4 : -1;
    t.pkAgainst[s] = r == kPkWin ? 4 : r == kPkLoss ? 5 : -1;
    t.result[s] = r;
    ++m;
  }
  computeFixtureTotals(t);
  return t;
}

// A context over its own season; the grid font gives digitWidth 11 with FixedTextMeasure.
struct ViewFixture {
  ViewFixture() {
    for (GridModel& g : ctx.groupGrids) g.setFontSize(22);
  }
  GridModel& grid(int tag) {
    return tag == 5 ? ctx.overallGrid : ctx.groupGrids[static_cast<size_t>(tag - 1)];
  }

  GroupLists groups;
  ClubDirectory clubs;
  FixedTextMeasure measure;
  ViewContext ctx{groups, clubs, measure};
  BuildCache cache;
  Season season() const { return ctx.season(); }
};

}  // namespace talvernix::test
