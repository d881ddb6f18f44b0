// TForm1: the main window's controls, start-up, full rebuild, view commands, category switch,
// settings and panel layout. The data commands and the diagnostics have files of their own.
#include "app/Talvernixu.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScreen>
#include <algorithm>

#include "app/MenuTable.h"
#include "matchdata/GameData.h"
#include "matchdata/GameParser.h"
#include "platform/FileStore.h"
#include "platform/Text.h"
#include "platform/qt/Clipboard.h"
#include "platform/qt/FileDialog.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/QPainterCanvas.h"
#include "platform/qt/QtMessageSink.h"
#include "platform/qt/QtText.h"
#include "platform/qt/StringGrid.h"
#include "platform/qt/SystemMetrics.h"
#include "platform/qt/UrlOpener.h"
#include "presentation/CellRenderer.h"
#include "standings/Accumulation.h"
#include "standings/GamesAsOf.h"
#include "views/ViewBuilder.h"
#include "views/ViewFrame.h"
#include "views/ViewTable.h"

namespace talvernix {
namespace {

// The window's own texts (UTF-8).
constexpr const char* kWindowCaption = "Talvernix   <2026Morlaquent 1.1>　";
constexpr const char* kLabelWebText = "Webサイトからデータを取得してください";
constexpr const char* kLabel7Text = "メニュー： [File]-[Webサイトを開く]を実行";
constexpr const char* kLblDispContText = "結果表示";
constexpr const char* kGroupBox1Text = "表示グループ";
constexpr const char* kRadioGroup1Text = "表示レイアウト";
constexpr const char* kRadioButton1Text = "4 x 1 （縦）";
constexpr const char* kRadioButton2Text = "2 x 2 （タイル）";
constexpr const char* kButton3Text = "画面更新";
constexpr const char* kButton3Hint = "画面に合わせて表を最適化";
constexpr const char* kLatestTablesText = "最新";
constexpr const char* kAsOfBoxHint = "その節が終わった時点の表と図（最新：すべての試合）";
constexpr const char* kCategoryJ1Text = "J1";
constexpr const char* kCategoryJ2J3Text = "J2･J3";
constexpr const char* kButton4Text = "確認";
constexpr const char* kLabel5Text = "Webサイトを貼り付ける";
constexpr const char* kButton1Text = "貼付け";
constexpr const char* kButton2Text = "キャンセル";
constexpr const char* kOpenFailedText = "OPEN不可";
constexpr const char* kDataNotReadable = "試合データファイルを読み込めません\n";
constexpr std::array<const char*, 4> kDesignGroupNames{"East-A", "East-B", "West-A", "West-B"};
constexpr std::array<const char*, 4> kJ2J3GroupNames{"EAST-A", "EAST-B", "WEST-A", "WEST-B"};
constexpr std::array<const char*, 4> kJ1GroupNames{"J1 EAST", "J1 WEST", "", ""};

// Font faces of the form.
constexpr const char* kMincho = "ＭＳ 明朝";
constexpr const char* kGothic = "ＭＳ ゴシック";
constexpr const char* kPGothic = "ＭＳ Ｐゴシック";
constexpr const char* kMeiryo = "メイリオ";
constexpr const char* kTahoma = "Tahoma";

// Design sizes.
constexpr int kClientWidth = 1430;
constexpr int kClientHeight = 1046;
constexpr int kPanel1Height = 69;
constexpr int kLmessHeight = 16;
constexpr int kPanel11Height = 48;
constexpr int kGridRowHeight = 22;
constexpr int kGridFontSize = 19;

// Colours.
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
const QColor kMaroon(128, 0, 0);
const QColor kPurple(128, 0, 128);
const QColor kBtnHighlight(255, 255, 255);
const QColor kMoneyGreen(192, 220, 192);
const QColor kPanel1Colour(230, 230, 240);
const QColor kHeaderColour(230, 230, 223);
const QColor kSelectedHeaderColour(230, 200, 100);
const QColor kFrameColour(220, 235, 223);

QString qt(const char* utf8Text) {
  return QString::fromUtf8(utf8Text);
}

void setBackground(QWidget* w, const QColor& colour) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, colour);
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

void setTextColour(QWidget* w, const QColor& colour) {
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, colour);
  p.setColor(QPalette::ButtonText, colour);
  w->setPalette(p);
}

