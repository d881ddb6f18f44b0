// TForm1, the main window: its controls (named as in the form), the state that lives between
// commands, start-up, the full rebuild, command routing, the category switch, the settings, the
// panel layout, the data commands and the diagnostics.
#pragma once

#include <QDateTime>
#include <QDeadlineTimer>
#include <QFrame>
#include <QMainWindow>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "app/ChanceWork.h"
#include "app/core/SettingsFile.h"
#include "platform/MessageSink.h"
#include "platform/qt/QtTextMeasure.h"
#include "presentation/PanelLayout.h"
#include "presentation/WindowPlacement.h"
#include "season/SeasonOnShow.h"
#include "standings/TeamRecord.h"
#include "views/ViewContext.h"

class QAction;
class QCheckBox;
class QComboBox;
class QDialog;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;

namespace talvernix {

class Clipboard;
class FileDialog;
class RaceChartView;
class StringGrid;
class UrlOpener;
struct TableImage;

// A panel whose children are aligned as in the form: one to the top (keeping its height), one
// filling the rest.
class DockPanel : public QFrame {
 public:
  explicit DockPanel(QWidget* parent = nullptr) : QFrame(parent) {}
  void setTopChild(QWidget* w) { top_ = w; }
  void setClientChild(QWidget* w) { client_ = w; }
  // Below the client while shown: a share of the panel's height.
  void setBottomChild(QWidget* w) { bottom_ = w; }
  void relayout();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QWidget* top_ = nullptr;
  QWidget* client_ = nullptr;
  QWidget* bottom_ = nullptr;
};

class TForm1 : public QMainWindow {
  Q_OBJECT

 public:
  // programFolder holds "GameData.J23" and "Talvernix.ini". messages receives every message
  // box; without one the window shows dialogs itself.
  explicit TForm1(std::filesystem::path programFolder, int debugLevel = 0,
                  MessageSink* messages = nullptr, QWidget* parent = nullptr);
  ~TForm1() override;

  // --- State between commands that the tests set and read ---
  int markedGrid = 0;
  int markedRow = -1;
  int markedOverallRow = 0;
  int selectedGroupPanel = 0;
  std::filesystem::path currentDataPath;
  std::string webAddress;  // CP932, as the settings file stores it
  // The group grid the last build (or grid command) went through last: what "画面サイズ最適化"
  // sizes to and what "表のCOPY" copies when no group panel is selected.
  GridModel* currentGrid = nullptr;

  int viewMode() const { return view.viewMode; }
  // The matchday the tables are shown after; 0 for the latest tables.
  int asOfMatchday() const { return season_.asOfMatchday(); }
  // The chances of the view on show are being played out on the worker thread.
  bool chancesBusy() const { return chanceWork_->busy(); }
  void setViewMode(int mode) { season_.setView(mode); }
  // Fewer seasons than the 40,000 for tests whose point holds for any number of them.
  void setChanceSeasons(int seasons) { season_.setChanceSeasons(seasons); }
  const ViewContext& viewContext() const { return view; }
  const SeasonOnShow& season() const { return season_; }
  const GroupLists& groupLists() const { return season_.groups(); }
  MessageSink& messages() { return *messages_; }
  QAction* action(const char* objectName) const;
  // The widget showing a grid model of the view.
  StringGrid* gridOf(const GridModel* model) const;
  // System metrics come from the screen unless a test supplies them.
  void setSystemMetricsSource(std::function<SystemMetrics()> source);
  // The usable areas of the screens, where stored window positions are brought; the system's
  // unless a test supplies them.
  void setScreenAreasSource(std::function<std::vector<ScreenRect>()> source);
  // The clipboard, the browser, the open dialog and the clock are the system's unless a test
  // puts its own in place (the caller keeps them alive).
  void setClipboard(Clipboard* clipboard);
  void setUrlOpener(UrlOpener* opener);
  void setFileDialog(FileDialog* dialog);
  void setClock(std::function<QDateTime()> clock);
  // The window's outer size as the settings store it.
  QSize outerSize() const;

  // --- Start-up, data, views ---
  void FormShow();
  // Loads a data file into the season and shows it; false when the file cannot be read (the
  // status line says so) or holds no games, and the season on show stays. A missing file is
  // reported in a message box only when reportMissing is set (at start-up it is the first run's
  // usual state).
  bool loadDataFile(const std::filesystem::path& path, bool reportMissing);
  void showView();
  void setupGrids();
  void setStatusText(const std::string& text);  // UTF-8
  void setStatusColour(const QColor& colour);

  // --- Settings ---
  void readSettings();
  void writeSettings();
  std::filesystem::path settingsPath() const { return programFolder / "Talvernix.ini"; }

  // --- Panel layout and sizing ---
  void layoutGroupPanels();
  void sizeGroupHeaders();
  void sizeOverallHeader();
  void paintGroupHeaders();

