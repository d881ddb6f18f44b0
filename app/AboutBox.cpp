// The about box.
#include "app/AboutBox.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>

namespace talvernix {

// Fills a rich-text template with the version numbers and the data folder and shows it in a
// message box, whose result is ignored.
QString aboutText(const std::filesystem::path& folder) {
  const QString path = QDir::toNativeSeparators(QString::fromStdU16String(folder.u16string()));
  // One arg call fills the four markers in a single pass, so a folder named "%1" shows as it is;
  // the escaping keeps "&" or "<" in it from being read as markup.
  return QStringLiteral(
             "<h3>Talvernix %1</h3>"
             "<p>百年構想リーグの試合一覧から順位表と集計表を作ります。</p>"
             "<p>Qt %2（実行中 %3）</p>"
             "<p>データ・設定ファイルのフォルダ:<br><code>%4</code></p>"
             "<p>ライセンス: MIT License</p>")
      .arg(QApplication::applicationVersion(), QStringLiteral(QT_VERSION_STR),
           QString::fromLatin1(qVersion()), path.toHtmlEscaped());
}

void showAboutBox(QWidget* parent, const std::filesystem::path& folder) {
  showAboutBox(parent, folder, [](QDialog& box) { return box.exec(); });
}

void showAboutBox(QWidget* parent, const std::filesystem::path& folder,
                  const std::function<int(QDialog&)>& run) {
  QMessageBox box(parent);
  box.setWindowTitle(QStringLiteral("Talvernixについて"));
  box.setIconPixmap(QApplication::windowIcon().pixmap(64, 64));
  box.setTextFormat(Qt::RichText);
  box.setText(aboutText(folder));
  run(box);
}

}  // namespace talvernix
