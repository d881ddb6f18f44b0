// Cell drawing of the five grids: every colour, text placement and rule of every view.
#include "presentation/CellRenderer.h"

#include <initializer_list>
#include <string>

#include "platform/Text.h"
#include "views/ViewTable.h"

namespace talvernix {
namespace {

// Texts that carry a colour.
struct MarkTexts {
  // Compared with the whole text of column 1, so a cell with anything before or after the digit
  // does not count.
  std::string divisionTwo = "2";
  // Cell texts are CP932, so the literal is converted before it is compared. The full-width space
  // is part of the match: a bare "3" gets no run colour.
  std::string runWin = cp932("3　");
  std::string runLoss = cp932("0　");
};

// Built on the first call and then shared, so the CP932 conversions do not run again for each cell
// drawn.
const MarkTexts& markTexts() {
  static const MarkTexts texts;
  return texts;
}

// Colours hold blue in bits 16 to 23, green in 8 to 15 and red in 0 to 7, so this one is red 255,
// green 255, blue 150, a light yellow. viewKey uses the same constants, so a colour changed here
// changes in the key as well.
constexpr TColor kMarkedFill = 0x0096FFFF;
constexpr TColor kMarkedText = kClBlue;
constexpr TColor kDivisionTwoGroupFill = 0x00C8D2D2;
constexpr TColor kDivisionTwoOverallFill = 0x00C8DCDC;
constexpr TColor kRunWinFill = 0x00BEFFBE;
constexpr TColor kRunLossFill = 0x00DCDCFF;
constexpr TColor kNotPlayedText = 0x00FF6464;
constexpr TColor kAverageText = kClBlue;
constexpr TColor kRule = kClRed;
constexpr TColor kSecondRule = kClBlue;
// A chance of 100% is shaded this deep; smaller ones in proportion, towards white.
constexpr int kChanceRed = 0x5A;
constexpr int kChanceGreen = 0xB4;
constexpr int kChanceBlue = 0xFF;

// The percent a chance cell shows: "37", "<1", ">99", "100"; 0 for an empty cell.
double chancePercentOf(const std::string& text) {
  // The two bounded texts come before the digit loop, which would return 0 at their first
  // character. 0.5 is above zero, so a "<1" cell still goes through the shading.
  if (text == "<1") return 0.5;
  if (text == ">99") return 99.5;
  double value = 0;
  for (const char c : text) {
    // One character that is no digit makes the whole text count as no chance, so the cell keeps
    // the fill it had.
    if (c < '0' || c > '9') return 0;
    // "37" gives 3, then 3 * 10 + 7 = 37. An empty text never enters the loop and leaves 0.
    value = value * 10 + (c - '0');
  }
  return value;
}

TColor chanceFill(double percent) {
  const auto channel = [percent](int deep) {
    return static_cast<TColor>(255 - static_cast<int>((255 - deep) * percent / 100.0 + 0.5));
  };
  return channel(kChanceBlue) << 16 | channel(kChanceGreen) << 8 | channel(kChanceRed);
}

// The drawing steps of one cell; the cell text is read afresh by every step that draws.
class CellPainter {
 public:
  // Canvas and model are held by reference and the rectangle by value, so a painter is made for
  // one cell and must not outlive the call that made it.
  CellPainter(Canvas& canvas, const GridModel& model, int col, int row, const CellRect& rect)
      : canvas_(canvas), model_(model), col_(col), row_(row), rect_(rect) {}

  const std::string& text() const { return model_.cell(col_, row_); }
  // Looks at column 1 of the painter's row whichever column is being drawn, so the cell in column
  // 0 can be coloured by its neighbour.
  bool divisionTwo() const { return model_.cell(1, row_) == markTexts().divisionTwo; }

  // Uses the fill and text colours the canvas holds at that moment, so a step that wants other
  // colours must set them before it calls this.
  void plainRedraw(int offset) {
    canvas_.textRect(rect_, rect_.left + offset, rect_.top + 2, text());
  }

  // Centres by the model's column width, not by the rectangle's. A text as wide as the column or
  // wider is not drawn again, so what an earlier step drew stays. With a column of 80 and a text
  // of 30 the text starts 25 pixels in.
  void centredRedraw() {
    const std::string& t = text();
    const int width = canvas_.textWidth(t);
    const int colWidth = model_.colWidth(col_);
    if (width < colWidth)
      canvas_.textRect(rect_, rect_.left + (colWidth - width) / 2, rect_.top + 2, t);
  }

