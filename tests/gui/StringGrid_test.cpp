// The string grid widget driven by mouse events offscreen: selection, double click, column
// sizing, scrolling, the owner-draw rectangles; and the QPainter canvas and font stand-ins.
#include "platform/qt/StringGrid.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHelpEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <array>
#include <initializer_list>
#include <vector>

#include "platform/Text.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/QPainterCanvas.h"

namespace talvernix {
namespace {

using Corners = std::array<int, 4>;
Corners corners(const GridRect& r) {
  return {r.left, r.top, r.right, r.bottom};
}

void mouse(QWidget* target, QEvent::Type type, QPoint pos, Qt::MouseButtons buttons) {
  const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, QPointF(pos), QPointF(target->mapToGlobal(pos)), button, buttons,
                    Qt::NoModifier);
  QApplication::sendEvent(target, &event);
}

// Column 0 fixed (60), column 1 hidden, columns 2.. 50 wide; rows 20 high.
class StringGridTest : public ::testing::Test {
 protected:
  StringGridTest() : model(1), grid(&model) {
    model.setColCount(6);
    model.setRowCount(8);
    model.setDefaultColWidth(50);
    model.setColWidth(0, 60);
    model.setColWidth(1, 0);
    model.setDefaultRowHeight(20);
    model.setFixedCols(1);
    for (int c = 0; c < 6; ++c)
      for (int r = 0; r < 8; ++r) model.setCell(c, r, std::to_string(c * 10 + r));
    grid.setFrameShape(QFrame::NoFrame);
    grid.resize(400, 300);
    grid.refresh();
    grid.show();
    QApplication::processEvents();
    QObject::connect(&grid, &StringGrid::cellClicked, [this] { ++clicks; });
    QObject::connect(&grid, &StringGrid::cellDoubleClicked, [this](int row) {
      ++doubleClicks;
      doubleClickedRow = row;
    });
  }

  QWidget* view() { return grid.viewport(); }
  QPoint centre(int col, int row) { return grid.cellRect(col, row).center(); }
  void click(QPoint pos) {
    mouse(view(), QEvent::MouseButtonPress, pos, Qt::LeftButton);
    mouse(view(), QEvent::MouseButtonRelease, pos, Qt::NoButton);
  }
  void drag(QPoint from, QPoint to) {
    mouse(view(), QEvent::MouseButtonPress, from, Qt::LeftButton);
    mouse(view(), QEvent::MouseMove, (from + to) / 2, Qt::LeftButton);
    mouse(view(), QEvent::MouseMove, to, Qt::LeftButton);
    mouse(view(), QEvent::MouseButtonRelease, to, Qt::NoButton);
  }

