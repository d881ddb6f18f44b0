// TForm1: building the main window's controls, start-up, the settings and what the window answers
// itself (closing, the about box). The commands have files of their own: ViewCommands, Panels,
// DataCommands, PageCommands, ChartPanels, Diagnostics.
#include "app/Talvernixu.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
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
#include <limits>

#include "app/AboutBox.h"
#include "app/FormDesign.h"
#include "app/MenuTable.h"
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
#include "views/ViewBuilder.h"
#include "views/ViewFrame.h"
#include "views/ViewTable.h"

namespace talvernix {

using namespace form;

// ---------------------------------------------------------------------------------------------
// DockPanel

void DockPanel::relayout() {
  // The top child keeps its own height and is stretched to the panel's width. A visible bottom
  // child takes two fifths of what is left, and the client child the space between. With a height
  // of 500 and a top of 20, bottom is 20 + 480 * 3 / 5 = 308: the client child gets 288 and the
  // bottom child 192.
  int top = 0;
  if (top_ != nullptr) {
    top_->setGeometry(0, 0, width(), top_->height());
    top = top_->height();
  }
  int bottom = height();
  // isVisibleTo asks whether the child would show if this panel did, so the split is also right
  // while the panel itself is hidden.
  if (bottom_ != nullptr && bottom_->isVisibleTo(this)) {
    bottom = top + (height() - top) * 3 / 5;
    bottom_->setGeometry(0, bottom, width(), std::max(0, height() - bottom));
  }
  // A panel shorter than its top child would give a negative height here, hence the floor of 0.
  if (client_ != nullptr) client_->setGeometry(0, top, width(), std::max(0, bottom - top));
}

// This covers changes of the panel's own size. Whoever changes the height of the top child must
// call relayout, as sizeGroupHeaders does.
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
  // Without a sink from the caller the form makes and owns one. messages_ itself never owns: a
  // sink passed in stays the caller's and must outlive the form.
  if (sink == nullptr) {
    ownMessages_ = std::make_unique<QtMessageSink>();
    sink = ownMessages_.get();
  }
  messages_ = sink;
  // Kept as functions, so metrics and screens are asked for afresh at each use and
  // setSystemMetricsSource or setScreenAreasSource can replace them.
  metricsSource_ = [this] { return querySystemMetrics(this); };
  screensSource_ = [] {
    std::vector<ScreenRect> areas;
    for (const QScreen* screen : QGuiApplication::screens()) {
      // The available geometry leaves out task bars and docks, so a window fitted to it is not
      // covered by them.
      const QRect a = screen->availableGeometry();
      areas.push_back({a.x(), a.y(), a.width(), a.height()});
    }
    return areas;
  };
  // The own objects stay alive even when a setter puts another in use, so that passing null can
  // bring them back.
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
  season_.setDebugLevel(debugLevel);

  // The order matters: createGrids places its grids in the panels made by createControls, and the
  // calls of action below find nothing until buildMenus has run.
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