  // Leaves 2 pixels free at the right: with a right edge of 100 and a text 30 wide, drawing starts
  // at 68. A text wider than the cell starts left of the rectangle.
  void rightAlignedRedraw() {
    const std::string& t = text();
    canvas_.textRect(rect_, rect_.right - canvas_.textWidth(t) - 2, rect_.top + 2, t);
  }

  // The single-line text drawn earlier is still in the cell, so the rectangle is filled with the
  // current fill colour before the lines are written.
  void twoLineHeader() {
    canvas_.fillRect(rect_);
    canvas_.drawMultiLineText(rect_, text());
  }

  // Changes the line colour of the canvas and does not restore it; the fill and text colours that
  // later steps rely on are untouched.
  void rule(int x, TColor color) {
    canvas_.setLineColor(color);
    canvas_.moveTo(x, rect_.top);
    canvas_.lineTo(x, rect_.bottom + 1);
  }

  void redRightRule() { rule(rect_.right, kRule); }

  // A chance cell: shaded by its size, the figure centred.
  void chanceCell() {
    // The chance fill is set after the normal or marked colours and so replaces them, while their
    // text colour stays. An empty cell gives 0 and keeps its earlier fill.
    const double percent = chancePercentOf(text());
    if (percent > 0) {
      canvas_.setFillColor(chanceFill(percent));
      canvas_.fillRect(rect_);
    }
    centredRedraw();
  }

  // The body colours every cell from column 1 on starts with.
  void normalCell(const CellDrawState& state) {
    // The colours set here remain on the canvas, and the view's later redraws of this cell use
    // them unless a step in between sets others.
    canvas_.setFillColor(state.selected ? state.selectedFill : state.windowColor);
    canvas_.setTextColor(state.selected ? state.selectedText : kClBlack);
    plainRedraw(0);
  }

  // Ignores the selection: a marked cell that is also selected shows the marked colours. The text
  // moves 2 pixels in, where normalCell puts it at the edge.
  void markedCell() {
    canvas_.setFillColor(kMarkedFill);
    canvas_.setTextColor(kMarkedText);
    plainRedraw(2);
  }

  Canvas& canvas() { return canvas_; }
  int rectLeft() const { return rect_.left; }
  int rectRight() const { return rect_.right; }