template <typename W>
W* named(W* w, const char* name) {
  w->setObjectName(qt(name));
  return w;
}

QLabel* makeLabel(QWidget* parent, const char* name, const char* text, const QFont& font, int x,
                  int y) {
  auto* label = named(new QLabel(qt(text), parent), name);
  label->setFont(font);
  label->move(x, y);
  label->adjustSize();
  return label;
}

void setLabelText(QLabel* label, const QString& text) {
  label->setText(text);
  label->adjustSize();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// DockPanel

void DockPanel::relayout() {
  int top = 0;
  if (top_ != nullptr) {
    top_->setGeometry(0, 0, width(), top_->height());
    top = top_->height();
  }
  if (client_ != nullptr) client_->setGeometry(0, top, width(), std::max(0, height() - top));
}

void DockPanel::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  relayout();
}

// ---------------------------------------------------------------------------------------------
// Construction

TForm1::TForm1(std::filesystem::path folder, int debug, MessageSink* sink, QWidget* parent)
    : QMainWindow(parent),
      debugLevel(debug),
      programFolder(std::move(folder)),
      textMeasure(pixelFont(kMincho, kGridFontSize, true)),
      season_(textMeasure),
      view(season_.context()) {
  setObjectName(QStringLiteral("Form1"));
  if (sink == nullptr) {
    ownMessages_ = std::make_unique<QtMessageSink>();
    sink = ownMessages_.get();
  }
  messages_ = sink;
  metricsSource_ = [this] { return querySystemMetrics(this); };
  screensSource_ = [] {
    std::vector<ScreenRect> areas;
    for (const QScreen* screen : QGuiApplication::screens()) {
      const QRect a = screen->availableGeometry();
      areas.push_back({a.x(), a.y(), a.width(), a.height()});
    }
    return areas;
  };
  ownClipboard_ = std::make_unique<QtClipboard>();
  ownUrlOpener_ = std::make_unique<QtUrlOpener>();
  ownFileDialog_ = std::make_unique<QtFileDialog>();
  clipboard_ = ownClipboard_.get();
  urlOpener_ = ownUrlOpener_.get();
  fileDialog_ = ownFileDialog_.get();
  clock_ = [] { return QDateTime::currentDateTime(); };

  setWindowTitle(qt(kWindowCaption));
  setFont(pixelFont(kTahoma, 11));
  defaultDataPath = programFolder / "GameData.J23";
  currentDataPath = defaultDataPath;
  view.debugLevel = debugLevel;

  createControls();
  createGrids();
  createDesktopControls();
  auto* bar = named(new QMenuBar(this), "MainMenu1");
  setMenuBar(bar);
  PopupMenu1 = named(new QMenu(this), "PopupMenu1");
  buildMenus(*this, *bar, *PopupMenu1);
  action("Check1")->setEnabled(debugLevel > 0);
  // Ctrl+= is Ctrl++ without the shift key on many keyboards.
  action("N10")->setShortcuts({action("N10")->shortcut(), QKeySequence(QStringLiteral("Ctrl+="))});

  resize(kClientWidth, kClientHeight + bar->sizeHint().height());
  move(0, 0);
  arrangeClient();
}

TForm1::~TForm1() = default;