  // Records the design positions before arrangeClient moves anything. Later layouts start from
  // these places, so repeated wrapping does not add up. Direct children are enough: the check
  // boxes move along with GroupBox1.
  for (QWidget* control : Panel1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    toolStripPlaces_.emplace_back(control, control->pos());
  // The menu bar takes its height from the window, so it is added to leave the client area its
  // design height.
  resize(kClientWidth, kClientHeight + bar->sizeHint().height());
  move(0, 0);
  // Qt holds back resize events while a window is hidden, so the event filter has not laid out the
  // client area yet.
  arrangeClient();
}

// Defined in this file, where the headers of the owned helpers are included: unique_ptr needs the
// complete type to delete its object.
TForm1::~TForm1() = default;

// Coordinates are design pixels relative to the parent control. Controls that come in fours are
// kept in an array for loops and also under their single names; both point to the same widgets.
void TForm1::createControls() {
  client_ = named(new QWidget(this), "ClientArea");
  client_->resize(kClientWidth, kClientHeight);
  // Through this filter a change of the client area's size reaches arrangeClient.
  client_->installEventFilter(this);
  setCentralWidget(client_);

  Lmess = named(new QLabel(client_), "Lmess");
  Lmess->setFont(pixelFont(kMincho, 16));
  setTextColour(Lmess, kBlue);
  setBackground(Lmess, kBtnHighlight);

  // Panel1: the tool strip.
  Panel1 = named(new QFrame(client_), "Panel1");
  Panel1->setFrameShape(QFrame::StyledPanel);
  LblDispCont = makeLabel(Panel1, "LblDispCont", kLblDispContText,
                          pixelFont(kGothic, kTitlePixels, true), 152, kTitleTop);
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
    // Set before the connections are made: toggled would run CheckBox4Click, which paints header
    // panels that do not exist yet.
    box->setChecked(true);
    // toggled also fires when code changes the box, clicked only when the user does. Loading
    // settings therefore clears the selected group but does not lay the panels out again.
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
  // The radio buttons are children of Panel1 and not of RadioGroup1, which only frames them.
  // Created after it, they lie above it. All three wrap by the same shift, since their design
  // places are right of kToolStripWrapLeft.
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
  // activated is emitted for a user's choice and not for setCurrentIndex, so applySettings has to
  // pass the category to season_ itself.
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
  // relayout takes the strip's height from this child, so the child needs its height before the
  // panel is laid out.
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
    // The header is as high as its label here; sizeGroupHeaders sets the height again later.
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

// The grid models come from season_, and each StringGrid shows one of them. Code that holds just a
// model finds its widget through gridOf.
void TForm1::createGrids() {
  const QFont gridFont = pixelFont(kMincho, kGridFontSize, true);
  const std::array<const char*, 4> gridNames{"SG001", "SG002", "SG003", "SG004"};
  for (size_t k = 0; k < 4; ++k) {
    GridModel& model = season_.gridModels()[k];
    // Row height and font size live in the model, while setFont below sets the widget's own font;
    // both start from kGridFontSize.
    model.setDefaultRowHeight(kGridRowHeight);
    model.setFontSize(kGridFontSize);
    auto* grid = named(new StringGrid(&model, groupPanels[k]), gridNames[k]);
    grid->setFont(gridFont);
    groupPanels[k]->setClientChild(grid);
    connect(grid, &StringGrid::cellClicked, this, [this, grid] { SG001Click(grid); });
    connect(grid, &StringGrid::cellDoubleClicked, this,
            [this, grid](int row) { SG001DblClick(grid, row); });
    groupGrids[k] = grid;
  }
  SG001 = groupGrids[0];
  SG002 = groupGrids[1];
  SG003 = groupGrids[2];
  SG004 = groupGrids[3];

  StringGrid5 = named(new StringGrid(&season_.overallGridModel(), Panel6), "StringGrid5");
  StringGrid5->setFont(gridFont);
  Panel6->setClientChild(StringGrid5);
  connect(StringGrid5, &StringGrid::cellDoubleClicked, this,
          [this](int row) { StringGrid5DblClick(row); });

  // The grid reports the position in its viewport's coordinates.
  const std::array<StringGrid*, 5> all{SG001, SG002, SG003, SG004, StringGrid5};
  // The settings shared by the four group grids and the cross-group grid are made in one loop, so
  // all five have the pop-up menu and the font steps.
  for (StringGrid* grid : all) {
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grid, &QWidget::customContextMenuRequested, this, [this, grid](const QPoint& pos) {
      // "表のCOPY" from this menu copies the table it was opened on.
      if (grid != StringGrid5) SG001Click(grid);
      PopupMenu1->popup(grid->viewport()->mapToGlobal(pos));
    });
    connect(grid, &StringGrid::fontStepRequested, this,
            [this](int direction) { direction > 0 ? N10Click() : N11Click(); });
  }
  // Comes last because it uses groupGrids, SG001 and StringGrid5, which are all set by now.
  installCellDrawing();
}

// The handlers collect the drawing state anew for each cell they paint. A changed mark, club or
// view therefore needs no more than a refresh of the grid.
void TForm1::installCellDrawing() {
  // Copied by value into selectedState, and that into the handlers, because they run long after
  // this function has returned.
  auto state = [this] {
    CellDrawState s;
    s.windowColor = toTColor(SG001->gridColor());
    s.viewMode = view.viewMode;
    s.markedGrid = markedGrid;
    s.markedRow = markedRow;
    s.markedOverallRow = markedOverallRow;
    s.myClub = season_.myClub();
    return s;
  };
  // Only a dragged range is shown: the single cell a click selects has never been drawn.
  auto selectedState = [state](const StringGrid* grid, int col, int row) {
    CellDrawState s = state();
    const GridRect& sel = grid->model().selection();
    // A selection with left = right = 2 and top = bottom = 3 is a single cell and gives false.
    // With left 2, right 4 and row 3, the cells in columns 2 to 4 of that row give true.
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
  // At 1430 x 1046 with the strip in one row, PanelBack gets 1046 - 69 - 16 = 961 pixels of
  // height; with two rows it gets 892.
  const int w = client_->width();
  const int h = client_->height();
  // A window narrower than the strip takes the strip's right-hand controls onto a second row,
  // where they stay reachable.
  const bool wrap = w < toolStripDesignRight();
  int secondRowLeft = std::numeric_limits<int>::max();  // design left of the first that wraps
  for (const auto& [control, place] : toolStripPlaces_)
    if (place.x() >= kToolStripWrapLeft) secondRowLeft = std::min(secondRowLeft, place.x());
  // The leftmost wrapping control lands on kToolStripSecondRowLeft and the others keep their
  // distances from it. If that is RadioGroup1 at 616, the shift is 608, and Button3 goes from
  // (784, 4) to (176, 73). Without a wrapping control the value is huge but unused.
  const int wrapShift = secondRowLeft - kToolStripSecondRowLeft;
  for (const auto& [control, place] : toolStripPlaces_) {
    const bool second = wrap && place.x() >= kToolStripWrapLeft;
    control->move(second ? place + QPoint(-wrapShift, kPanel1Height) : place);
  }
  const int strip = wrap ? 2 * kPanel1Height : kPanel1Height;
  Panel1->setGeometry(0, 0, w, strip);
  Lmess->setGeometry(0, h - kLmessHeight, w, kLmessHeight);
  // A window lower than the strip and the status line together would give a negative height.
  PanelBack->setGeometry(0, strip, w, std::max(0, h - strip - kLmessHeight));
}

// The right edge the strip needs in one row, from design positions and present widths. Hidden
// controls are left out, so they do not force a second row. tableSizing uses it as well.
int TForm1::toolStripDesignRight() const {
  int right = 0;
  for (const auto& [control, place] : toolStripPlaces_)
    if (control->isVisibleTo(Panel1)) right = std::max(right, place.x() + control->width());
  return right;
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == client_ && event->type() == QEvent::Resize) {
    // Must come first, because layoutGroupPanels divides the size that arrangeClient has just
    // given PanelBack.
    arrangeClient();
    if (tablesOnShow()) layoutGroupPanels();
  }
  // The event is passed on and not consumed, so the client area still handles its own resize.
  return QMainWindow::eventFilter(watched, event);
}

// Looks among the form's direct children, where addAction puts the menu actions. An unknown name
// gives null, and the constructor and FormShow use the result unchecked, so a renamed table entry
// must be renamed there too.
QAction* TForm1::action(const char* objectName) const {
  return findChild<QAction*>(qt(objectName), Qt::FindDirectChildrenOnly);
}

// The result is UTF-8 on every platform. u8string yields char8_t, so the bytes are reinterpreted
// and copied with their length.
std::string TForm1::pathText(const std::filesystem::path& path) {
  const std::u8string u8 = path.u8string();
  return {reinterpret_cast<const char*>(u8.data()), u8.size()};
}

// Models are compared by address, not by content. A model that no grid shows gives null, which
// callers check before they refresh.
StringGrid* TForm1::gridOf(const GridModel* model) const {
  for (StringGrid* grid : groupGrids)
    if (&grid->model() == model) return grid;
  if (model == &StringGrid5->model()) return StringGrid5;
  return nullptr;
}

// There is no fallback for an empty function, unlike the setters that take a pointer below: the
// source is called without a check.
void TForm1::setSystemMetricsSource(std::function<SystemMetrics()> source) {
  metricsSource_ = std::move(source);
}

void TForm1::setScreenAreasSource(std::function<std::vector<ScreenRect>()> source) {
  screensSource_ = std::move(source);
}

// Null goes back to the form's own object, here and in the next two setters. An object passed in
// is not owned and must live as long as it is in use.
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
  // Qt sends a show event each time the window appears, but start-up may run just once. The flag
  // is set before FormShow, whose message boxes process events, so that a show event arriving
  // meanwhile does not start it again.
  if (shown_) return;
  shown_ = true;
  FormShow();
}

