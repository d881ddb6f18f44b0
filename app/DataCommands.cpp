// TForm1's data commands: loading a data file, the paste, dated copies, opening another data
// file and the notice strip; the table copy and the screen capture.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "app/FormDesign.h"
#include "app/Talvernixu.h"
#include "app/core/SettingsFile.h"
#include "matchdata/FanText.h"
#include "matchdata/GameData.h"
#include "matchdata/GameParser.h"
#include "matchdata/TimeStamp.h"
#include "platform/FileStore.h"
#include "platform/Text.h"
#include "platform/qt/Clipboard.h"
#include "platform/qt/FileDialog.h"
#include "platform/qt/QtText.h"
#include "platform/qt/StringGrid.h"
#include "platform/qt/UrlOpener.h"
#include "presentation/TableText.h"
#include "presentation/qt/Capture.h"
#include "views/ViewFrame.h"
#include "views/ViewTable.h"

namespace talvernix {

using namespace form;

namespace {

// The commands' own texts (UTF-8).
constexpr const char* kNoClipboardText = "クリップボードに貼り付けるテキストがありません";
constexpr const char* kDataNotWritten = "試合データファイルに書き込めません\n";
constexpr const char* kPasteUnreadable = "貼付けたテキストを読めません：";
constexpr const char* kPasteHasNoGames = "貼付けたテキストに試合データ（2026特別）がありません。";
constexpr const char* kPasteKept =
    "\n\nGameData.J23 は置き換えていません（表示中のデータはそのままです）";
constexpr const char* kFolderBusy =
    "別のTalvernixが試合データを保存中のため、貼付けできませんでした。\n\n"
    "少し待ってから、もう一度「貼付け」を押してください"
    "（表示中のデータはそのままです）";
// How long a paste waits for another instance saving into the folder, and how often it looks.
constexpr int kFolderWaitMs = 2000;
constexpr int kFolderRetryMs = 100;
constexpr const char* kCopyOpenError = "入力ファイルor出力ファイルがOPENできません";
constexpr const char* kCopyOpenErrorCaption = "File Open Error";
constexpr const char* kCopyDone = " ◆確認◆ 出力ファイル：";
constexpr const char* kWrittenFileNotice = "File名   ";
constexpr const char* kOpenTitle = "読込む結果Fileを指定";
constexpr const char* kOpenFilter = "試合結果|*.J23|全てのファイル|*.*";
constexpr const char* kCopiedToClipboard = "クリップボードに貼り付けました";
constexpr const char* kCaptureNotWritten = "画面キャプチャを保存できません\n";

// The hourglass for the length of a command; taken off before a message box of the command.
class WaitCursor {
 public:
  WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { release(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
  void release() {
    if (active_) QApplication::restoreOverrideCursor();
    active_ = false;
  }

 private:
  bool active_ = true;
};

// L123 stands in for the category box while the window is painted.
class CategoryLabelSwap {
 public:
  CategoryLabelSwap(QLabel* label, QComboBox* box) : label_(label), box_(box) {
    label_->move(box_->pos());
    label_->setText(box_->currentText());
    label_->adjustSize();
    label_->show();
    box_->hide();
  }
  ~CategoryLabelSwap() {
    label_->hide();
    box_->show();
  }
  CategoryLabelSwap(const CategoryLabelSwap&) = delete;
  CategoryLabelSwap& operator=(const CategoryLabelSwap&) = delete;

 private:
  QLabel* label_;
  QComboBox* box_;
};

}  // namespace

void TForm1::Button1Click() {
  if (pendingPaste_) return;  // the paste before is still waiting for the folder
  Panel2->hide();
  const bool haveTables = season_.hasGames();
  WaitCursor wait;
  // The one way out of a paste that fails: the season on show, and the file, stay as they were.
  // The tables come back only once the paste has failed; shown any earlier, panels never laid
  // out would stand on screen behind the message box.
  const auto refuse = [&](const std::string& message) {
    if (haveTables)
      PanelBack->show();
    else
      showNoDataPrompt();
    wait.release();
    messages_->messageBox(message, std::string());
  };

  const std::optional<std::string> clip = clipboard_->pastedText();
  if (!clip) return refuse(kNoClipboardText);
  FanText read = readFanText(*clip, TextSource::Paste);
  if (!read.gameText) return refuse(kPasteUnreadable + read.reason.message() + kPasteKept);
  // A text without games (a mis-copy, an empty clipboard) must not cost the season on file.
  std::optional<ParsedSeason> pasted = ParsedSeason::parse(std::move(*read.gameText));
  if (!pasted) return refuse(kPasteHasNoGames + std::string(kPasteKept));
  pendingPaste_ = std::move(pasted);
  pasteDeadline_.setRemainingTime(kFolderWaitMs);
  QApplication::setOverrideCursor(Qt::WaitCursor);  // until the paste is stored or refused
  storePendingPaste();
}

void TForm1::storePendingPaste() {
  const std::optional<StoreFault> fault =
      storeGameData(defaultDataPath, pendingPaste_->text(), dataFileShown_);
  if (fault && fault->error == FileErrc::Busy && !pasteDeadline_.hasExpired()) {
    QTimer::singleShot(kFolderRetryMs, this, [this] { storePendingPaste(); });
    return;
  }
  ParsedSeason pasted = std::move(*pendingPaste_);
  pendingPaste_.reset();
  QApplication::restoreOverrideCursor();
  const bool closing = std::exchange(closeAfterPaste_, false);
  // A paste that cannot be stored would be gone at quit: the season on show stays.
  if (fault) {
    if (season_.hasGames())
      PanelBack->show();
    else
      showNoDataPrompt();
    if (fault->error == FileErrc::Busy) {
      // The clipboard still holds the paste: the paste panel stays for another try.
      Panel2->show();
      messages_->messageBox(kFolderBusy, std::string());
      return;
    }
    messages_->messageBox(
        kDataNotWritten + pathText(fault->file) + "\n" + japaneseReasonText(fault->error),
        std::string());
    return;
  }
  dataFileShown_ = pasted.text();
  season_.take(std::move(pasted), SeasonOnShow::Arrival::Paste, *messages_);
  showNewData();
  setShownDataFile(defaultDataPath);
  showPasteNotice();
  if (closing) close();
}

std::string TForm1::makeTimeStamp(const std::string& extension) {
  const QDateTime now = clock_();
  const QDate d = now.date();
  const QTime t = now.time();
  const std::string stamp =
      makeTimeStampText(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second());
  const int secondOfDay = t.hour() * 3600 + t.minute() * 60 + t.second();
  Label6->setText(QString::fromStdString(timeStampNoticeText(secondOfDay, extension)));
  Label6->adjustSize();
  Panel3->show();
  return stamp;
}

void TForm1::N7Click() {
  const std::string stamp = makeTimeStamp(".J23");
  const std::optional<std::string> bytes = readWholeFile(currentDataPath);
  std::error_code error;
  // A copy never replaces anything: one made within the same second takes the next free name.
  const std::optional<std::filesystem::path> name =
      bytes ? writeNewFile(currentDataPath.parent_path() / datedCopyName(stamp), *bytes, error)
            : std::nullopt;
  if (!name) {
    messages_->messageBox(kCopyOpenError, kCopyOpenErrorCaption);
    return;
  }
  showWrittenFile(*name);
}

void TForm1::showWrittenFile(const std::filesystem::path& file) {
  Label6->setText(QString::fromStdString(kWrittenFileNotice + pathText(file.filename())));
  Label6->adjustSize();
  Panel3->show();
  setStatusColour(kRed);
  setStatusText(kCopyDone + pathText(file));
}

void TForm1::N8Click() {
  OpenFileRequest request;
  request.title = QString::fromUtf8(kOpenTitle);
  request.filter = QString::fromUtf8(kOpenFilter);
  request.filterIndex = 1;
  request.folder = currentDataPath.parent_path();
  const std::optional<std::filesystem::path> chosen = fileDialog_->chooseOpenFile(this, request);
  if (chosen) openDataFile(*chosen);
}

bool TForm1::openDataFile(const std::filesystem::path& path) {
  WaitCursor wait;
  // A name typed on the command line or dropped may well be gone; the dialog's choice rarely is.
  // A file refused leaves the data on show, and dated copies copy its file.
  if (!loadDataFile(path, true)) return false;
  currentDataPath = path;
  setShownDataFile(path);
  return true;
}

void TForm1::Button4Click() {
  Panel3->hide();
}

void TForm1::N15Click() {
  StringGrid* grid = nullptr;
  if (isOverallView(view.viewMode)) {
    grid = StringGrid5;
  } else if (selectedGroupPanel == 0) {
    messages_->messageBox(kSelectTableFirst, kNoTableSelected);
    return;
  } else {
    if (GridModel* selected = groupGridOf(season_.gridModels(), view.category, selectedGroupPanel))
      currentGrid = selected;
    grid = gridOf(currentGrid);
  }
  if (grid == nullptr) return;

  WaitCursor wait;
  const GridModel& model = grid->model();
  clipboard_->setText(copyGridText(model, model.selection()));
  setStatusText(kCopiedToClipboard);
}

void TForm1::N12Click() {
  WaitCursor wait;
  std::filesystem::path path;
  std::optional<std::filesystem::path> saved;
  {
    const CategoryLabelSwap swap(L123, ComboBox1);
    const QImage image = captureWindow(*centralWidget(), outerSize(),
                                       palette().color(QPalette::Window), captureHeading());
    const std::string stamp = makeTimeStamp(".JPG");
    path = currentDataPath.parent_path() / captureFileName(stamp);
    saved = saveJpeg(image, path);
  }
  if (!saved) {
    wait.release();
    messages_->messageBox(std::string(kCaptureNotWritten) + pathText(path), std::string());
    return;
  }
  showWrittenFile(*saved);
}

// A file that cannot be read or holds no games leaves the season on show, and its tables, in
// place; the status line still says that the file could not be read.
bool TForm1::loadDataFile(const std::filesystem::path& path, bool reportMissing) {
  const FileLoad load = season_.loadFile(path, *messages_);
  if (load.status == FileLoad::Status::Unreadable) {
    setStatusText(noDataStatusText());
    if (reportMissing || load.error != std::errc::no_such_file_or_directory)
      messages_->messageBox(
          kDataNotReadable + pathText(path) + "\n" + japaneseReasonText(load.error),
          std::string());
  }
  if (load.status == FileLoad::Status::NoGames) reportNoGames(*messages_);
  if (!load.loaded()) {
    if (!season_.hasGames()) showNoDataPrompt();
    return false;
  }
  if (path == defaultDataPath) dataFileShown_ = season_.gameText();
  showNewData();
  return true;
}

void TForm1::showNewData() {
  offerMatchdays();
  setStatusText(season_.statusText());
  showDateText();
  rebuildTables(true);
  if (fitTablesPending_) {
    fitTablesPending_ = false;
    fitTablesToScreen();
    writeSettings();
  }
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

}  // namespace talvernix
