// The tables on today's desktop: the cross-group table stays after a re-layout, panels follow the
// window, the boxes and the layout buttons at once, font steps in points with widths that follow,
// the table copy from the right-click menu and Ctrl+C, the drawn range and the menu separators.
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QWheelEvent>
#include <QWindow>
#include <numeric>

#include "AppFormFixture.h"
#include "platform/qt/Clipboard.h"
#include "presentation/PanelLayout.h"
#include "presentation/TableText.h"

// QtGui's entry for a key that may be a shortcut, as the window system's key events take it.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k,
                                               Qt::KeyboardModifiers mods,
                                               const QString& text = QString(),
                                               bool autorep = false, ushort count = 1);

namespace talvernix {
namespace {

// Drives the main form through its menu commands, buttons, boxes, synthetic mouse and key events,
// then checks panel geometry, grid contents, fonts and clipboard text. Each test starts its own
// form, and those that copy or paste replace the clipboard with the fake one held here. Expected
// geometry is computed from the present size of PanelBack, so a resize must be laid out before
// anything is measured. Events are sent synchronously, so results can be read on the next line.
class TablesOnShowTest : public AppFormTest {
 protected:
  TForm1& startShowing() {
    TForm1& f = startWithSeason();
    f.setClipboard(&clipboard);
    return f;
  }
  void resizeWindow(int width, int height) {
    form->resize(width, height);
    // Lays out now, so that the geometries read next belong to the new size.
    form->layout()->activate();
  }
  // Only the cross-group panel fills PanelBack.
  void expectCrossGroupTable() {
    EXPECT_TRUE(shown(panel("Panel6")));
    // The size is compared too: a panel that is shown but kept its old size after a resize must
    // fail.
    EXPECT_EQ(panel("Panel6")->geometry(), QRect(QPoint(0, 0), panel("PanelBack")->size()));
    for (QFrame* p : groupPanels()) EXPECT_FALSE(shown(p)) << p->objectName().toStdString();
  }
  // The four panels of 4 x 1 in the present PanelBack.
  void expectVerticalLayout() {
    // Integer division leaves spare pixels at the bottom, and each panel gives up one pixel as a
    // gap: height 403 gives cells of 100, tops at 0, 100, 200, 300 and panels 99 high.
    const int cell = panel("PanelBack")->height() / 4;
    const int width = panel("PanelBack")->width();
    for (int k = 0; k < 4; ++k) {
      EXPECT_TRUE(shown(groupPanels()[k]));
      EXPECT_EQ(groupPanels()[k]->geometry(), QRect(0, k * cell, width, cell - 1)) << k;
    }
  }
  // Sums the model's widths over every column, so the result doesn't depend on scrolling or on the
  // size of the window.
  static int widthSum(const StringGrid* g) {
    int sum = 0;
    for (int c = 0; c < g->model().colCount(); ++c) sum += g->model().colWidth(c);
    return sum;
  }
  // Follows Qt's convention for a drag: a move reports no causing button but carries the held one
  // in buttons(), and a release carries none there.
  void press(QWidget* target, QEvent::Type type, QPoint pos, Qt::MouseButton button) {
    QMouseEvent event(type, QPointF(pos), QPointF(target->mapToGlobal(pos)),
                      type == QEvent::MouseMove ? Qt::NoButton : button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button),
                      Qt::NoModifier);
    QApplication::sendEvent(target, &event);
  }
  // A key press as the window system delivers it, so that shortcuts take it.
  void key(int keyCode, Qt::KeyboardModifiers modifiers, const QString& text) {
    // Window shortcuts match only in the active window, and the activation needs the event loop to
    // run before the key is sent.
    form->activateWindow();
    QApplication::processEvents();
    QWidget* target = form->focusWidget() != nullptr ? form->focusWidget() : form.get();
    // True means a shortcut consumed the key. Sending the key press as well would then handle the
    // same key twice.
    if (qt_sendShortcutOverrideEvent(target, 0, keyCode, modifiers, text)) return;
    QKeyEvent press(QEvent::KeyPress, keyCode, modifiers, text);
    QApplication::sendEvent(target, &press);
  }