  GridModel model;
  StringGrid grid;
  int clicks = 0;
  int doubleClicks = 0;
  int doubleClickedRow = -2;
};

TEST_F(StringGridTest, ClickSelectsOneCellAndSetsTheCurrentRow) {
  click(centre(3, 4));
  EXPECT_EQ(corners(model.selection()), (Corners{3, 4, 3, 4}));
  EXPECT_EQ(model.currentRow(), 4);
  EXPECT_EQ(clicks, 1);

  click(centre(0, 2));  // a fixed cell moves no selection, but is a click
  EXPECT_EQ(corners(model.selection()), (Corners{3, 4, 3, 4}));
  EXPECT_EQ(clicks, 2);
}

// A header the column cuts shows its whole text under the pointer; one that fits shows none.
TEST_F(StringGridTest, ACutHeaderHasItsWholeTextAsTooltip) {
  const std::string whole = "得失点差と最大勝点の見出し";
  model.setCell(3, 0, cp932(whole));
  model.setCell(4, 0, cp932("1\n2"));  // two short lines fit
  grid.refresh();
  EXPECT_EQ(grid.cutHeaderText(3).toStdString(), whole);
  EXPECT_TRUE(grid.cutHeaderText(2).isEmpty());
  EXPECT_TRUE(grid.cutHeaderText(4).isEmpty());
  EXPECT_TRUE(grid.cutHeaderText(99).isEmpty());

  QHelpEvent help(QEvent::ToolTip, centre(3, 0), view()->mapToGlobal(centre(3, 0)));
  QApplication::sendEvent(view(), &help);
  EXPECT_EQ(QToolTip::text().toStdString(), whole);
}

TEST_F(StringGridTest, DragSelectsARangeInAnyDirection) {
  drag(centre(2, 1), centre(4, 3));
  EXPECT_EQ(corners(model.selection()), (Corners{2, 1, 4, 3}));
  EXPECT_EQ(clicks, 1);

  drag(centre(4, 5), centre(3, 2));
  EXPECT_EQ(corners(model.selection()), (Corners{3, 2, 4, 5}));
  EXPECT_EQ(model.currentRow(), 2);

  drag(centre(4, 5), centre(0, 0));  // over the fixed cells: up to the first scrolled ones
  EXPECT_EQ(corners(model.selection()), (Corners{2, 1, 4, 5}));
}

TEST_F(StringGridTest, DoubleClickSignalsOnceAndIsNoSecondClick) {
  const QPoint p = centre(3, 5);
  click(p);
  mouse(view(), QEvent::MouseButtonDblClick, p, Qt::LeftButton);
  mouse(view(), QEvent::MouseButtonRelease, p, Qt::NoButton);
  EXPECT_EQ(doubleClicks, 1);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(model.currentRow(), 5);
  EXPECT_EQ(doubleClickedRow, 5);
}

// A fixed cell moves no selection: the double click names the row under the pointer, not the
// current one.
TEST_F(StringGridTest, DoubleClickOnAFixedCellNamesItsRow) {
  click(centre(3, 5));
  for (const int row : {2, 0}) {
    mouse(view(), QEvent::MouseButtonDblClick, centre(0, row), Qt::LeftButton);
    mouse(view(), QEvent::MouseButtonRelease, centre(0, row), Qt::NoButton);
    EXPECT_EQ(doubleClickedRow, row);
    EXPECT_EQ(model.currentRow(), 5);
  }
}

TEST_F(StringGridTest, DraggingAHeaderBorderSizesTheColumn) {
  int resized = -1;
  QObject::connect(&grid, &StringGrid::columnResized, [&](int col) { resized = col; });
  const QRect cell = grid.cellRect(2, 0);
  const QPoint border(cell.right() + 1, cell.center().y());  // the line after column 2
  drag(border, border + QPoint(15, 0));
  EXPECT_EQ(model.colWidth(2), 65);
  EXPECT_EQ(resized, 2);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(corners(model.selection()), (Corners{1, 1, 1, 1}));  // untouched
  EXPECT_EQ(grid.cellRect(3, 1).left(), cell.left() + 66);

  const QPoint moved(grid.cellRect(2, 0).right() + 1, border.y());
  drag(moved, moved - QPoint(300, 0));
  EXPECT_EQ(model.colWidth(2), 1);  // never dragged out of sight

  const QPoint bodyBorder(grid.cellRect(3, 2).right() + 1, centre(3, 2).y());
  drag(bodyBorder, bodyBorder + QPoint(20, 0));  // only the header row sizes columns
  EXPECT_EQ(model.colWidth(3), 50);
}

struct DrawnCell {
  int col;
  int row;
  QRect rect;
  QColor fill;
};

TEST_F(StringGridTest, OwnerDrawGetsTheCellRectanglesWithoutGridLines) {
  click(centre(4, 3));
  std::vector<DrawnCell> drawn;
  grid.setDrawCellHandler([&](QPainter& p, int col, int row, const QRect& rect) {
    drawn.push_back({col, row, rect, p.brush().color()});
    QPainterCanvas canvas(p);
    canvas.setFillColor(rgbColor(255, 0, 0));
    canvas.fillRect(toCellRect(rect));
  });
  QImage image(view()->size(), QImage::Format_RGB32);
  view()->render(&image);

  // Fixed column 0 and columns 2..5 of rows 0..7; column 1 is hidden.
  ASSERT_EQ(drawn.size(), 5u * 8u);
  for (const DrawnCell& d : drawn) EXPECT_NE(d.col, 1);
  const auto find = [&](int col, int row) {
    for (const DrawnCell& d : drawn)
      if (d.col == col && d.row == row) return d;
    return DrawnCell{-1, -1, {}, {}};
  };
  EXPECT_EQ(find(0, 0).rect, QRect(0, 0, 60, 20));
  EXPECT_EQ(find(2, 1).rect, QRect(61, 21, 50, 20));
  EXPECT_EQ(find(5, 7).rect, QRect(214, 147, 50, 20));
  const QPalette& pal = grid.palette();
  EXPECT_EQ(find(0, 3).fill, pal.color(QPalette::Button));
  EXPECT_EQ(find(3, 0).fill, pal.color(QPalette::Button));
  EXPECT_EQ(find(3, 3).fill, grid.gridColor());
  EXPECT_EQ(find(4, 3).fill, pal.color(QPalette::Highlight));

  const QRgb red = qRgb(255, 0, 0);
  EXPECT_EQ(image.pixel(61, 21), red);
  EXPECT_EQ(image.pixel(110, 40), red);
  EXPECT_NE(image.pixel(111, 30), red);   // the grid line right of the cell
  EXPECT_NE(image.pixel(80, 41), red);    // the grid line below it
  EXPECT_NE(image.pixel(300, 100), red);  // past the last column
}

TEST_F(StringGridTest, ScrollBarsMoveWholeColumnsAndRowsPastTheFixedOnes) {
  grid.resize(180, 90);  // room for column 0, two scrolled columns and four rows
  QApplication::processEvents();
  QScrollBar* h = grid.horizontalScrollBar();
  QScrollBar* v = grid.verticalScrollBar();
  EXPECT_GT(h->maximum(), 0);
  h->setValue(1);
  EXPECT_EQ(grid.leftCol(), 3);
  EXPECT_TRUE(grid.cellRect(2, 1).isNull());
  EXPECT_EQ(grid.cellRect(3, 1).left(), 61);
  EXPECT_EQ(grid.cellRect(0, 1).left(), 0);  // fixed columns stay
  v->setValue(2);
  EXPECT_EQ(grid.topRow(), 3);
  EXPECT_EQ(grid.cellRect(3, 3).top(), 21);
  EXPECT_EQ(grid.cellRect(3, 0).top(), 0);
  click(grid.cellRect(3, 3).center());
  EXPECT_EQ(corners(model.selection()), (Corners{3, 3, 3, 3}));
}

// The grid keeps its scroll bars' pictures of their last few looks: through moves and back, new
// ranges, sizes, a disabled grid and another palette, each paints as a plain scroll bar in its
// place does.
TEST_F(StringGridTest, ScrollBarsPaintAsPlainOnesThroughEveryChange) {
  grid.resize(180, 90);
  QApplication::processEvents();
  const auto expectPlainLook = [](QScrollBar* bar, const char* when) {
    QScrollBar plain(bar->orientation());
    QPalette palette = bar->palette();  // every colour set, as the grid's children inherit them
    palette.setResolveMask(~QPalette::ResolveMask(0));
    plain.setPalette(palette);
    plain.setEnabled(bar->isEnabled());
    plain.setRange(bar->minimum(), bar->maximum());
    plain.setPageStep(bar->pageStep());
    plain.setSingleStep(bar->singleStep());
    plain.setValue(bar->value());
    plain.resize(bar->size());
    QImage expected(bar->size(), QImage::Format_RGB32);
    QImage actual(bar->size(), QImage::Format_RGB32);
    expected.fill(Qt::white);
    actual.fill(Qt::white);
    plain.render(&expected, QPoint(), QRegion(), QWidget::DrawChildren);
    bar->render(&actual, QPoint(), QRegion(), QWidget::DrawChildren);
    bar->render(&actual, QPoint(), QRegion(), QWidget::DrawChildren);  // the kept picture
    EXPECT_EQ(expected, actual) << when;
  };
  const auto expectBothPlain = [&](const char* when) {
    ASSERT_TRUE(grid.horizontalScrollBar()->isVisible()) << when;
    expectPlainLook(grid.horizontalScrollBar(), when);
    expectPlainLook(grid.verticalScrollBar(), when);
  };
  expectBothPlain("at the start");
  grid.horizontalScrollBar()->setValue(1);
  grid.verticalScrollBar()->setValue(2);
  expectBothPlain("moved");
  grid.horizontalScrollBar()->setValue(0);
  grid.verticalScrollBar()->setValue(0);
  expectBothPlain("moved back, a look kept before");
  model.setColCount(12);
  model.setRowCount(30);
  grid.refresh();
  expectBothPlain("more columns and rows");
  grid.resize(240, 120);
  QApplication::processEvents();
  expectBothPlain("resized");
  grid.setEnabled(false);
  expectBothPlain("disabled");
  grid.setEnabled(true);
  expectBothPlain("enabled again");
  QPalette palette = grid.palette();
  palette.setColor(QPalette::Button, Qt::darkGreen);
  palette.setColor(QPalette::Window, Qt::yellow);
  grid.setPalette(palette);
  expectBothPlain("another palette");
}

TEST_F(StringGridTest, RefreshTakesNewCountsSizesAndFontSize) {
  model.setColCount(8);
  model.setColWidth(7, 30);
  model.setRowCount(3);
  model.setFontSize(23);
  model.setSelection(GridRect{4, 6, 4, 6});
  grid.refresh();
  EXPECT_EQ(grid.cellRect(7, 1), QRect(316, 21, 30, 20));
  EXPECT_TRUE(grid.cellRect(2, 4).isNull());
  EXPECT_EQ(model.currentRow(), 2);  // the selection follows the shrunken rows
  EXPECT_EQ(grid.cellFont().pixelSize(), 23);
}

// The texts are laid out once and kept, keyed by their text and font: a changed cell, or a new
// font size, paints as a grid that held it from the start.
TEST_F(StringGridTest, AChangedCellOrFontRepaintsAsAFreshGrid) {
  const auto painted = [](StringGrid& g) {
    QImage image(g.viewport()->size(), QImage::Format_RGB32);
    g.viewport()->render(&image);
    return image;
  };
  const auto fresh = [&] {
    StringGrid other(&model);
    other.setFrameShape(QFrame::NoFrame);
    other.resize(grid.size());
    other.refresh();
    other.show();
    QApplication::processEvents();
    return painted(other);
  };
  const QImage before = painted(grid);
  model.setCell(3, 2, cp932("栃木SC"));
  grid.refresh();
  const QImage changed = painted(grid);
  EXPECT_NE(changed, before);
  EXPECT_EQ(changed, fresh());
  model.setCell(3, 2, "32");
  grid.refresh();
  EXPECT_EQ(painted(grid), before);
  model.setFontSize(23);
  grid.refresh();
  const QImage larger = painted(grid);
  EXPECT_NE(larger, before);
  EXPECT_EQ(larger, fresh());
}

TEST_F(StringGridTest, ArrowKeysMoveTheCurrentCellPastHiddenColumns) {
  const auto key = [&](int k) {
    QKeyEvent event(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(&grid, &event);
  };
  click(centre(3, 1));
  key(Qt::Key_Left);
  EXPECT_EQ(corners(model.selection()), (Corners{2, 1, 2, 1}));
  key(Qt::Key_Left);  // column 1 is hidden and column 0 fixed: stays
  key(Qt::Key_Up);
  EXPECT_EQ(corners(model.selection()), (Corners{2, 1, 2, 1}));
  key(Qt::Key_Down);
  key(Qt::Key_Right);
  EXPECT_EQ(corners(model.selection()), (Corners{3, 2, 3, 2}));
}

TEST_F(StringGridTest, CustomContextMenuReportsViewportPositions) {
  grid.setContextMenuPolicy(Qt::CustomContextMenu);
  QPoint reported(-1, -1);
  QObject::connect(&grid, &QWidget::customContextMenuRequested, [&](QPoint p) { reported = p; });
  const QPoint p = centre(3, 2);
  QContextMenuEvent event(QContextMenuEvent::Mouse, p, view()->mapToGlobal(p));
  QApplication::sendEvent(view(), &event);
  EXPECT_EQ(reported, p);
}

// The canvas on a QPainter: fills, clipping to the cell and lines without their end points.
class QPainterCanvasTest : public ::testing::Test {
 protected:
  QPainterCanvasTest() : image(60, 40, QImage::Format_RGB32) { image.fill(Qt::white); }
  QImage image;
  static constexpr QRgb kBlue = 0xFF0000FF;
};

TEST_F(QPainterCanvasTest, TextRectFillsAndClipsToTheCell) {
  {
    QPainter p(&image);
    p.setFont(pixelFont("DejaVu Sans", 16));
    QPainterCanvas canvas(p);
    canvas.setFillColor(rgbColor(0, 0, 255));
    canvas.setTextColor(kClBlack);
    const CellRect cell{10, 10, 30, 30};
    const std::string text = "WWWWWW";
    EXPECT_GT(canvas.textWidth(text), 20);
    canvas.textRect(cell, cell.right - canvas.textWidth(text) - 2, 12, text);  // starts left of it
  }
  EXPECT_EQ(image.pixel(10, 10), kBlue);
  EXPECT_EQ(image.pixel(29, 11), kBlue);
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 60; ++x) {
      if (x >= 10 && x < 30 && y >= 10 && y < 30) continue;
      ASSERT_EQ(image.pixel(x, y), qRgb(255, 255, 255)) << "outside the cell at " << x << "," << y;
    }
  }
  bool inked = false;
  for (int y = 10; y < 30; ++y)
    for (int x = 10; x < 30; ++x) inked = inked || qGray(image.pixel(x, y)) < 60;
  EXPECT_TRUE(inked);
}