// The settings are read before the captions and the data, because they decide the category and the
// grid font that these build on.
void TForm1::FormShow() {
  season_.setView(kViewLatest);
  setBackground(Panel1, kPanel1Colour);
  for (QFrame* header : headerPanels) setBackground(header, kHeaderColour);
  setBackground(GroupBox1, kFrameColour);
  setBackground(RadioGroup1, kFrameColour);
  // Leaves room above the prompt for the paste panel: with a one-row strip of 69 and a panel of 81
  // it stands at 150.
  LabelWeb->move(1, Panel1->height() + Panel2->height());

  removeTemporaryLeftovers(programFolder);
  readSettings();
  applyCategoryCaptions(false);
  currentDataPath = defaultDataPath;

  // After a failed load the call below is not reached; with its flag of 0 it would start the debug
  // log afresh.
  if (!loadDataFile(currentDataPath, false)) return;
  writeDebugLog(0, 0, "Start");
  action("Check1")->setEnabled(debugLevel > 0);
}

// ---------------------------------------------------------------------------------------------
// Settings

SettingsState TForm1::currentSettings() const {
  // Reads the state from the controls themselves. The boxes are taken as ticked, even where the
  // present category has no such group, which groupPanelChosen would leave out.
  SettingsState s;
  for (size_t k = 0; k < 4; ++k) s.panelShown[k] = groupChecks[k]->isChecked();
  s.category = ComboBox1->currentIndex();
  s.webAddress = webAddress;
  s.verticalLayout = RadioButton1->isChecked();
  s.squareLayout = RadioButton2->isChecked();
  // Outer placement and size, as the settings have always stored them.
  s.top = y();
  s.left = x();
  // Qt's x and y include the window frame but width and height do not, so the size needs the frame
  // added to match the position.
  const QSize outer = outerSize();
  s.width = outer.width();
  s.height = outer.height();
  s.fontStep = gridFontStep_;
  s.myClub = season_.myClub();
  return s;
}

