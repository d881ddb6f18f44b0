// TForm1's panels: laying out the group panels, sizing their headers and the window to the
// tables, the group and layout choices and the font steps of the grids.
#include "app/Talvernixu.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <vector>

#include "app/FormDesign.h"
#include "app/core/SettingsFile.h"
#include "platform/qt/StringGrid.h"
#include "presentation/PanelLayout.h"
#include "presentation/WindowPlacement.h"
#include "views/ViewFrame.h"
#include "views/ViewTable.h"

namespace talvernix {

using namespace form;

void TForm1::layoutGroupPanels() {
  PanelBack->show();
  std::array<bool, 4> shown{};
  for (size_t k = 0; k < 4; ++k) {
    shown[k] = groupPanelChosen(k);
    groupPanels[k]->setVisible(shown[k]);
  }
  Panel6->hide();
  Panel2->hide();
  const auto rects = talvernix::layoutGroupPanels(
      shown, arrangementOf(RadioButton1->isChecked(), RadioButton2->isChecked()),
      PanelBack->height(), PanelBack->width());
  for (size_t k = 0; k < 4; ++k) {
    if (rects[k])
      groupPanels[k]->setGeometry(rects[k]->left, rects[k]->top, rects[k]->width, rects[k]->height);
  }
  // In views 11 and 92 the group grids hold the previous view's tables, shaped for another view.
  if (isOverallView(view.viewMode)) showOverallPanel();
}

// A box the category does not have (boxes 3 and 4 under J1, ticked in an older or edited
// settings file) shows no panel: it would stand empty.
bool TForm1::groupPanelChosen(size_t k) const {
  return groupChecks[k]->isChecked() && static_cast<int>(k) < groupCount(view);
}

bool TForm1::tablesOnShow() const {
  return PanelBack->isVisibleTo(this);
}

void TForm1::sizeGroupHeaders() {
  LabelWeb->hide();
  Label7->hide();
  for (QLabel* label : groupLabels) label->move(10, 0);
  const int h = groupHeaderHeight(Label1->height());
  for (size_t k = 0; k < 4; ++k) {
    headerPanels[k]->resize(headerPanels[k]->width(), h);
    groupPanels[k]->relayout();
  }
}

void TForm1::sizeOverallHeader() {
  Panel11->resize(Panel11->width(), Label8->height());
  Label8->move(Label8->x(), 0);
  Panel6->relayout();
  markedOverallRow = -1;
}

void TForm1::paintGroupHeaders() {
  for (size_t k = 0; k < 4; ++k) {
    const bool selected = static_cast<int>(k) + 1 == selectedGroupPanel;
    setBackground(headerPanels[k], selected ? kSelectedHeaderColour : kHeaderColour);
  }
}

void TForm1::CheckBox4Click() {
  selectedGroupPanel = 0;
  paintGroupHeaders();
}

void TForm1::Button3Click() {
  applyGroupChoice();
  writeSettings();
}

// The J1 category has no panels 3 and 4.
void TForm1::applyGroupChoice() {
  if (ComboBox1->currentIndex() == kCategoryJ1) {
    CheckBox3->setChecked(false);
    CheckBox4->setChecked(false);
  }
  layoutGroupPanels();
}

// A group box or a layout button takes effect at once; saving them stays with "画面更新".
void TForm1::relayoutGroupChoice() {
  fitTablesPending_ = false;
  if (tablesOnShow()) applyGroupChoice();
}

void TForm1::N10Click() {
  fitTablesPending_ = false;
  setGroupGridFontStep(gridFontStep_ + 1);
}

void TForm1::N11Click() {
  fitTablesPending_ = false;
  setGroupGridFontStep(gridFontStep_ - 1);
}

// step counts presses from the design font, so the settings can keep it at any dpi. The view
// is built again so that its column widths fit the new font.
void TForm1::setGroupGridFontStep(int step, bool rebuild) {
  const int dpi = logicalDpiY();
  const GridFontStep design{kGridFontSize, kGridRowHeight};
  // The file keeps a step within kFontStepLimit either way; a press goes no further.
  gridFontStep_ = std::clamp(step, std::max(-static_cast<int>(kFontStepLimit),
                                            smallestGridFontStep(design, dpi)),
                             static_cast<int>(kFontStepLimit));
  const GridFontStep font = gridFontAtStep(design, gridFontStep_, dpi);
  for (StringGrid* grid : groupGrids) {
    GridModel& model = grid->model();
    model.setFontSize(font.fontSize);
    model.setDefaultRowHeight(font.rowHeight);
    currentGrid = &model;
    grid->refresh();
  }
  if (rebuild && tablesOnShow()) showView();
}

TableSizing TForm1::tableSizing() const {
  TableSizingInput in;
  for (size_t k = 0; k < 4; ++k) in.checked[k] = groupPanelChosen(k);
  // Every row of every shown group, so the largest group sets the size; the cross-group views
  // have one grid.
  std::vector<const GridModel*> grids;
  if (isOverallView(view.viewMode)) {
    grids.push_back(&StringGrid5->model());
  } else {
    for (size_t k = 0; k < 4; ++k)
      if (in.checked[k]) grids.push_back(&groupGrids[k]->model());
  }
  if (grids.empty()) grids.push_back(&groupGrids[0]->model());
  for (const GridModel* g : grids) {
    int widths = 0;
    int heights = 0;
    for (int c = 0; c < g->colCount(); ++c) widths += g->colWidth(c);
    for (int r = 0; r < g->rowCount(); ++r) heights += g->rowHeight(r);
    if (widths + g->colCount() > in.colWidthSum + in.colCount) {
      in.colWidthSum = widths;
      in.colCount = g->colCount();
    }
    if (heights + g->rowCount() > in.rowHeightSum + in.rowCount) {
      in.rowHeightSum = heights;
      in.rowCount = g->rowCount();
    }
  }
  in.headerPanelHeight = Panel7->height();
  in.arrangement = arrangementOf(RadioButton1->isChecked(), RadioButton2->isChecked());
  // The strip as designed: on a window this wide it stands in one row.
  in.toolStripHeight = kPanel1Height;
  in.statusHeight = Lmess->height();
  in.refreshButtonRight = Button3->x() + Button3->width();
  in.toolStripRight = toolStripDesignRight();
  in.metrics = metricsSource_();
  const TableSizing sizing = sizeWindowToTables(in);
  if (sizing.windowWidth - 2 * in.metrics.cxFrame >= in.toolStripRight) return sizing;
  // A screen narrower than the strip: it will stand in two rows.
  in.toolStripHeight = 2 * kPanel1Height;
  return sizeWindowToTables(in);
}

// The window stays within the usable area of its screen.
void TForm1::applyTableSizing(const TableSizing& sizing) {
  for (size_t k = 0; k < 4; ++k)
    if (groupPanelChosen(k)) groupPanels[k]->resize(sizing.panelWidth, sizing.panelHeight);
  const ScreenRect placed =
      fitWindowToScreens({x(), y(), sizing.windowWidth, sizing.windowHeight}, screensSource_());
  move(placed.left, placed.top);
  setOuterSize(placed.width, placed.height);
  layoutGroupPanels();
}

void TForm1::N17Click() {
  applyTableSizing(tableSizing());
}

// The first start: the largest grid font, and at it the layout (4 x 1 first, as designed), with
// which every row of every shown group is on the screen.
void TForm1::fitTablesToScreen() {
  const int smallest = smallestGridFontStep({kGridFontSize, kGridRowHeight}, logicalDpiY());
  for (int step = gridFontStep_; step >= smallest; --step) {
    if (step != gridFontStep_) setGroupGridFontStep(step);
    for (const bool vertical : {true, false}) {
      setRadioChecked(RadioButton1, vertical);
      setRadioChecked(RadioButton2, !vertical);
      const TableSizing sizing = tableSizing();
      if (sizing.fitsScreen) {
        applyTableSizing(sizing);
        return;
      }
    }
  }
  // No font small enough: as many rows as the screen holds.
  applyTableSizing(tableSizing());
}

void TForm1::N18Click() {
  markedRow = -1;
  markedOverallRow = -1;
  for (int k = 1; k <= groupCount(view); ++k) {
    currentGrid = groupGridOf(season_.gridModels(), view.category, k);
    if (StringGrid* grid = gridOf(currentGrid)) grid->refresh();
  }
  StringGrid5->refresh();
}

}  // namespace talvernix