TEST_F(QPainterCanvasTest, LinesLeaveOutTheirEndPointAndStartFromThePainter) {
  {
    QPainter p(&image);
    p.setBrush(QColor(1, 2, 3));
    p.setPen(QColor(4, 5, 6));
    QPainterCanvas canvas(p);
    canvas.fillRect(CellRect{0, 0, 2, 2});  // the painter's brush is the first fill colour
    canvas.moveTo(5, 5);
    canvas.lineTo(5, 10);
    canvas.setLineColor(rgbColor(0, 0, 255));
    canvas.moveTo(20, 3);
    canvas.lineTo(25, 3);
  }
  EXPECT_EQ(image.pixel(1, 1), qRgb(1, 2, 3));
  EXPECT_EQ(image.pixel(2, 2), qRgb(255, 255, 255));
  EXPECT_EQ(image.pixel(5, 5), qRgb(4, 5, 6));  // the pen colour is the first line colour
  EXPECT_EQ(image.pixel(5, 9), qRgb(4, 5, 6));
  EXPECT_EQ(image.pixel(5, 10), qRgb(255, 255, 255));
  EXPECT_EQ(image.pixel(20, 3), kBlue);
  EXPECT_EQ(image.pixel(24, 3), kBlue);
  EXPECT_EQ(image.pixel(25, 3), qRgb(255, 255, 255));
}