  // Tests put the text to paste in its in field, no value standing for a clipboard without text,
  // and read copies from out; writes shows whether anything was copied at all.
  FakeClipboard clipboard;
};

TEST_F(TablesOnShowTest, CrossGroupViewsKeepTheirTableThroughEveryLayout) {
  TForm1& f = startShowing();
  struct Case {
    std::vector<const char*> commands;
    int view;
  };
  // Each case lists the commands that lead to the view and the view mode they must end in.
  for (const Case& c : {Case{{"AllRank"}, 11}, Case{{"N6", "N13"}, 92}}) {
    SCOPED_TRACE(c.view);
    // Back to the group tables first, so the second case can't pass on the table left by the
    // first.
    trigger("N1");
    for (const char* command : c.commands) trigger(command);
    ASSERT_EQ(f.viewMode(), c.view);
    // Taken before any re-layout; the status line must still hold this legend after all of them.
    const std::string legend = text(label("Lmess"));
    button("Button3")->click();
    expectCrossGroupTable();
    trigger("N17");
    expectCrossGroupTable();
    resizeWindow(1100, 800);
    expectCrossGroupTable();
    // These change which group panels are wanted and how they are arranged while none is shown;
    // neither may bring one back.
    checkBox("CheckBox2")->click();
    radioButton("RadioButton2")->click();
    expectCrossGroupTable();
    EXPECT_EQ(text(label("Lmess")), legend);
    // Restores all four panels and the 4 x 1 arrangement, which the next case and the final check
    // rely on.
    checkBox("CheckBox2")->click();
    radioButton("RadioButton1")->click();
  }
  trigger("N1");
  EXPECT_FALSE(shown(panel("Panel6")));
  expectVerticalLayout();
}

TEST_F(TablesOnShowTest, ResizingTheWindowLaysOutThePanels) {
  startShowing();
  resizeWindow(1000, 700);
  // expectVerticalLayout measures against PanelBack itself, so it would also pass if PanelBack had
  // kept its old size. This check rules that out.
  ASSERT_EQ(panel("PanelBack")->width(), form->centralWidget()->width());
  expectVerticalLayout();
  resizeWindow(1300, 900);
  expectVerticalLayout();
}

TEST_F(TablesOnShowTest, GroupBoxesAndLayoutButtonsTakeEffectAtOnce) {
  TForm1& f = startShowing();
  const std::string savedBefore = settingsText();
  // Selects a group panel first, so that the 0 expected below shows that the box cleared the
  // selection.
  emit grid("SG003")->cellClicked();
  checkBox("CheckBox1")->click();
  EXPECT_EQ(f.selectedGroupPanel, 0);
  EXPECT_FALSE(shown(panel("P001")));
  const int h = panel("PanelBack")->height();
  const int w = panel("PanelBack")->width();
  EXPECT_EQ(panel("P002")->geometry(), QRect(0, 0, w, h / 3 - 1));
  // The division comes before the doubling, as in the layout: with h = 602 the third panel starts
  // at 400, while 2 * h / 3 would give 401.
  EXPECT_EQ(panel("P004")->geometry(), QRect(0, 2 * (h / 3), w, h / 3 - 1));

  // The three remaining panels fill the 2 x 2 cells row by row, leaving the bottom right one
  // empty.
  radioButton("RadioButton2")->click();
  EXPECT_EQ(panel("P002")->geometry(), QRect(0, 0, w / 2 - 1, h / 2 - 1));
  EXPECT_EQ(panel("P003")->geometry(), QRect(w / 2, 0, w / 2 - 1, h / 2 - 1));
  EXPECT_EQ(panel("P004")->geometry(), QRect(0, h / 2, w / 2 - 1, h / 2 - 1));
  // Saving is still "画面更新"'s.
  EXPECT_EQ(settingsText(), savedBefore);
  button("Button3")->click();
  EXPECT_NE(settingsText().find("P001=0\r\n"), std::string::npos);
}

TEST_F(TablesOnShowTest, GroupBoxesInJ1KeepPanelsThreeAndFourAway) {
  startWithSeason("Categ=0\r\n");
  // The click ticks the box, and its handler must untick it again, since panel three isn't
  // available in this category.
  checkBox("CheckBox3")->click();
  EXPECT_FALSE(checkBox("CheckBox3")->isChecked());
  EXPECT_FALSE(shown(panel("P003")));
  const int h = panel("PanelBack")->height();
  // Only two panels share the height here, so the second starts at half of it.
  EXPECT_EQ(panel("P002")->geometry(), QRect(0, h / 2, panel("PanelBack")->width(), h / 2 - 1));
}

TEST_F(TablesOnShowTest, WithoutTablesABoxOrResizeBringsNoPanels) {
  writeSettingsText("");
  start();  // no data file: the prompt stays
  ASSERT_FALSE(shown(panel("PanelBack")));
  // The box, the layout button, the resize and the font step each touch the tables; with no season
  // loaded none of them may replace the prompt.
  checkBox("CheckBox2")->click();
  radioButton("RadioButton2")->click();
  resizeWindow(1000, 700);
  trigger("N10");
  EXPECT_FALSE(shown(panel("PanelBack")));
  EXPECT_TRUE(shown(label("LabelWeb")));
}

TEST_F(TablesOnShowTest, AFailedPasteWithoutTablesLeavesNoPanelBehind) {
  writeSettingsText("");
  TForm1& f = start();
  f.setClipboard(&clipboard);
  // Two ways to fail: a clipboard without text, and text that holds no games.
  for (std::optional<std::string> clip :
       {std::optional<std::string>(), std::optional<std::string>("no games")}) {
    clipboard.in = clip;
    panel("PanelBack")->hide();
    panel("Panel2")->show();  // the paste panel as the results page command leaves it
    // Starts as true, so the check below fails if the message callback never runs.
    bool panelsDuringMessage = true;
    // Looks while the message is up. Checking after the click alone would miss panels that show
    // behind the message and are hidden afterwards.
    sink.onMessage = [&] { panelsDuringMessage = shown(panel("PanelBack")); };
    button("Button1")->click();
    ASSERT_FALSE(sink.messages.empty());
    EXPECT_FALSE(panelsDuringMessage);
    EXPECT_FALSE(shown(panel("PanelBack")));
    EXPECT_FALSE(shown(panel("Panel2")));
    EXPECT_TRUE(shown(label("LabelWeb")));
    // The callback refers to a local of this pass, so it must not outlive it.
    sink.onMessage = nullptr;
  }
}

TEST_F(TablesOnShowTest, FontStepsGoByPointsAndWidthsFollow) {
  TForm1& f = startShowing();
  // The pixel sizes below hold only at 96 dpi, where a point is 4/3 pixel: 16, 18 and 20 points
  // round to 21, 24 and 27.
  ASSERT_EQ(f.logicalDpiY(), 96);
  StringGrid* sg = grid("SG001");
  const int startWidths = widthSum(sg);
  int widths = startWidths;
  for (int size : {21, 24, 27}) {
    trigger("N10");
    for (StringGrid* g : groupGrids()) EXPECT_EQ(g->model().fontSize(), size);
    EXPECT_GT(widthSum(sg), widths) << size;
    widths = widthSum(sg);
  }
  EXPECT_EQ(sg->model().defaultRowHeight(), 28);
  for (int size : {24, 21, 19}) {
    trigger("N11");
    EXPECT_EQ(sg->model().fontSize(), size);
  }
  EXPECT_EQ(sg->model().defaultRowHeight(), 22);
  // The widths must return exactly, so rounding may not build up over steps up and down.
  EXPECT_EQ(widthSum(sg), startWidths);
  // More steps than the range needs, so the later ones also check that the size stops at its
  // limit.
  for (int i = 0; i < 10; ++i) trigger("N11");
  EXPECT_EQ(sg->model().fontSize(), kSmallestGridFont);
  for (int i = 0; i < 10; ++i) trigger("N10");

  // The cross-group table takes the group grids' font when its view is built again.
  trigger("AllRank");
  trigger("N10");
  EXPECT_EQ(grid("StringGrid5")->model().fontSize(), sg->model().fontSize());
  expectCrossGroupTable();
}

TEST_F(TablesOnShowTest, CtrlKeysAndCtrlWheelStepTheFont) {
  startShowing();
  StringGrid* sg = grid("SG002");
  key(Qt::Key_Plus, Qt::ControlModifier, QStringLiteral("+"));
  EXPECT_EQ(sg->model().fontSize(), 21);
  // The equals key steps up just as plus does, so both are tried: 19 to 21, then 21 to 24.
  key(Qt::Key_Equal, Qt::ControlModifier, QStringLiteral("="));
  EXPECT_EQ(sg->model().fontSize(), 24);
  key(Qt::Key_Minus, Qt::ControlModifier, QStringLiteral("-"));
  EXPECT_EQ(sg->model().fontSize(), 21);

  // Sends an angle delta only, in Qt's units where 120 is one notch. Two turns of -60 must
  // therefore add up to one step down.
  const auto wheel = [&](int delta, Qt::KeyboardModifiers modifiers) {
    const QPointF pos(20, 40);
    QWheelEvent event(pos, sg->viewport()->mapToGlobal(pos), QPoint(), QPoint(0, delta),
                      Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(sg->viewport(), &event);
  };
  wheel(120, Qt::ControlModifier);
  EXPECT_EQ(sg->model().fontSize(), 24);
  wheel(-60, Qt::ControlModifier);  // half a notch: not yet
  EXPECT_EQ(sg->model().fontSize(), 24);
  wheel(-60, Qt::ControlModifier);
  EXPECT_EQ(sg->model().fontSize(), 21);
  wheel(-120, Qt::NoModifier);  // a plain wheel scrolls
  EXPECT_EQ(sg->model().fontSize(), 21);
}

TEST_F(TablesOnShowTest, RightClickThenTableCopyCopiesThatTable) {
  TForm1& f = startShowing();
  StringGrid* sg = grid("SG003");
  const QPoint at = sg->cellRect(2, 3).center();
  emit sg->customContextMenuRequested(at);
  // The menu is still open after the signal; it is closed before the command is triggered
  // directly.
  child<QMenu>("PopupMenu1")->hide();
  EXPECT_EQ(f.selectedGroupPanel, 3);
  trigger("N15");
  EXPECT_TRUE(sink.messages.empty());
  // With nothing dragged, the copy must equal the text for a default GridRect.
  EXPECT_EQ(clipboard.out, copyGridText(sg->model(), GridRect{}));

  // A range dragged before the right click is what is copied.
  press(sg->viewport(), QEvent::MouseButtonPress, sg->cellRect(2, 1).center(), Qt::LeftButton);
  press(sg->viewport(), QEvent::MouseMove, sg->cellRect(3, 2).center(), Qt::LeftButton);
  press(sg->viewport(), QEvent::MouseButtonRelease, sg->cellRect(3, 2).center(), Qt::LeftButton);
  // Moves the selection to another table, so the right click must bring it back to SG003 without
  // losing the dragged range.
  emit grid("SG001")->cellClicked();
  emit sg->customContextMenuRequested(sg->cellRect(3, 2).center());
  child<QMenu>("PopupMenu1")->hide();
  trigger("N15");
  // Column and row of the first cell, then of the last, both included: the drag went from (2, 1)
  // to (3, 2).
  EXPECT_EQ(clipboard.out, copyGridText(sg->model(), GridRect{2, 1, 3, 2}));
}

TEST_F(TablesOnShowTest, CtrlCCopiesAsTableCopyDoes) {
  TForm1& f = startShowing();
  key(Qt::Key_C, Qt::ControlModifier, QStringLiteral("c"));
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].text, "表をクリックしてから再実行");
  EXPECT_EQ(clipboard.writes, 0);

