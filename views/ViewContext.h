// The state the view builders work on, and what a build leaves for the window to apply.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "matchdata/ClubDirectory.h"
#include "standings/TeamRecord.h"
#include "platform/GridModel.h"
#include "platform/TextMeasure.h"

namespace talvernix {

// Category: the item index of the category box.
enum Category : int { kCategoryNone = -1, kCategoryJ1 = 0, kCategoryJ2J3 = 1 };

// One played game of one club, flattened from its TeamRecord.
struct MatchEntry {
  std::string clubName;
  std::string gameDate;
  int matchday = 0;
  std::string opponent;
  int opponentDivision = 1;
  char homeAway = '0';
  int result = kNoResult;
  int goalsFor = 0;
  int goalsAgainst = 0;
  int attendance = 0;
};

struct RankingRow {  // view 11
  std::string clubName;
  int gamesPlayed = 0;
  int averageAttendance = 0;
  int points = 0;
  int goalsScored = 0;
  int goalsConceded = 0;
  int wins = 0;
  int pkWins = 0;
  int pkLosses = 0;
  int losses = 0;
};

struct AttendanceRow {  // view 92
  std::string clubName;
  std::vector<int> homeAttendance;  // in date order; grows as needed
  int averageAttendance = 0;
};

// Enabled state of the pop-up items that showView sets.
struct PopupEnabled {
  bool allRank = true;
  bool aiteTeam = true;
  bool getLostTeam = true;
  bool n21 = true;
  bool wlMark = true;
  bool n22 = true;
  bool n13 = true;
};

// What a build leaves for the window: applied to the labels, menus and panels afterwards.
struct ViewOutcome {
  std::string title;         // LblDispCont (CP932); empty = unchanged
  std::string overallTitle;  // Label8 (CP932); empty = unchanged
  bool legendSet = false;
  std::string legend;       // Lmess text when legendSet (CP932)
  bool statusBlue = false;  // setupGrids turned the status line blue
  PopupEnabled popup;
  bool n5Enabled = true;            // follows selectGroup's category
  bool overallShown = false;        // the cross-group grid replaces the group panels
  bool overallHeaderSized = false;  // sizeOverallHeader ran (markedOverallRow := -1)
  std::string testT;                // view mode shown in diagnostics; empty = unchanged
};

struct ViewContext {
  ViewContext(const GroupLists& groups, const ClubDirectory& clubs, const TextMeasure& measure);

  const GroupLists& groups;
  const ClubDirectory& clubs;
  const TextMeasure& measure;

  std::array<GridModel, 4> groupGrids{GridModel(1), GridModel(2), GridModel(3), GridModel(4)};
  GridModel overallGrid{5};

  int viewMode = 10;
  int category = kCategoryJ2J3;
  int debugLevel = 0;

  // Cursors shared by the builders.
  GridModel* currentGrid = nullptr;
  const GroupList* currentGroupList = nullptr;
  std::vector<std::unique_ptr<MatchEntry>> matchEntries;
  std::vector<std::unique_ptr<RankingRow>> rankingRows;
  std::vector<std::unique_ptr<AttendanceRow>> attendanceRows;

  ViewOutcome outcome;
  // Work storage of buildMatchEntries: entries kept for reuse, and divisions already looked up
  // (the directory never changes), so rebuilding a view allocates and searches little.
  std::vector<std::unique_ptr<MatchEntry>> spareEntries;
  std::unordered_map<std::string, int> divisionCache;
  std::string cellText;   // scratch for composing a cell text; any frame operation may reuse it
  int showViewDepth = 0;  // showView runs at most twice nested (the 60/61 fallback to view 10)
};

}  // namespace talvernix
