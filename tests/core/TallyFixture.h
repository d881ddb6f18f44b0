// A small hand-made season for the tally, score and attendance view tests.
//
// EAST-A (SG001), in standings order:
//   row 1 いわき (J2)  md1 H FC大阪 2-0 W 10,000   md2 A 栃木C 1-1 PK4-5   md3 H 栃木C 0-1 L 10,001
//                      md4 A FC大阪 2-2 PK5-3      md5 H 浦和 7-0 W 10,001  md6 A 浦和 not played
//                      md7 H FC大阪 1-1 PK0-0 (no result, 5,000)
//   row 2 FC大阪 (J3)  md1 A いわき 0-2 L   md2 H 栃木C 3-0 W 9,000   md3 A 栃木C 1-0 W
//                      md4 H いわき 2-2 PK3-5 (attendance 0)   md7 A いわき 1-1 PK0-0 (no result)
//                      md8 A 浦和 0-1 L   md9 H 浦和 1-2 L 6,000   md10 H Nowhere 4-1 W 7,000
//   row 3 栃木C (J2)   md2 H いわき 1-1 PK5-4 8,000   md3 A いわき 1-0 W   md5 A 浦和 0-5 L
//   row 4 浦和 (not in the directory)  no game
// EAST-B (SG002):
//   row 1 湘南 (J2)    md1 H 新潟 1-0 W 12,345   md2 A 新潟 0-1 L   md3 H 新潟 2-0 W 23,456
// Each record stands on its own: the views read one club's record at a time.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <span>

#include "platform/Text.h"
#include "tests/core/ViewFixture.h"

namespace talvernix::test {

struct TallyFixture : ViewFixture {
  TallyFixture() {
    const std::string iwaki = cp932("いわき"), osaka = cp932("FC大阪"), tochigi = cp932("栃木C"),
                      urawa = cp932("浦和"), shonan = cp932("湘南"), niigata = cp932("新潟");
    addClub(groups, 0, iwaki,
            {{1, osaka, 'H', 2, 0, 0, 0, kWin, 10000},
             {2, tochigi, 'A', 1, 1, 4, 5, kPkLoss},
             {3, tochigi, 'H', 0, 1, 0, 0, kLoss, 10001},
             {4, osaka, 'A', 2, 2, 5, 3, kPkWin},
             {5, urawa, 'H', 7, 0, 0, 0, kWin, 10001},
             {6, urawa, 'A', -1, -1, -1, -1, kNoResult},
             {7, osaka, 'H', 1, 1, 0, 0, kNoResult, 5000}});
    addClub(groups, 0, osaka,
            {{1, iwaki, 'A', 0, 2, 0, 0, kLoss},
             {2, tochigi, 'H', 3, 0, 0, 0, kWin, 9000},
             {3, tochigi, 'A', 1, 0, 0, 0, kWin},
             {4, iwaki, 'H', 2, 2, 3, 5, kPkLoss, 0},
             {7, iwaki, 'A', 1, 1, 0, 0, kNoResult},
             {8, urawa, 'A', 0, 1, 0, 0, kLoss},
             {9, urawa, 'H', 1, 2, 0, 0, kLoss, 6000},
             {10, "Nowhere", 'H', 4, 1, 0, 0, kWin, 7000}});
    addClub(groups, 0, tochigi,
            {{2, iwaki, 'H', 1, 1, 5, 4, kPkWin, 8000},
             {3, iwaki, 'A', 1, 0, 0, 0, kWin},
             {5, urawa, 'A', 0, 5, 0, 0, kLoss}});
    addClub(groups, 0, urawa, {});
    addClub(groups, 1, shonan,
            {{1, niigata, 'H', 1, 0, 0, 0, kWin, 12345},
             {2, niigata, 'A', 0, 1, 0, 0, kLoss},
             {3, niigata, 'H', 2, 0, 0, 0, kWin, 23456}});
  }
};

// One expected cell: the view, the grid's tag (5 = the cross-group grid), column, row and the
// text in UTF-8.
struct CellCase {
  int view;
  int grid;
  int col;
  int row;
  const char* text;
};

// Builds each view on a fresh fixture with build(ctx, view) and checks the view's cases.
template <typename Build>
void expectCells(std::initializer_list<int> views, std::span<const CellCase> cells, Build build) {
  for (int view : views) {
    TallyFixture f;
    build(f, view);
    for (const CellCase& c : cells) {
      if (c.view != view) continue;
      SCOPED_TRACE(testing::Message() << "view " << c.view << " grid " << c.grid << " col " << c.col
                                      << " row " << c.row);
      EXPECT_EQ(utf8(f.grid(c.grid).cell(c.col, c.row)), c.text);
    }
  }
}

}  // namespace talvernix::test