void TForm1::createControls() {
  client_ = named(new QWidget(this), "ClientArea");
  client_->resize(kClientWidth, kClientHeight);
  client_->installEventFilter(this);
  setCentralWidget(client_);

  Lmess = named(new QLabel(client_), "Lmess");
  Lmess->setFont(pixelFont(kMincho, 16));
  setTextColour(Lmess, kBlue);
  setBackground(Lmess, kBtnHighlight);

  // Panel1: the tool strip.
  Panel1 = named(new QFrame(client_), "Panel1");
  Panel1->setFrameShape(QFrame::StyledPanel);
  LblDispCont =
      makeLabel(Panel1, "LblDispCont", kLblDispContText, pixelFont(kGothic, 21, true), 152, 11);
  TestT = makeLabel(Panel1, "TestT", "", font(), 904, 15);
  Label9 = makeLabel(Panel1, "Label9", "", pixelFont(kGothic, 15), 792, 48);
  L123 = makeLabel(Panel1, "L123", "", pixelFont(kMincho, 21, true), 16, 16);
  L123->hide();

  GroupBox1 = named(new QGroupBox(qt(kGroupBox1Text), Panel1), "GroupBox1");
  GroupBox1->setGeometry(407, 4, 182, 59);
  GroupBox1->setFont(pixelFont(kTahoma, 12));
  setTextColour(GroupBox1, kPurple);
  const std::array<QPoint, 4> checkPlaces{QPoint(16, 16), QPoint(96, 16), QPoint(16, 34),
                                          QPoint(96, 34)};
  const std::array<const char*, 4> checkNames{"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4"};
  for (size_t k = 0; k < 4; ++k) {
    auto* box = named(new QCheckBox(qt(kDesignGroupNames[k]), GroupBox1), checkNames[k]);
    box->move(checkPlaces[k]);
    box->resize(78, 18);
    box->setChecked(true);
    connect(box, &QCheckBox::toggled, this, [this] { CheckBox4Click(); });
    connect(box, &QCheckBox::clicked, this, [this] { relayoutGroupChoice(); });
    groupChecks[k] = box;
  }
  CheckBox1 = groupChecks[0];
  CheckBox2 = groupChecks[1];
  CheckBox3 = groupChecks[2];
  CheckBox4 = groupChecks[3];

  RadioGroup1 = named(new QGroupBox(qt(kRadioGroup1Text), Panel1), "RadioGroup1");
  RadioGroup1->setGeometry(616, 4, 137, 59);
  RadioButton1 = named(new QRadioButton(qt(kRadioButton1Text), Panel1), "RadioButton1");
  RadioButton1->move(648, 20);
  RadioButton1->adjustSize();
  RadioButton1->setChecked(true);
  RadioButton2 = named(new QRadioButton(qt(kRadioButton2Text), Panel1), "RadioButton2");
  RadioButton2->move(648, 38);
  RadioButton2->adjustSize();
  for (QRadioButton* button : {RadioButton1, RadioButton2})
    connect(button, &QRadioButton::clicked, this, [this] { relayoutGroupChoice(); });

  Button3 = named(new QPushButton(qt(kButton3Text), Panel1), "Button3");
  Button3->setGeometry(784, 4, 89, 43);
  Button3->setToolTip(qt(kButton3Hint));
  Button3->setCursor(Qt::PointingHandCursor);
  connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });

  ComboBox1 = named(new QComboBox(Panel1), "ComboBox1");
  ComboBox1->setGeometry(48, 11, 91, 22);
  ComboBox1->setFont(pixelFont(kMincho, 15));
  ComboBox1->setEditable(false);  // a typed text would leave no category selected
  ComboBox1->addItem(qt(kCategoryJ1Text));
  ComboBox1->addItem(qt(kCategoryJ2J3Text));
  ComboBox1->setCurrentIndex(kCategoryJ2J3);
  connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Select(); });

  // Beside the date it decides, clear of the notice strip that a dated save shows at (8, 40).
  AsOfBox = named(new QComboBox(Panel1), "AsOfBox");
  AsOfBox->setGeometry(920, 44, 91, 22);
  AsOfBox->setFont(pixelFont(kMincho, 15));
  AsOfBox->setToolTip(qt(kAsOfBoxHint));
  AsOfBox->addItem(qt(kLatestTablesText), 0);
  connect(AsOfBox, &QComboBox::activated, this, [this] { AsOfBoxSelect(); });

  Panel3 = named(new QFrame(Panel1), "Panel3");
  Panel3->setGeometry(8, 40, 377, 25);
  Panel3->setFrameShape(QFrame::StyledPanel);
  Label6 = makeLabel(Panel3, "Label6", "", pixelFont(kMeiryo, 13), 56, 3);
  setTextColour(Label6, kRed);
  Button4 = named(new QPushButton(qt(kButton4Text), Panel3), "Button4");
  Button4->setGeometry(8, 1, 41, 22);
  connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
  Panel3->hide();

  // The no-data prompt.
  LabelWeb = makeLabel(client_, "LabelWeb", kLabelWebText, pixelFont(kMeiryo, 29), 16, 219);
  setTextColour(LabelWeb, kRed);
  Label7 = makeLabel(client_, "Label7", kLabel7Text, pixelFont(kMeiryo, 21), 8, 264);
  setTextColour(Label7, kMaroon);

  // PanelBack with the group panels and the cross-group panel.
  PanelBack = named(new DockPanel(client_), "PanelBack");

  Panel6 = named(new DockPanel(PanelBack), "Panel6");
  Panel11 = named(new QFrame(Panel6), "Panel11");
  Panel11->resize(Panel11->width(), kPanel11Height);
  Label8 = makeLabel(Panel11, "Label8", "", pixelFont(kMeiryo, 19), 0, 0);
  setTextColour(Label8, kBlue);
  Panel6->setTopChild(Panel11);
  PanelBack->setClientChild(Panel6);
  Panel6->hide();

  const std::array<const char*, 4> panelNames{"P001", "P002", "P003", "P004"};
  const std::array<const char*, 4> headerNames{"Panel7", "Panel8", "Panel9", "Panel10"};
  const std::array<const char*, 4> labelNames{"Label1", "Label2", "Label3", "Label4"};
  for (size_t k = 0; k < 4; ++k) {
    auto* panel = named(new DockPanel(PanelBack), panelNames[k]);
    auto* header = named(new QFrame(panel), headerNames[k]);
    header->setProperty("Tag", static_cast<int>(101 + k));
    setBackground(header, kBtnHighlight);
    auto* label =
        makeLabel(header, labelNames[k], kDesignGroupNames[k], pixelFont(kTahoma, 15, true), 0, 0);
    setTextColour(label, kBlue);
    header->resize(header->width(), label->height());
    panel->setTopChild(header);
    groupPanels[k] = panel;
    headerPanels[k] = header;
    groupLabels[k] = label;
  }
  P001 = groupPanels[0];
  P002 = groupPanels[1];
  P003 = groupPanels[2];
  P004 = groupPanels[3];
  Panel7 = headerPanels[0];
  Panel8 = headerPanels[1];
  Panel9 = headerPanels[2];
  Panel10 = headerPanels[3];
  Label1 = groupLabels[0];
  Label2 = groupLabels[1];
  Label3 = groupLabels[2];
  Label4 = groupLabels[3];

  // Panel2: the paste panel.
  Panel2 = named(new QFrame(client_), "Panel2");
  Panel2->resize(233, 81);
  Panel2->setFrameShape(QFrame::StyledPanel);
  setBackground(Panel2, kMoneyGreen);
  Label5 = makeLabel(Panel2, "Label5", kLabel5Text, pixelFont(kPGothic, 13, true), 8, 8);
  Button1 = named(new QPushButton(qt(kButton1Text), Panel2), "Button1");
  Button1->setGeometry(8, 36, 105, 33);
  Button1->setCursor(Qt::PointingHandCursor);
  Button1->setAutoDefault(true);  // Enter pastes once the button has the focus
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  Button2 = named(new QPushButton(qt(kButton2Text), Panel2), "Button2");
  Button2->setGeometry(120, 36, 105, 33);
  Button2->setCursor(Qt::PointingHandCursor);
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
}