  // The click handler goes by the grid it is passed, so this selects the second group's table
  // despite its name.
  f.SG001Click(grid("SG002"));
  grid("SG002")->model().setSelection(GridRect{2, 1, 4, 3});
  key(Qt::Key_C, Qt::ControlModifier, QStringLiteral("c"));
  EXPECT_EQ(clipboard.out, copyGridText(grid("SG002")->model(), GridRect{2, 1, 4, 3}));
  EXPECT_EQ(text(label("Lmess")), "クリップボードに貼り付けました");

  trigger("AllRank");
  // No click on the cross-group table is needed, and the earlier click on SG002 must not decide
  // what is copied.
  key(Qt::Key_C, Qt::ControlModifier, QStringLiteral("c"));
  EXPECT_EQ(clipboard.out, copyGridText(grid("StringGrid5")->model(), GridRect{}));
}

// The first paste needs no results page: Ctrl+V, or "貼付け" in the File menu, pastes from the
// no-data prompt and over tables on show alike.
TEST_F(TablesOnShowTest, CtrlVAndThePasteCommandPasteFromAnywhere) {
  writeSettingsText("");
  TForm1& f = start();
  f.setClipboard(&clipboard);
  ASSERT_FALSE(f.season().hasGames());
  const std::string season =
      readWholeFile(std::filesystem::path(TALVERNIX_TEST_DATA) / "app_season.J23").value();
  clipboard.in = utf8(season);
  key(Qt::Key_V, Qt::ControlModifier, QStringLiteral("v"));
  EXPECT_TRUE(sink.messages.empty());
  EXPECT_TRUE(f.season().hasGames());
  EXPECT_TRUE(shown(panel("PanelBack")));
  // A successful paste also writes the data file, byte for byte the pasted season.
  EXPECT_EQ(readWholeFile(folder() / "GameData.J23"), season);

  clipboard.in = utf8(
      readWholeFile(std::filesystem::path(TALVERNIX_TEST_DATA) / "cli_season.J23").value());
  trigger("Paste1");
  EXPECT_TRUE(sink.messages.empty());
  EXPECT_NE(utf8(copyGridText(grid("SG001")->model(), GridRect{})).find("栃木SC"),
            std::string::npos);
  EXPECT_FALSE(shown(panel("Panel2")));
}