QSize TForm1::outerSize() const {
  const SystemMetrics m = metricsSource_();
  // With frames of 8 and a caption of 23, an inner size of 1430 x 1000 gives 1446 x 1039.
  // setOuterSize subtracts the same amounts, so storing and restoring the size does not make the
  // window creep.
  return {width() + 2 * m.cxFrame, height() + 2 * m.cyFrame + m.cyCaption};
}

void TForm1::setOuterSize(int outerWidth, int outerHeight) {
  const SystemMetrics m = metricsSource_();
  // A requested size smaller than the frame would come out zero or negative, so at least one pixel
  // is kept.
  const QSize size(std::max(1, outerWidth - 2 * m.cxFrame),
                   std::max(1, outerHeight - 2 * m.cyFrame - m.cyCaption));
  resize(size);
  // The client area takes the new size at once, so a layout that follows sees it.
  if (layout() != nullptr) layout()->activate();
}

void TForm1::applySettings(const SettingsState& s) {
  // Ticking a box from here emits toggled but not clicked, so the group selection is cleared
  // without a new layout for each box.
  for (size_t k = 0; k < 4; ++k) groupChecks[k]->setChecked(s.panelShown[k]);
  ComboBox1->setCurrentIndex(s.category);
  season_.setCategory(ComboBox1->currentIndex());
  webAddress = s.webAddress;
  setRadioChecked(RadioButton1, s.verticalLayout);
  setRadioChecked(RadioButton2, s.squareLayout);
  // Passing false leaves the view as it is: at start-up the data file is loaded after the
  // settings.
  setGroupGridFontStep(s.fontStep, false);
  season_.setMyClub(s.myClub);
  // A stored place off every screen, or a size no screen holds, would leave the window unusable.
  const ScreenRect placed =
      fitWindowToScreens({s.left, s.top, s.width, s.height}, screensSource_());
  // The position already includes the frame and goes to move as it is, while the size must pass
  // through setOuterSize.
  move(placed.left, placed.top);
  setOuterSize(placed.width, placed.height);
}