void TForm1::createGrids() {
  const QFont gridFont = pixelFont(kMincho, kGridFontSize, true);
  const std::array<const char*, 4> gridNames{"SG001", "SG002", "SG003", "SG004"};
  for (size_t k = 0; k < 4; ++k) {
    GridModel& model = view.groupGrids[k];
    model.setDefaultRowHeight(kGridRowHeight);
    model.setFontSize(kGridFontSize);
    auto* grid = named(new StringGrid(&model, groupPanels[k]), gridNames[k]);
    grid->setFont(gridFont);
    groupPanels[k]->setClientChild(grid);
    connect(grid, &StringGrid::cellClicked, this, [this, grid] { SG001Click(grid); });
    connect(grid, &StringGrid::cellDoubleClicked, this, [this, grid] { SG001DblClick(grid); });
    groupGrids[k] = grid;
  }
  SG001 = groupGrids[0];
  SG002 = groupGrids[1];
  SG003 = groupGrids[2];
  SG004 = groupGrids[3];

  StringGrid5 = named(new StringGrid(&view.overallGrid, Panel6), "StringGrid5");
  StringGrid5->setFont(gridFont);
  Panel6->setClientChild(StringGrid5);
  connect(StringGrid5, &StringGrid::cellDoubleClicked, this, [this] { StringGrid5DblClick(); });

  // The grid reports the position in its viewport's coordinates.
  const std::array<StringGrid*, 5> all{SG001, SG002, SG003, SG004, StringGrid5};
  for (StringGrid* grid : all) {
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grid, &QWidget::customContextMenuRequested, this, [this, grid](const QPoint& pos) {
      // "表のCOPY" from this menu copies the table it was opened on.
      if (grid != StringGrid5) SG001Click(grid);
      PopupMenu1->popup(grid->viewport()->mapToGlobal(pos));
    });
    connect(grid, &StringGrid::fontStepRequested, this,
            [this](int direction) { stepGroupGridFonts(direction > 0 ? +2 : -2); });
  }
  installCellDrawing();
}