 private:
  Canvas& canvas_;
  const GridModel& model_;
  int col_;
  int row_;
  CellRect rect_;
};

bool isAnyOf(int value, std::initializer_list<int> values) {
  for (int v : values)
    if (v == value) return true;
  return false;
}

// One entry per cell style of the view table.
void drawGroupViewSteps(CellPainter& p, CellStyle style, int col, int row) {
  // Runs after the base drawing, so each case adds only what its view needs. Column numbers are
  // those of the view's own table and must move with it. There is no default branch, so a compiler
  // that checks enum switches can point out a style added later.
  switch (style) {
    case CellStyle::Standings:
      // Leaving out column 0 keeps the club name where the earlier drawing put it; many of the
      // cases below do the same.
      if (col >= 1) p.centredRedraw();
      if (isAnyOf(col, {2, 3, 7})) p.redRightRule();
      break;
    case CellStyle::Places:
      // The header is centred from column 1 on. In the body, columns 2 to 6 are aligned right,
      // those from 7 on are centred, and column 1 keeps its plain placement.
      if (col >= 1 && (row == 0 || col >= 7)) p.centredRedraw();
      if (col >= 2 && col <= 6 && row >= 1) p.rightAlignedRedraw();
      if (isAnyOf(col, {2, 4, 6})) p.redRightRule();
      break;
    case CellStyle::PlaceChances:
      if (col >= 4 && row >= 1) {
        p.chanceCell();
      } else if (col >= 1) {
        p.centredRedraw();
      }
      if (col == 2 || col == 3) p.redRightRule();
      break;
    case CellStyle::GameChances:
      // Header cells of columns 5 to 8 fail the row test and fall to the centred branch. Column 0
      // is centred here too, and columns 3 and 4 keep the text as first drawn.
      if (col >= 5 && col <= 8 && row >= 1) {
        p.chanceCell();
      } else if (col != 3 && col != 4) {
        p.centredRedraw();
      }
      if (col == 2 || col == 4 || col == 8) p.redRightRule();
      break;
    case CellStyle::Points:
    case CellStyle::Fixtures:
      if (row == 0) p.twoLineHeader();
      if (col == 2) {
        p.centredRedraw();
        p.redRightRule();
      }
      // Tests the first character only, and the underscore is drawn with the rest of the text. The
      // blue replaces the text colour of a selected or marked cell, but the fill stays.
      if (style == CellStyle::Fixtures && p.text().starts_with('_')) {
        p.canvas().setTextColor(kNotPlayedText);
        p.plainRedraw(2);
      }
      break;
    case CellStyle::Race:
      if (col >= 1) p.centredRedraw();
      if (col == 2) p.redRightRule();
      break;
    case CellStyle::Results:
      if (col == 2 && row >= 1) p.centredRedraw();
      if (col == 2) p.redRightRule();
      if (col >= 2 && col <= 20 && row >= 1) {
        // Only the fill changes, so the text colour of the cell stays. The redraw comes after the
        // centring of column 2 and therefore decides where a run's figure stands in that column.
        if (p.text() == markTexts().runWin) {
          p.canvas().setFillColor(kRunWinFill);
          p.plainRedraw(2);
        }
        if (p.text() == markTexts().runLoss) {
          p.canvas().setFillColor(kRunLossFill);
          p.plainRedraw(2);
        }
      }
      break;
    case CellStyle::Streaks:
      if (col == 2 || col == 6) p.redRightRule();
      if (col >= 2) p.centredRedraw();
      break;
    case CellStyle::HomeAway:
      if (col == 2 || col == 5) p.redRightRule();
      if (isAnyOf(col, {2, 3, 5, 6, 8}) && row >= 1) p.centredRedraw();
      break;
    case CellStyle::Category:
      if (row == 0) p.twoLineHeader();
      if (col >= 1) p.centredRedraw();
      if (col == 3 || col == 8) {
        // The red rule stands one pixel left of the cell and the blue one on its right edge, so
        // columns 3 and 8 are each enclosed by two different separators.
        p.rule(p.rectLeft() - 1, kRule);
        p.rule(p.rectRight(), kSecondRule);
      }
      break;
    case CellStyle::CategoryMarks:
      if (row == 0) p.twoLineHeader();
      if (isAnyOf(col, {2, 3, 5})) p.centredRedraw();
      if (col == 2 || col == 4) p.redRightRule();
      break;
    case CellStyle::GoalCount:
      if (row == 0) p.twoLineHeader();
      if (col >= 1) p.centredRedraw();
      if (col == 2 || col == 8) p.redRightRule();
      break;
    case CellStyle::GoalDifference:
      if (col >= 1) p.centredRedraw();
      if (isAnyOf(col, {2, 6, 7, 11, 13})) p.redRightRule();
      break;
    case CellStyle::HeadToHead:
      if (col >= 2) p.centredRedraw();
      if (col == 2 || col == 3) p.redRightRule();
      break;
    case CellStyle::Attendance:
    case CellStyle::AttendanceOpponent:
      if (col >= 1 && row == 0) p.centredRedraw();
      // The two styles share header and rule but not the body: Attendance aligns every column from
      // 2 on to the right, AttendanceOpponent only column 2.
      if (style == CellStyle::Attendance && col >= 2 && row >= 1) p.rightAlignedRedraw();
      if (style == CellStyle::AttendanceOpponent && col == 2 && row >= 1) p.rightAlignedRedraw();
      if (col == 2) p.redRightRule();
      break;
    case CellStyle::OverallRanking:  // the cross-group views hide the group grids
    case CellStyle::AllClubsAttendance:
    case CellStyle::Club:
    case CellStyle::None:
      break;
  }
}

void drawOverallViewSteps(CellPainter& p, Canvas& canvas, CellStyle style, int col, int row) {
  switch (style) {
    case CellStyle::OverallRanking:
      if (col >= 1) p.centredRedraw();
      if (isAnyOf(col, {1, 3, 7})) p.redRightRule();
      break;
    case CellStyle::AllClubsAttendance:
      if (col >= 1 && row == 0) p.centredRedraw();
      if (col >= 2 && row >= 1) {
        // Must come before the redraw, which takes the canvas's text colour. It also replaces the
        // text colour of a selected or marked row in this column.
        if (col == 2) canvas.setTextColor(kAverageText);
        p.rightAlignedRedraw();
      }
      if (col == 1 || col == 2) p.redRightRule();
      break;
    case CellStyle::Club:
      // The played games' columns, then the chances of the games to play.
      if (col >= 5 && row >= 1) p.centredRedraw();
      if (col == 7) p.redRightRule();
      break;
    default:  // the group views leave the cross-group grid as it is
      break;
  }
}

// A code without a row in the view table becomes None, so its cells get the base colours and no
// steps of a view.
CellStyle cellStyleOf(int viewMode) {
  const ViewRow* row = findView(viewMode);
  return row == nullptr ? CellStyle::None : row->cellStyle;
}

// Drawn white on the grid's own colour: a mark without a colour of its own.
constexpr TColor kPlainFill = kClWhite;

// Shared by the styles whose cells show these marks, so the wording exists once. Key texts stay in
// UTF-8; only texts compared with cells go through cp932.
void addResultMarks(std::vector<KeyEntry>& key) {
  key.push_back({"〇", kPlainFill, kClBlack, "勝ち（勝点3）"});
  key.push_back({"△", kPlainFill, kClBlack, "PK勝ち（勝点2）"});
  key.push_back({"▲", kPlainFill, kClBlack, "PK負け（勝点1）"});
  key.push_back({"◆", kPlainFill, kClBlack, "負け（勝点0）"});
}

// The chance views' figures, in the words of their legends.
void addChanceFigures(std::vector<KeyEntry>& key, bool placesToo) {
  // The sample colours come from the same two functions that shade the cells, so the key cannot
  // drift from the grid.
  key.push_back({"<1", chanceFill(chancePercentOf("<1")), kClBlack, "0.5%未満（可能性あり）"});
  key.push_back({">99", chanceFill(chancePercentOf(">99")), kClBlack, "99.5%以上（確定ではない）"});
  if (placesToo) {
    key.push_back({"100", chanceFill(100), kClBlack, "確定"});
    key.push_back({"空欄", kPlainFill, kClBlack, "可能性なし"});
  }
  key.push_back({"青の濃さ", chanceFill(50), kClBlack, "確率の高さ"});
}

void addGameOrderColumns(std::vector<KeyEntry>& key) {
  key.push_back({"01～18", kPlainFill, kClBlack,
                 "列の番号: そのクラブが試合を行った順（第N節の番号ではありません）"});
}

}  // namespace

// Entries common to the views come first, then those of the style. Nothing ties this list to the
// drawing steps, so a mark or colour added there needs its entry here.
std::vector<KeyEntry> viewKey(int viewMode) {
  const ViewRow* row = findView(viewMode);
  if (row == nullptr) return {};
  const CellStyle style = row->cellStyle;
  // The group grids and the cross-group grid use different greys for division two, and the sample
  // has to show the one on screen.
  const bool overall = row->usesOverallGrid();
  std::vector<KeyEntry> key;
  key.push_back({"クラブ名", overall ? kDivisionTwoOverallFill : kDivisionTwoGroupFill, kClBlack,
                 "灰色のクラブ名: J2のクラブ"});
  key.push_back({"行", kMarkedFill, kMarkedText,
                 "マイクラブ: ダブルクリックで選んだクラブ（[マイクラブの解除]で消えます）"});
  // Style None runs no steps and so draws no rules, which is why its key leaves this entry out.
  if (style != CellStyle::None) key.push_back({"｜", kPlainFill, kRule, "赤い縦線: 列の区切り"});
  switch (style) {
    case CellStyle::Places:
      key.push_back({"◎", kPlainFill, kClBlack, "その順位で確定"});
      key.push_back({"●", kPlainFill, kClBlack, "その順位の可能性あり"});
      break;
    case CellStyle::PlaceChances:
      key.push_back({"予想勝点", kPlainFill, kClBlack, "試算した最終勝点の平均"});
      addChanceFigures(key, true);
      break;
    case CellStyle::GameChances:
      addResultMarks(key);
      key.push_back({"予想得点", kPlainFill, kClBlack, "両チームの得点の期待値（ホーム-アウェイ）"});
      addChanceFigures(key, false);
      break;
    case CellStyle::Points:
      addGameOrderColumns(key);
      break;
    case CellStyle::Fixtures:
      key.push_back({"_相手", kPlainFill, kNotPlayedText, "青い文字: まだ行われていない試合"});
      break;
    case CellStyle::Results:
      key.push_back({"3", kRunWinFill, kClBlack, "緑: 連勝の試合（獲得勝点3）"});
      key.push_back({"0", kRunLossFill, kClBlack, "ピンク: 連敗の試合（獲得勝点0）"});
      addGameOrderColumns(key);
      break;
    case CellStyle::HomeAway:
    case CellStyle::CategoryMarks:
    case CellStyle::Club:
      addResultMarks(key);
      break;
    case CellStyle::HeadToHead:
      addResultMarks(key);
      key.push_back({"〇〇", kPlainFill, kClBlack, "同じ相手に2勝"});
      key.push_back({"◆◆", kPlainFill, kClBlack, "同じ相手に2敗"});
      break;
    case CellStyle::Category:
      key.push_back({"｜", kPlainFill, kSecondRule, "青い縦線: 対J2と対J3の区切り"});
      break;
    case CellStyle::AllClubsAttendance:
      key.push_back({"平均", kPlainFill, kAverageText, "青い数字: ホーム試合の平均入場者数"});
      break;
    default:
      break;
  }
  return key;
}

// Keeps samples and meanings but not the colours. Line breaks stand between entries only, and a
// code without a row gives an empty text.
std::string viewKeyText(int viewMode) {
  std::string text;
  for (const KeyEntry& e : viewKey(viewMode)) {
    if (!text.empty()) text += '\n';
    text += e.sample + "　" + e.meaning;
  }
  return text;
}

namespace {
// Without the test for empty, a row that has no club would equal an unset myClub and be marked.
bool isMyClubRow(const GridModel& model, int row, const CellDrawState& state) {
  return !state.myClub.empty() && model.clubOfRow(row) == state.myClub;
}
}  // namespace

// Later steps paint over earlier ones, so the order is the priority: normal colours, then the
// marked row, then the division grey in column 0, then the view's steps. Column 0 skips normalCell
// and keeps the grid's own drawing unless it is marked or in division two.
void drawGroupCell(Canvas& canvas, const GridModel& model, int col, int row, const CellRect& rect,
                   const CellDrawState& state) {
  CellPainter p(canvas, model, col, row, rect);
  if (col >= 1) p.normalCell(state);
  // The row number alone is not enough, since the same state serves several group grids: row 3 is
  // marked only in the grid whose tag is markedGrid. The club's own rows are marked in whichever
  // grid they appear.
  if ((row == state.markedRow && model.tag() == state.markedGrid) || isMyClubRow(model, row, state))
    p.markedCell();
  // The text colour stays as it is: the grid's own, or the marked row's.
  if (col == 0 && p.divisionTwo()) {
    canvas.setFillColor(kDivisionTwoGroupFill);
    p.plainRedraw(2);
  }
  drawGroupViewSteps(p, cellStyleOf(state.viewMode), col, row);
}

// Here the marked row is painted after the division grey, the reverse of drawGroupCell, so the
// name cell of a marked division-two club turns yellow instead of staying grey.
void drawOverallCell(Canvas& canvas, const GridModel& model, int col, int row, const CellRect& rect,
                     const CellDrawState& state) {
  CellPainter p(canvas, model, col, row, rect);
  if (col >= 1) p.normalCell(state);
  if (col == 0 && p.divisionTwo()) {
    canvas.setFillColor(kDivisionTwoOverallFill);
    p.plainRedraw(2);
  }
  // Asking for a row above 0 rules out both the -1 for none and the header row.
  if ((state.markedOverallRow > 0 && row == state.markedOverallRow) ||
      isMyClubRow(model, row, state))
    p.markedCell();
  drawOverallViewSteps(p, canvas, cellStyleOf(state.viewMode), col, row);
}

}  // namespace talvernix