TEST(ColorConversion, TColorIsBgrOrder) {
  EXPECT_EQ(toQColor(0x0096FFFF), QColor(255, 255, 150));
  EXPECT_EQ(toTColor(QColor(100, 100, 255)), 0x00FF6464u);
  EXPECT_EQ(toCellRect(QRect(3, 4, 10, 20)), (CellRect{3, 4, 13, 24}));
  EXPECT_EQ(toQRect(CellRect{3, 4, 13, 24}), QRect(3, 4, 10, 20));
}

TEST(Fonts, WindowsFontNamesShowWithInstalledFonts) {
  const QStringList families = QFontDatabase::families();
  if (!families.contains(QStringLiteral("IPAMincho")) ||
      !families.contains(QStringLiteral("IPAPGothic")))
    GTEST_SKIP() << "fonts-ipafont is not installed";
  registerFontSubstitutes();
  const QFont mincho = pixelFont("ＭＳ 明朝", 19, true);
  EXPECT_EQ(mincho.pixelSize(), 19);
  EXPECT_TRUE(mincho.bold());
  EXPECT_EQ(QFontInfo(mincho).family(), QStringLiteral("IPAMincho"));
  EXPECT_EQ(QFontInfo(pixelFont("メイリオ", 13)).family(), QStringLiteral("IPAPGothic"));
  EXPECT_EQ(QFontInfo(pixelFont("ＭＳ ゴシック", 15)).family(), QStringLiteral("IPAGothic"));
  EXPECT_EQ(pixelFont("Tahoma", 0).pixelSize(), 1);
  // The stand-ins asked for by name are the faces Qt's own substitution finds.
  for (const char* family :
       {"ＭＳ 明朝", "ＭＳ ゴシック", "ＭＳ Ｐゴシック", "メイリオ", "Tahoma"}) {
    QFont substituted(QString::fromUtf8(family));
    substituted.setPixelSize(19);
    EXPECT_EQ(QFontInfo(pixelFont(family, 19)).family(), QFontInfo(substituted).family()) << family;
  }
}