void TForm1::installCellDrawing() {
  auto state = [this] {
    CellDrawState s;
    s.windowColor = toTColor(SG001->gridColor());
    s.viewMode = view.viewMode;
    s.markedGrid = markedGrid;
    s.markedRow = markedRow;
    s.markedOverallRow = markedOverallRow;
    return s;
  };
  // Only a dragged range is shown: the single cell a click selects has never been drawn.
  auto selectedState = [state](const StringGrid* grid, int col, int row) {
    CellDrawState s = state();
    const GridRect& sel = grid->model().selection();
    s.selected = (sel.left != sel.right || sel.top != sel.bottom) && col >= sel.left &&
                 col <= sel.right && row >= sel.top && row <= sel.bottom;
    s.selectedFill = toTColor(grid->palette().color(QPalette::Highlight));
    s.selectedText = toTColor(grid->palette().color(QPalette::HighlightedText));
    return s;
  };
  for (StringGrid* grid : groupGrids) {
    grid->setDrawCellHandler([grid, selectedState](QPainter& painter, int col, int row,
                                                   const QRect& r) {
      QPainterCanvas canvas(painter);
      drawGroupCell(canvas, grid->model(), col, row, toCellRect(r), selectedState(grid, col, row));
    });
    // Both drawings start by filling and writing every cell past column 0 afresh.
    grid->setOwnerPaintsFromCol(1);
  }
  StringGrid5->setDrawCellHandler(
      [this, selectedState](QPainter& painter, int col, int row, const QRect& r) {
        QPainterCanvas canvas(painter);
        drawOverallCell(canvas, StringGrid5->model(), col, row, toCellRect(r),
                        selectedState(StringGrid5, col, row));
      });
  StringGrid5->setOwnerPaintsFromCol(1);
}