TEST_F(TablesOnShowTest, ADraggedRangeIsDrawnSelected) {
  startShowing();
  StringGrid* sg = grid("SG001");
  // Reads a pixel just inside the bottom right corner of the cell, to get its fill rather than its
  // text.
  const auto fillAt = [&](int col, int row) {
    const QImage image = sg->viewport()->grab().toImage();
    const QRect r = sg->cellRect(col, row);
    return QColor(image.pixel(r.right() - 1, r.bottom() - 1));
  };
  const QColor highlight = sg->palette().color(QPalette::Highlight);
  // A click's single cell is not marked, as always.
  press(sg->viewport(), QEvent::MouseButtonPress, sg->cellRect(2, 2).center(), Qt::LeftButton);
  press(sg->viewport(), QEvent::MouseButtonRelease, sg->cellRect(2, 2).center(), Qt::LeftButton);
  EXPECT_NE(fillAt(2, 2), highlight);

  press(sg->viewport(), QEvent::MouseButtonPress, sg->cellRect(2, 2).center(), Qt::LeftButton);
  press(sg->viewport(), QEvent::MouseMove, sg->cellRect(3, 4).center(), Qt::LeftButton);
  press(sg->viewport(), QEvent::MouseButtonRelease, sg->cellRect(3, 4).center(), Qt::LeftButton);
  for (const auto& [col, row] : {std::pair{2, 2}, {3, 2}, {2, 4}, {3, 4}})
    EXPECT_EQ(fillAt(col, row), highlight) << col << "," << row;
  // One neighbour to the right, one below and one above the dragged range, to catch a range drawn
  // a cell too large.
  for (const auto& [col, row] : {std::pair{4, 2}, {2, 5}, {2, 1}})
    EXPECT_NE(fillAt(col, row), highlight) << col << "," << row;
}

