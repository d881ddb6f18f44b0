// TForm1's view commands: showing a view and applying what its build left, the category switch,
// the matchday box and the clicks on the grids.
#include "app/Talvernixu.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <algorithm>

#include "app/ChanceWork.h"
#include "app/FormDesign.h"
#include "app/KeyWindow.h"
#include "platform/qt/StringGrid.h"
#include "presentation/CellRenderer.h"
#include "views/ViewFrame.h"
#include "views/ViewTable.h"

namespace talvernix {

using namespace form;

// Building comes first because the chance request, the outcome and the group grids read below all
// belong to the view just built. The panels are laid out before the outcome is applied, since an
// outcome that asks for the overall table hides the group panels again.
void TForm1::showView() {
  season_.setDebugLevel(debugLevel);
  season_.build();
  // The chances' seasons are played out on a worker thread while the view says "計算中…"; a newer
  // command stops them, and an answer for a state no longer on show is dropped.
  if (std::optional<ChanceRequest> request = season_.chanceRequest()) {
    // An answer the season accepts runs this whole method again, so the tables, charts and labels
    // are all redone with the chances in them. A refused answer changes nothing on screen.
    chanceWork_->start(std::move(*request), [this](ChanceAnswer answer) {
      if (season_.takeChances(std::move(answer))) showView();
    });
  } else {
    chanceWork_->stop();
  }
  // A build that went through no group leaves lastGroup at 0, and currentGrid then keeps pointing
  // at the grid of an earlier build or command.
  if (view.outcome.lastGroup > 0)
    currentGrid = groupGridOf(season_.gridModels(), view.category, view.outcome.lastGroup);
  showRaceCharts();
  showClubChart();
  layoutGroupPanels();
  applyViewOutcome(true);
}

// Shapes the grids without building a view, so the legend, the menu items and the choice of panel
// stay as they are.
void TForm1::setupGrids() {
  season_.setDebugLevel(debugLevel);
  season_.shapeGrids();
  applyViewOutcome(false);
}

// Empty strings and unset flags in the outcome mean "leave the control as it is", so a label can
// keep the text of an earlier view. Only a call from showView, with afterShowView true, goes on to
// the legend, the menus and the overall panel.
void TForm1::applyViewOutcome(bool afterShowView) {
  const ViewOutcome& out = view.outcome;
  if (out.statusBlue) setTextColour(Lmess, kBlue);
  if (!out.title.empty())
    setTitleText(LblDispCont, QString::fromStdString(out.title), GroupBox1->x());
  if (!out.overallTitle.empty()) setLabelText(Label8, QString::fromStdString(out.overallTitle));
  if (out.overallHeaderSized) sizeOverallHeader();
  if (!out.diagnosticView.empty()) setLabelText(TestT, QString::fromStdString(out.diagnosticView));
  if (afterShowView) {
    // The legend goes in before the tooltip is put together, because the tooltip starts with the
    // text Lmess holds at that moment.
    if (out.legendSet) setStatusText(out.legend);
    // The legend line is short; the whole key stays at hand under the pointer.
    Lmess->setToolTip(Lmess->text().trimmed() + QStringLiteral("\n\n") +
                      QString::fromStdString(viewKeyText(view.viewMode)));
    for (const ViewRow& row : viewRows())
      if (const char* name = popupItemName(row))
        action(name)->setEnabled(popupItemEnabled(out.popup, row.code));
    action(findView(kViewCategory)->menu.objectName)
        ->setEnabled(out.categoryViewEnabled && view.category == kCategoryJ2J3);
    if (out.overallShown) showOverallPanel();
  }
  refreshGroupGrids();
  StringGrid5->refresh();
}

void TForm1::showOverallPanel() {
  for (DockPanel* panel : groupPanels) panel->hide();
  Panel6->show();
  PanelBack->relayout();
}

void TForm1::Legend1Click() {
  KeyWindow key(view.viewMode, Lmess->text(), this);
  runDialog_(key);
}

void TForm1::refreshGroupGrids() {
  for (StringGrid* grid : groupGrids) grid->refresh();
}

void TForm1::selectView(int mode) {
  season_.setView(mode);
  showView();
}

void TForm1::chooseViewItem(ViewModeCode item) {
  if (season_.chooseViewItem(item)) showView();
}

// Check box and header captions of the category; the switch also sets which boxes are checked.
void TForm1::applyCategoryCaptions(bool setChecks) {
  // The category is read from the box and not from the season, because ComboBox1Select calls this
  // before it hands the new category on. An index that is neither category changes nothing.
  const int category = ComboBox1->currentIndex();
  if (category == kCategoryJ1) {
    for (size_t k = 0; k < 4; ++k) {
      groupChecks[k]->setText(qt(kJ1GroupNames[k]));
      groupChecks[k]->setVisible(k < 2);  // J1 has two groups: no blank boxes
    }
    if (setChecks) {
      CheckBox1->setChecked(true);
      CheckBox2->setChecked(true);
      CheckBox3->setChecked(false);
      CheckBox4->setChecked(false);
    }
    setLabelText(Label1, qt(kJ1GroupNames[0]));
    setLabelText(Label2, qt(kJ1GroupNames[1]));
  } else if (category == kCategoryJ2J3) {
    for (size_t k = 0; k < 4; ++k) {
      groupChecks[k]->setText(qt(kJ2J3GroupNames[k]));
      groupChecks[k]->setVisible(true);
      if (setChecks) groupChecks[k]->setChecked(true);
      setLabelText(groupLabels[k], qt(kJ2J3GroupNames[k]));
    }
  }
}

// The marked row and the selected panel belong to the old category's tables, so both are dropped
// first. The matchday box is filled only after the season has the new category, whose matchdays it
// offers.
void TForm1::ComboBox1Select() {
  markedRow = -1;
  selectedGroupPanel = 0;
  applyCategoryCaptions(true);
  season_.setCategory(ComboBox1->currentIndex());
  if (debugLevel > 0) setLabelText(TestT, QString::number(view.viewMode));
  writeSettings();
  offerMatchdays();
  if (season_.hasGames()) showDateText();
  rebuildTables(false);
}

void TForm1::offerMatchdays() {
  AsOfBox->clear();
  AsOfBox->addItem(qt(kLatestTablesText), 0);
  for (int m : season_.offeredMatchdays()) AsOfBox->addItem(QStringLiteral("第%1節").arg(m), m);
  // findData gives -1 when the season's matchday is not on offer, and max turns that into index 0,
  // the latest tables. With matchdays 3 and 5 offered, 5 selects index 2 and 4 falls back to 0.
  AsOfBox->setCurrentIndex(std::max(0, AsOfBox->findData(season_.asOfMatchday())));
}

void TForm1::AsOfBoxSelect() {
  const int chosen = AsOfBox->currentData().toInt();
  // Choosing the matchday already on show, or any without games, rebuilds nothing.
  if (chosen == season_.asOfMatchday() || !season_.hasGames()) return;
  season_.chooseMatchday(chosen);
  showDateText();
  rebuildTables(false);
}

void TForm1::showDateText() {
  Label9->setText(QString::fromStdString(season_.dateText()));
  Label9->adjustSize();
}

void TForm1::SG001Click(StringGrid* sender) {
  selectedGroupPanel = sender->model().tag();
  paintGroupHeaders();
}

void TForm1::SG001DblClick(StringGrid* sender, int row) {
  // Header rows stand for no club: with one fixed row, a double click on row 0 is ignored.
  if (row < sender->model().fixedRows()) return;
  markedGrid = sender->model().tag();
  const std::string& club = sender->model().clubOfRow(row);
  // The mark is settled before setMyClub, which may rebuild the view and with it the model that
  // club was read from. A club row clears the mark with -1, as the club itself is highlighted
  // instead.
  markedRow = club.empty() ? row : -1;
  if (!club.empty()) setMyClub(club);
  refreshGroupGrids();
}

void TForm1::StringGrid5DblClick(int row) {
  if (row < StringGrid5->model().fixedRows()) return;
  const std::string& club = StringGrid5->model().clubOfRow(row);
  markedOverallRow = club.empty() ? row : -1;
  if (!club.empty()) setMyClub(club);
  // Needed even when the club was already mine: setMyClub then returns at once, but the row mark
  // may have changed.
  StringGrid5->refresh();
}

void TForm1::ClearMyClubClick() {
  setMyClub(std::string());
}

void TForm1::setMyClub(std::string club) {
  // Choosing the same club again neither writes the settings nor rebuilds the view.
  if (club == season_.myClub()) return;
  season_.setMyClub(std::move(club));
  writeSettings();
  showChartHighlight();
  // The club page follows the club chosen.
  if (view.viewMode == kViewClub && season_.hasGames()) showView();
  refreshGroupGrids();
  StringGrid5->refresh();
}

}  // namespace talvernix
