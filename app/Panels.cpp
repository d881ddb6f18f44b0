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

#include "app/FormDesign.h"
#include "platform/qt/StringGrid.h"
#include "presentation/PanelLayout.h"
#include "views/ViewFrame.h"
#include "views/ViewTable.h"

namespace talvernix {

using namespace form;

void TForm1::layoutGroupPanels() {
  PanelBack->show();
  std::array<bool, 4> shown{};
  for (size_t k = 0; k < 4; ++k) {
    shown[k] = groupChecks[k]->isChecked();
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
  if (tablesOnShow()) applyGroupChoice();
}

void TForm1::N10Click() {
  stepGroupGridFonts(+2);
}

void TForm1::N11Click() {
  stepGroupGridFonts(-2);
}

// step is in points. The view is built again so that its column widths fit the new font.
void TForm1::stepGroupGridFonts(int step) {
  const int dpi = logicalDpiY();
  for (StringGrid* grid : groupGrids) {
    GridModel& model = grid->model();
    const GridFontStep next = stepGridFont(model.fontSize(), model.defaultRowHeight(), step, dpi);
    model.setFontSize(next.fontSize);
    model.setDefaultRowHeight(next.rowHeight);
    currentGrid = &model;
    grid->refresh();
  }
  if (tablesOnShow()) showView();
}

void TForm1::N17Click() {
  const GridModel& g = currentGrid != nullptr ? *currentGrid : view.groupGrids[0];
  TableSizingInput in;
  in.colCount = g.colCount();
  in.rowCount = g.rowCount();
  for (int c = 0; c < g.colCount(); ++c) in.colWidthSum += g.colWidth(c);
  for (int r = 0; r < g.rowCount(); ++r) in.rowHeightSum += g.rowHeight(r);
  in.headerPanelHeight = Panel7->height();
  for (size_t k = 0; k < 4; ++k) in.checked[k] = groupChecks[k]->isChecked();
  in.arrangement = arrangementOf(RadioButton1->isChecked(), RadioButton2->isChecked());
  in.toolStripHeight = Panel1->height();
  in.statusHeight = Lmess->height();
  in.refreshButtonRight = Button3->x() + Button3->width();
  for (const QWidget* control : Panel1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (control->isVisibleTo(Panel1))
      in.toolStripRight = std::max(in.toolStripRight, control->geometry().right() + 1);
  in.metrics = metricsSource_();

  const TableSizing sizing = sizeWindowToTables(in);
  for (size_t k = 0; k < 4; ++k)
    if (in.checked[k]) groupPanels[k]->resize(sizing.panelWidth, sizing.panelHeight);
  setOuterSize(sizing.windowWidth, sizing.windowHeight);
  layoutGroupPanels();
}

void TForm1::N18Click() {
  markedRow = -1;
  markedOverallRow = -1;
  markedClub_.clear();
  markedOverallClub_.clear();
  for (int k = 1; k <= groupCount(view); ++k) {
    currentGrid = groupGridOf(view.groupGrids, view.category, k);
    if (StringGrid* grid = gridOf(currentGrid)) grid->refresh();
  }
  StringGrid5->refresh();
}

}  // namespace talvernix