  // --- Command handlers ---
  // A view item of the menus (the row of the view table with that code): shows its view, or for
  // a variant switch the current view's variant, if it has one.
  void chooseViewItem(ViewModeCode item);
  void Q1Click();
  void N10Click();
  void N11Click();
  void N17Click();
  void N18Click();
  void ComboBox1Select();
  // The matchday box beside the date label: the tables after the chosen matchday.
  void AsOfBoxSelect();
  void CheckBox4Click();
  void Button3Click();
  void SG001Click(StringGrid* sender);
  // A double click on a row of a grid: the club the row stands for becomes my club; a row that
  // stands for no club is marked on its own.
  void SG001DblClick(StringGrid* sender, int row);
  void StringGrid5DblClick(int row);
  // "マイクラブの解除".
  void ClearMyClubClick();

  // Results page, paste and file commands; table copy and capture.
  void Web1Click();
  void Button1Click();
  void Button2Click();
  void N7Click();
  void N8Click();
  // "別ファイルの読込" after its dialog: the command line's file and a dropped file come here too.
  // false when the file cannot be read (the data on show stays) or holds no games.
  bool openDataFile(const std::filesystem::path& path);
  void Button4Click();
  void N12Click();
  void N15Click();
  // "表を画像で保存…": the selected table or chart alone, as PNG or SVG; see ChartPanels.cpp.
  void SaveTableImageClick();
  // The band over a capture of the window: the view on show, and its group when one group's
  // panel is shown alone; no title (no band) without data.
  TableImage captureHeading();
  // "YYYYMMDD_S" of now; also puts it into the notice strip with the extension.
  std::string makeTimeStamp(const std::string& extension);

  // --- The results page address, the about box ---
  void WebAddr1Click();
  void About1Click();
  // "凡例": the marks and colours of the view on show, in a small window.
  void Legend1Click();
  // Modal dialogs run through this; tests put a runner in place that answers without a nested
  // event loop. Returns the dialog's result code.
  using DialogRunner = std::function<int(QDialog&)>;
  void setDialogRunner(DialogRunner runner);

  // --- Diagnostics ---
  void Path1Click();
  void Check1Click();
  // One line of "DebFile.txt" when debugLevel is above 0: flag 0 starts the log afresh, a flag
  // above 0 appends, a flag below 0 writes nothing.
  void writeDebugLog(int record, int flag, const std::string& cp932Text);

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // --- Controls, named as in the form ---
  QLabel* Lmess = nullptr;
  QLabel* LabelWeb = nullptr;
  QLabel* Label7 = nullptr;
  QFrame* Panel1 = nullptr;
  QLabel* LblDispCont = nullptr;
  QLabel* TestT = nullptr;
  QLabel* Label9 = nullptr;
  QLabel* L123 = nullptr;
  QGroupBox* GroupBox1 = nullptr;
  QCheckBox* CheckBox1 = nullptr;
  QCheckBox* CheckBox2 = nullptr;
  QCheckBox* CheckBox3 = nullptr;
  QCheckBox* CheckBox4 = nullptr;
  QGroupBox* RadioGroup1 = nullptr;
  QRadioButton* RadioButton1 = nullptr;
  QRadioButton* RadioButton2 = nullptr;
  QPushButton* Button3 = nullptr;
  QComboBox* ComboBox1 = nullptr;
  QComboBox* AsOfBox = nullptr;
  QFrame* Panel3 = nullptr;
  QLabel* Label6 = nullptr;
  QPushButton* Button4 = nullptr;
  DockPanel* PanelBack = nullptr;
  DockPanel* Panel6 = nullptr;
  QFrame* Panel11 = nullptr;
  QLabel* Label8 = nullptr;
  StringGrid* StringGrid5 = nullptr;
  DockPanel* P001 = nullptr;
  DockPanel* P002 = nullptr;
  DockPanel* P003 = nullptr;
  DockPanel* P004 = nullptr;
  QFrame* Panel7 = nullptr;
  QFrame* Panel8 = nullptr;
  QFrame* Panel9 = nullptr;
  QFrame* Panel10 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  StringGrid* SG001 = nullptr;
  StringGrid* SG002 = nullptr;
  StringGrid* SG003 = nullptr;
  StringGrid* SG004 = nullptr;
  QFrame* Panel2 = nullptr;
  QLabel* Label5 = nullptr;
  QPushButton* Button1 = nullptr;
  QPushButton* Button2 = nullptr;
  QMenu* PopupMenu1 = nullptr;

  // The same controls by group panel number - 1.
  std::array<QCheckBox*, 4> groupChecks{};
  std::array<DockPanel*, 4> groupPanels{};
  std::array<QFrame*, 4> headerPanels{};
  std::array<QLabel*, 4> groupLabels{};
  std::array<StringGrid*, 4> groupGrids{};
  // The charts of views 24 and 25, made when first shown; they stand in for the grids.
  std::array<RaceChartView*, 4> raceCharts{};
  RaceChartView* clubChart_ = nullptr;  // the club page's race, below its table