// Lmess below, Panel1 on top, PanelBack between: the controls aligned to the client area.
void TForm1::arrangeClient() {
  const int w = client_->width();
  const int h = client_->height();
  Panel1->setGeometry(0, 0, w, kPanel1Height);
  Lmess->setGeometry(0, h - kLmessHeight, w, kLmessHeight);
  PanelBack->setGeometry(0, kPanel1Height, w, std::max(0, h - kPanel1Height - kLmessHeight));
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == client_ && event->type() == QEvent::Resize) {
    arrangeClient();
    if (tablesOnShow()) layoutGroupPanels();
  }
  return QMainWindow::eventFilter(watched, event);
}

QAction* TForm1::action(const char* objectName) const {
  return findChild<QAction*>(qt(objectName), Qt::FindDirectChildrenOnly);
}

std::string TForm1::pathText(const std::filesystem::path& path) {
  const std::u8string u8 = path.u8string();
  return {reinterpret_cast<const char*>(u8.data()), u8.size()};
}

StringGrid* TForm1::gridOf(const GridModel* model) const {
  for (StringGrid* grid : groupGrids)
    if (&grid->model() == model) return grid;
  if (model == &StringGrid5->model()) return StringGrid5;
  return nullptr;
}

void TForm1::setSystemMetricsSource(std::function<SystemMetrics()> source) {
  metricsSource_ = std::move(source);
}

void TForm1::setScreenAreasSource(std::function<std::vector<ScreenRect>()> source) {
  screensSource_ = std::move(source);
}

void TForm1::setClipboard(Clipboard* clipboard) {
  clipboard_ = clipboard != nullptr ? clipboard : ownClipboard_.get();
}
void TForm1::setUrlOpener(UrlOpener* opener) {
  urlOpener_ = opener != nullptr ? opener : ownUrlOpener_.get();
}
void TForm1::setFileDialog(FileDialog* dialog) {
  fileDialog_ = dialog != nullptr ? dialog : ownFileDialog_.get();
}
void TForm1::setClock(std::function<QDateTime()> clock) {
  clock_ = std::move(clock);
}

void TForm1::setStatusText(const std::string& text) {
  Lmess->setText(QString::fromStdString(text));
}

void TForm1::setStatusColour(const QColor& colour) {
  setTextColour(Lmess, colour);
}

// ---------------------------------------------------------------------------------------------
// Start-up and the full rebuild

void TForm1::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (shown_) return;
  shown_ = true;
  FormShow();
}

void TForm1::FormShow() {
  view.viewMode = kViewLatest;
  setBackground(Panel1, kPanel1Colour);
  for (QFrame* header : headerPanels) setBackground(header, kHeaderColour);
  setBackground(GroupBox1, kFrameColour);
  setBackground(RadioGroup1, kFrameColour);
  LabelWeb->move(1, Panel1->height() + Panel2->height());

  removeTemporaryLeftovers(programFolder);
  readSettings();
  applyCategoryCaptions(false);
  currentDataPath = defaultDataPath;

  if (!loadDataFile(currentDataPath, false)) return;
  writeDebugLog(0, 0, "Start");
  action("Check1")->setEnabled(debugLevel > 0);
}

// A file that cannot be read or holds no games leaves the season on show, and its tables, in
// place; the status line still says that the file could not be read.
bool TForm1::loadDataFile(const std::filesystem::path& path, bool reportMissing) {
  const FileLoad load = season_.loadFile(path, *messages_);
  if (load.status == FileLoad::Status::Unreadable) {
    setStatusText(noDataStatusText());
    if (reportMissing || load.error != std::errc::no_such_file_or_directory)
      messages_->messageBox(kDataNotReadable + pathText(path) + "\n" + reasonText(load.error),
                            std::string());
  }
  if (load.status == FileLoad::Status::NoGames) reportNoGames(*messages_);
  if (!load.loaded()) {
    if (!season_.hasGames()) showNoDataPrompt();
    return false;
  }
  showNewData();
  return true;
}

void TForm1::showNewData() {
  offerMatchdays();
  setStatusText(season_.statusText());
  showDateText();
  rebuildTables(true);
}