// Lets both layout buttons end unchecked, as a settings file may leave them.
void TForm1::setRadioChecked(QRadioButton* button, bool checked) {
  // Qt refuses to uncheck the checked button of an exclusive set, so exclusiveness is off during
  // the change. It also means that checking this button does not uncheck the other, so callers set
  // both.
  if (button->isChecked() == checked) return;
  button->setAutoExclusive(false);
  button->setChecked(checked);
  button->setAutoExclusive(true);
}

void TForm1::readSettings() {
  // There are three outcomes: a missing file is created from the design values, another error is
  // reported and leaves those values in force, and a readable file is applied.
  const std::filesystem::path path = settingsPath();
  std::error_code error;
  const std::optional<std::string> text = readSettingsFile(path, error);
  if (!text) {
    // The first run: the design values are the settings, and the file starts with them. The
    // design size is taller than many screens, so it is fitted like a stored one.
    if (error == std::errc::no_such_file_or_directory) {
      applySettings(currentSettings());
      // The font commands and a click on a group box or layout button clear this flag again.
      fitTablesPending_ = true;
      writeSettings();
      return;
    }
    messages_->messageBox(std::string(kOpenFailedText) + "\n\n" + japaneseReasonText(error),
                          pathText(path));
    return;
  }
  // The window's present values go in as the starting state to which the file's lines are applied.
  applySettings(applySettingsLines(parseSettingsText(*text), currentSettings()));
}

void TForm1::writeSettings() {
  const std::filesystem::path path = settingsPath();
  // The returned error code tests true on failure. The failure is reported and the window carries
  // on with its values unchanged.
  if (const std::error_code error = replaceOwnFile(path, formatSettings(currentSettings())))
    messages_->messageBox(std::string(kOpenFailedText) + "\n\n" + japaneseReasonText(error),
                          pathText(path));
}

// Closing saves the settings (closeEvent), however the window is closed.
void TForm1::Q1Click() {
  // Goes through closeEvent, so a waiting paste can hold this command back just as it does the
  // window's close button.
  close();
}

// An empty runner restores the normal modal exec. askWebAddress and the about box both use the
// stored runner, so one replacement covers them.
void TForm1::setDialogRunner(DialogRunner runner) {
  runDialog_ = runner ? std::move(runner) : [](QDialog& dialog) { return dialog.exec(); };
}

void TForm1::About1Click() {
  showAboutBox(this, programFolder, runDialog_);
}

// Before FormShow has read the settings, saving would put the design values over the user's.
void TForm1::closeEvent(QCloseEvent* event) {
  // A paste still waiting for the folder is not dropped: the window closes once it is stored, and
  // stays to say why when it cannot be.
  if (pendingPaste_) {
    // Remembers that closing was asked for. The settings are not written on this path; that
    // happens when a later close gets past this check.
    closeAfterPaste_ = true;
    event->ignore();
    return;
  }
  if (shown_) writeSettings();
  QMainWindow::closeEvent(event);
}

}  // namespace talvernix