TEST_F(TablesOnShowTest, DashItemsAreSeparatorsOnly) {
  startShowing();
  for (const char* menuName : {"N9", "PopupMenu1"}) {
    SCOPED_TRACE(menuName);
    int separators = 0;
    for (QAction* a : child<QMenu>(menuName)->actions()) {
      EXPECT_NE(a->text().toStdString(), "-");
      if (a->isSeparator()) ++separators;
    }
    // Counting the separators catches a dash item that was dropped instead of turned into one.
    EXPECT_EQ(separators, 1);
  }
}

// A group of sixteen clubs fills sixteen rows in every view, and the grid scrolls down to the last.
TEST_F(TablesOnShowTest, AGroupOfSixteenClubsScrollsToItsLastClub) {
  useDataFile("big_group.J23");
  writeSettingsText("");
  start();
  StringGrid* g = grid("SG001");
  for (const char* item : {"N1", "N2", "N3", "N4", "N20", "N6"}) {
    SCOPED_TRACE(item);
    trigger(item);
    // Sixteen clubs and the heading row.
    ASSERT_EQ(g->model().rowCount(), 17);
    EXPECT_EQ(cell(g, 0, 16).substr(0, 3), "16 ");
    // Without a scroll range the last row would be in view anyway, and the check after scrolling
    // would prove nothing.
    EXPECT_GT(g->verticalScrollBar()->maximum(), 0);
    g->verticalScrollBar()->setValue(g->verticalScrollBar()->maximum());
    // The whole cell must be inside the viewport; a last row cut off at the lower edge fails.
    EXPECT_TRUE(g->viewport()->rect().contains(g->cellRect(0, 16))) << g->topRow();
    // Back to the top, so that each view has to reach its last row by its own scrolling.
    g->verticalScrollBar()->setValue(0);
  }
}

}  // namespace
}  // namespace talvernix