void TForm1::showDateText() {
  Label9->setText(QString::fromStdString(season_.dateText()));
  Label9->adjustSize();
}

void TForm1::offerMatchdays() {
  AsOfBox->clear();
  AsOfBox->addItem(qt(kLatestTablesText), 0);
  for (int m : season_.offeredMatchdays()) AsOfBox->addItem(QStringLiteral("第%1節").arg(m), m);
  AsOfBox->setCurrentIndex(std::max(0, AsOfBox->findData(season_.asOfMatchday())));
}

void TForm1::AsOfBoxSelect() {
  const int chosen = AsOfBox->currentData().toInt();
  if (chosen == season_.asOfMatchday() || !season_.hasGames()) return;
  season_.chooseMatchday(chosen);
  markedRow = -1;
  showDateText();
  rebuildTables(false);
}

void TForm1::rebuildTables(bool newData) {
  showView();
  sizeGroupHeaders();
  if (!newData) return;
  // New data has always shaped the grids once more after the build, which drops the widths a
  // builder fitted to its texts; kept so that a paste looks as it always has.
  setupGrids();
  layoutGroupPanels();
}

// No data file, or a parse without games: the tables go away, the prompt stays.
void TForm1::showNoDataPrompt() {
  PanelBack->hide();
  Label7->move(LabelWeb->x(), LabelWeb->y() + LabelWeb->height() + 30);
  Panel2->hide();
}

// ---------------------------------------------------------------------------------------------
// Views

void TForm1::showView() {
  season_.setDebugLevel(debugLevel);
  season_.build();
  if (view.outcome.lastGroup > 0)
    currentGrid = groupGridOf(view.groupGrids, view.category, view.outcome.lastGroup);
  showRaceCharts();
  layoutGroupPanels();
  applyViewOutcome(true);
}

void TForm1::setupGrids() {
  season_.setDebugLevel(debugLevel);
  season_.shapeGrids();
  applyViewOutcome(false);
}

