// TForm1's data file on show: the hint at a saved file in the no-data prompt, the name of a data
// file on show other than "GameData.J23", and a data file dropped on the window.
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QMimeData>
#include <QUrl>
#include <functional>

#include "app/AboutBox.h"
#include "app/AddressDialog.h"
#include "app/Talvernixu.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/QtText.h"

namespace talvernix {
namespace {

constexpr const char* kOpenFileHint =
    "または [File]-[別ファイルの読込] (Ctrl+R) で保存済みのファイル（サンプルのシーズンなど）を開く"
    "（ウィンドウへのドロップも可）";
constexpr const char* kDataFileOnShow = "表示中のファイル：%1";

constexpr int kDataFileLabelWidth = 520;
const QColor kMaroon(128, 0, 0);
const QColor kDataFileBackground(255, 255, 225);

// Calls a function whenever the watched widget is shown, hidden, moved or resized.
class GeometryWatch : public QObject {
 public:
  GeometryWatch(QWidget* watched, std::function<void()> onChange)
      : QObject(watched), onChange_(std::move(onChange)) {
    watched->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    switch (event->type()) {
      case QEvent::ShowToParent:
      case QEvent::HideToParent:
      case QEvent::Move:
      case QEvent::Resize:
        onChange_();
        break;
      default:
        break;
    }
    return false;
  }

 private:
  std::function<void()> onChange_;
};

void setColours(QWidget* w, const QColor& text, const QColor* background) {
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, text);
  if (background != nullptr) {
    p.setColor(QPalette::Window, *background);
    w->setAutoFillBackground(true);
  }
  w->setPalette(p);
}

// The one local file of a drag, if that is what it carries: a folder or several files are not
// a data file.
std::optional<std::filesystem::path> droppedFile(const QMimeData* data) {
  if (data == nullptr || !data->hasUrls() || data->urls().size() != 1) return std::nullopt;
  const QUrl url = data->urls().constFirst();
  if (!url.isLocalFile()) return std::nullopt;
  const QFileInfo info(url.toLocalFile());
  if (!info.isFile()) return std::nullopt;
  return std::filesystem::path(info.absoluteFilePath().toStdU16String());
}

QString displayPath(const std::filesystem::path& path) {
  return QDir::toNativeSeparators(QString::fromStdU16String(path.u16string()));
}

}  // namespace

void TForm1::createDesktopControls() {
  runDialog_ = [](QDialog& dialog) { return dialog.exec(); };
  setAcceptDrops(true);

  // Under Label7, shown and hidden with it.
  LabelOpenFile = new QLabel(QString::fromUtf8(kOpenFileHint), Label7->parentWidget());
  LabelOpenFile->setObjectName(QStringLiteral("LabelOpenFile"));
  LabelOpenFile->setFont(pixelFont("メイリオ", 16));
  setColours(LabelOpenFile, kMaroon, nullptr);
  LabelOpenFile->adjustSize();
  new GeometryWatch(Label7, [this] {
    LabelOpenFile->move(Label7->x(), Label7->y() + Label7->height() + 6);
    LabelOpenFile->setVisible(!Label7->isHidden());
  });

  // At the right end of the status line, which keeps its legends to the left of it.
  LblDataFile = new QLabel(Lmess);
  LblDataFile->setObjectName(QStringLiteral("LblDataFile"));
  LblDataFile->setFont(Lmess->font());
  LblDataFile->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  setColours(LblDataFile, kMaroon, &kDataFileBackground);
  LblDataFile->hide();
  new GeometryWatch(Lmess, [this] {
    const int w = std::min(kDataFileLabelWidth, Lmess->width() / 2);
    LblDataFile->setGeometry(Lmess->width() - w, 0, w, Lmess->height());
    setShownDataFile(shownDataFile_);  // elided anew for the new width
  });
}

// Only a file other than the program's own needs naming; the full path is in the tool tip.
void TForm1::setShownDataFile(const std::filesystem::path& path) {
  shownDataFile_ = path == defaultDataPath ? std::filesystem::path() : path;
  if (shownDataFile_.empty()) {
    LblDataFile->hide();
    LblDataFile->clear();
    LblDataFile->setToolTip(QString());
    Lmess->setContentsMargins(0, 0, 0, 0);
    return;
  }
  const QString full = displayPath(path);
  const QString text = QString::fromUtf8(kDataFileOnShow).arg(full);
  const QFontMetrics metrics(LblDataFile->font());
  LblDataFile->setText(metrics.elidedText(text, Qt::ElideMiddle, LblDataFile->width() - 8));
  LblDataFile->setToolTip(full);
  LblDataFile->show();
  LblDataFile->raise();
  Lmess->setContentsMargins(0, 0, LblDataFile->width(), 0);
}

void TForm1::dragEnterEvent(QDragEnterEvent* event) {
  if (droppedFile(event->mimeData())) event->acceptProposedAction();
}

// Opened once the drop is over, so no message box of the load holds the dragging program.
void TForm1::dropEvent(QDropEvent* event) {
  const std::optional<std::filesystem::path> file = droppedFile(event->mimeData());
  if (!file) return;
  event->acceptProposedAction();
  QMetaObject::invokeMethod(
      this, [this, path = *file] { openDataFile(path); }, Qt::QueuedConnection);
}

}  // namespace talvernix