  // --- State ---
  int debugLevel = 0;
  std::filesystem::path programFolder;
  std::filesystem::path defaultDataPath;
  QtTextMeasure textMeasure;
  SeasonOnShow season_;  // the data, category, matchday and view on show; after textMeasure
  // A paste parsed and waiting for the folder's lock while another instance saves there; tried
  // again from a timer until pasteDeadline_, so the window paints and answers meanwhile.
  std::optional<ParsedSeason> pendingPaste_;
  QDeadlineTimer pasteDeadline_;
  bool closeAfterPaste_ = false;  // the window was closed while the paste waited
  // The data file's text as this window last showed it (nullopt: none), so a paste can tell
  // another window's paste on disk from its own.
  std::optional<std::string> dataFileShown_;
  const ViewContext& view;  // the season's grid models, view, category and outcome
  // The chances' seasons off the UI thread; gone (its thread stopped) before the season is.
  std::unique_ptr<ChanceWork> chanceWork_ = std::make_unique<ChanceWork>();

  void createControls();
  void createGrids();
  void arrangeClient();
  void selectView(int mode);
  void applyCategoryCaptions(bool setChecks);
  void applyViewOutcome(bool afterShowView);
  void showOverallPanel();
  // Builds the view on show whole and lays out its panels: after new data (newData) and after a
  // category switch.
  void rebuildTables(bool newData);
  void showNoDataPrompt();
  void storePendingPaste();
  // The matchday box offers the season's matchdays and shows the one chosen.
  void offerMatchdays();
  // After new data came into the season: the matchday box, the status and date, the tables.
  void showNewData();
  void showDateText();
  // PanelBack holds tables (neither the no-data prompt nor the paste panel stands in its place).
  bool tablesOnShow() const;
  bool groupPanelChosen(size_t k) const;  // group panel k+1 is checked and the category has it
  void applyGroupChoice();
  void relayoutGroupChoice();
  // rebuild: build the view on show again for the new font (no view yet at start-up).
  void setGroupGridFontStep(int step, bool rebuild = true);
  // Sizing the window to the tables on show ("画面サイズ最適化"), and the first start's choice of
  // font and layout that shows every club.
  TableSizing tableSizing() const;
  void applyTableSizing(const TableSizing& sizing);
  void fitTablesToScreen();
  // The right edge of the tool strip's controls standing in one row, as designed.
  int toolStripDesignRight() const;
  static std::string pathText(const std::filesystem::path& path);  // CP932, for messages
  void refreshGroupGrids();
  // My club (CP932; empty: none) into the season, the settings file, the grids and charts.
  void setMyClub(std::string club);
  void setRadioChecked(QRadioButton* button, bool checked);
  SettingsState currentSettings() const;
  void applySettings(const SettingsState& state);
  void setOuterSize(int width, int height);
  void installCellDrawing();
  // The no-data prompt's hint at a saved file and the name of a data file on show other than
  // "GameData.J23"; see DataFileOnShow.cpp.
  void createDesktopControls();
  // The charts in the group panels in a chart view, the grids otherwise; see ChartPanels.cpp.
  void showRaceCharts();
  RaceChartView* raceChartOf(size_t panel);
  void showClubChart();
  void showChartHighlight();
  // The notice strip and the status line name a file just written, with its folder.
  void showWrittenFile(const std::filesystem::path& file);
  void setShownDataFile(const std::filesystem::path& path);
  // The address dialog; true when an address was accepted (and kept).
  bool askWebAddress();
  // The notice strip after a paste that worked: how many games, as of which date.
  void showPasteNotice();

  std::unique_ptr<MessageSink> ownMessages_;
  MessageSink* messages_ = nullptr;
  std::function<SystemMetrics()> metricsSource_;
  std::function<std::vector<ScreenRect>()> screensSource_;
  std::unique_ptr<Clipboard> ownClipboard_;
  std::unique_ptr<UrlOpener> ownUrlOpener_;
  std::unique_ptr<FileDialog> ownFileDialog_;
  Clipboard* clipboard_ = nullptr;
  UrlOpener* urlOpener_ = nullptr;
  FileDialog* fileDialog_ = nullptr;
  std::function<QDateTime()> clock_;
  QWidget* client_ = nullptr;
  bool shown_ = false;
  int gridFontStep_ = 0;  // presses of "文字：大" from the design font; negative for "文字：小"
  // A first start (no settings file) fits the tables to the screen once they are on show,
  // unless the user chose a font or layout before that.
  bool fitTablesPending_ = false;
  // The tool strip's controls where the design puts them; a narrow window wraps the right
  // ones onto a second row.
  std::vector<std::pair<QWidget*, QPoint>> toolStripPlaces_;
  DialogRunner runDialog_;
  QLabel* LabelOpenFile = nullptr;
  QLabel* LblDataFile = nullptr;
  std::filesystem::path shownDataFile_;  // empty: "GameData.J23" or no data on show
};

}  // namespace talvernix