void TForm1::applyViewOutcome(bool afterShowView) {
  const ViewOutcome& out = view.outcome;
  if (out.statusBlue) setTextColour(Lmess, kBlue);
  if (!out.title.empty()) setLabelText(LblDispCont, QString::fromStdString(out.title));
  if (!out.overallTitle.empty()) setLabelText(Label8, QString::fromStdString(out.overallTitle));
  if (out.overallHeaderSized) sizeOverallHeader();
  if (!out.diagnosticView.empty()) setLabelText(TestT, QString::fromStdString(out.diagnosticView));
  if (afterShowView) {
    if (out.legendSet) setStatusText(out.legend);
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

// ---------------------------------------------------------------------------------------------
// Category switch

// Check box and header captions of the category; the switch also sets which boxes are checked.
void TForm1::applyCategoryCaptions(bool setChecks) {
  const int category = ComboBox1->currentIndex();
  if (category == kCategoryJ1) {
    for (size_t k = 0; k < 4; ++k) groupChecks[k]->setText(qt(kJ1GroupNames[k]));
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
      if (setChecks) groupChecks[k]->setChecked(true);
      setLabelText(groupLabels[k], qt(kJ2J3GroupNames[k]));
    }
  }
}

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

// ---------------------------------------------------------------------------------------------
// Settings

SettingsState TForm1::currentSettings() const {
  SettingsState s;
  for (size_t k = 0; k < 4; ++k) s.panelShown[k] = groupChecks[k]->isChecked();
  s.category = ComboBox1->currentIndex();
  s.webAddress = webAddress;
  s.rb1 = RadioButton1->isChecked();
  s.rb2 = RadioButton2->isChecked();
  // Outer placement and size, as the settings have always stored them.
  s.top = y();
  s.left = x();
  const QSize outer = outerSize();
  s.width = outer.width();
  s.height = outer.height();
  return s;
}

QSize TForm1::outerSize() const {
  const SystemMetrics m = metricsSource_();
  return {width() + 2 * m.cxFrame, height() + 2 * m.cyFrame + m.cyCaption};
}

void TForm1::setOuterSize(int outerWidth, int outerHeight) {
  const SystemMetrics m = metricsSource_();
  const QSize size(std::max(1, outerWidth - 2 * m.cxFrame),
                   std::max(1, outerHeight - 2 * m.cyFrame - m.cyCaption));
  resize(size);
  // The client area takes the new size at once, so a layout that follows sees it.
  if (layout() != nullptr) layout()->activate();
}

void TForm1::applySettings(const SettingsState& s) {
  for (size_t k = 0; k < 4; ++k) groupChecks[k]->setChecked(s.panelShown[k]);
  ComboBox1->setCurrentIndex(s.category);
  season_.setCategory(ComboBox1->currentIndex());
  webAddress = s.webAddress;
  setRadioChecked(RadioButton1, s.rb1);
  setRadioChecked(RadioButton2, s.rb2);
  // A stored place off every screen, or a size no screen holds, would leave the window unusable.
  const ScreenRect placed =
      fitWindowToScreens({s.left, s.top, s.width, s.height}, screensSource_());
  move(placed.left, placed.top);
  setOuterSize(placed.width, placed.height);
}

// Lets both layout buttons end unchecked, as a settings file may leave them.
void TForm1::setRadioChecked(QRadioButton* button, bool checked) {
  if (button->isChecked() == checked) return;
  button->setAutoExclusive(false);
  button->setChecked(checked);
  button->setAutoExclusive(true);
}

void TForm1::readSettings() {
  const std::filesystem::path path = settingsPath();
  std::error_code error;
  const std::optional<std::string> text = readSettingsFile(path, error);
  if (!text) {
    // The first run: the design values are the settings, and the file starts with them. The
    // design size is taller than many screens, so it is fitted like a stored one.
    if (error == std::errc::no_such_file_or_directory) {
      applySettings(currentSettings());
      writeSettings();
      return;
    }
    messages_->messageBox(std::string(kOpenFailedText) + "\n\n" + reasonText(error),
                          pathText(path));
    return;
  }
  applySettings(applySettingsLines(parseSettingsText(*text), currentSettings()));
}

void TForm1::writeSettings() {
  const std::filesystem::path path = settingsPath();
  if (const std::error_code error = replaceFile(path, formatSettings(currentSettings())))
    messages_->messageBox(std::string(kOpenFailedText) + "\n\n" + reasonText(error),
                          pathText(path));
}

// Closing saves the settings (closeEvent), however the window is closed.
void TForm1::Q1Click() {
  close();
}

// ---------------------------------------------------------------------------------------------
// Panel layout and sizing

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
  in.button3Right = Button3->x() + Button3->width();
  in.metrics = metricsSource_();

  const TableSizing sizing = sizeWindowToTables(in);
  for (size_t k = 0; k < 4; ++k)
    if (in.checked[k]) groupPanels[k]->resize(sizing.panelWidth, sizing.panelHeight);
  setOuterSize(sizing.windowWidth, sizing.windowHeight);
  layoutGroupPanels();
}

void TForm1::SG001Click(StringGrid* sender) {
  selectedGroupPanel = sender->model().tag();
  paintGroupHeaders();
}

void TForm1::SG001DblClick(StringGrid* sender) {
  markedGrid = sender->model().tag();
  markedRow = sender->model().currentRow();
  refreshGroupGrids();
}

void TForm1::StringGrid5DblClick() {
  markedOverallRow = StringGrid5->model().currentRow();
  StringGrid5->refresh();
}

void TForm1::N18Click() {
  markedRow = -1;
  markedOverallRow = -1;
  for (int k = 1; k <= groupCount(view); ++k) {
    currentGrid = groupGridOf(view.groupGrids, view.category, k);
    if (StringGrid* grid = gridOf(currentGrid)) grid->refresh();
  }
  StringGrid5->refresh();
}

}  // namespace talvernix