struct TextInBox {
  const char* text;
  QRect box;
};

// Each text drawn by Qt's drawText(box, flags, text) and by draw, in the grids' font, must give
// the same pixels; twice over, so that the second round draws what the first laid out and kept.
void expectPaintsAsQtDrawText(std::initializer_list<TextInBox> cases, int flags,
                              void (*draw)(QPainter&, const QRect&, const QString&)) {
  registerFontSubstitutes();
  const QFont font = pixelFont("ＭＳ 明朝", 19, true);
  for (int round = 0; round < 2; ++round) {
    for (const TextInBox& c : cases) {
      QImage expected(220, 80, QImage::Format_RGB32);
      QImage actual(220, 80, QImage::Format_RGB32);
      expected.fill(Qt::white);
      actual.fill(Qt::white);
      const QString text = QString::fromUtf8(c.text);
      {
        QPainter p(&expected);
        p.setFont(font);
        p.drawText(c.box, flags, text);
      }
      {
        QPainter p(&actual);
        p.setFont(font);
        draw(p, c.box, text);
      }
      EXPECT_EQ(expected, actual) << c.text << " round " << round;
    }
  }
}

// The unclipped fast path must paint exactly what Qt's clipped drawText paints, for texts that
// fit, touch the edges, or overflow the box at any side.
TEST(DrawTextInBox, PaintsAsQtDrawTextDoes) {
  expectPaintsAsQtDrawText(
      {
          {"01 甲府", QRect(2, 2, 120, 22)},
          {"栃木SC", QRect(2, 2, 60, 20)},
          {"(2-1)H.鹿児島", QRect(2, 2, 70, 22)},
          {"12,345", QRect(0, 0, 40, 14)},
          {"〇◆△▲", QRect(3, 1, 200, 30)},
          {"(3)", QRect(2, 2, 40, 9)},
          {" 12 (3)", QRect(5, 2, 70, 20)},
          {"差", QRect(4, 3, 19, 20)},
      },
      Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, drawTextInBox);
}

// The two-line headers, laid out once, paint as Qt's drawText lays out and clips them: lines that
// fit, a line cut at the right, a second line cut at the bottom, an empty last line.
TEST(DrawLinesInBox, PaintsAsQtDrawTextDoes) {
  expectPaintsAsQtDrawText(
      {
          {"01\n累計.当", QRect(2, 2, 42, 42)},
          {"01\n累計.当", QRect(2, 2, 120, 44)},
          {"勝点\n", QRect(1, 3, 39, 42)},
          {"試合数\n(ホーム)", QRect(0, 0, 80, 30)},
          {"順.Team\n", QRect(2, 2, 98, 20)},
          {"A\nB\nC", QRect(5, 0, 30, 70)},
      },
      Qt::AlignLeft | Qt::AlignTop, drawLinesInBox);
}

}  // namespace
}  // namespace talvernix
