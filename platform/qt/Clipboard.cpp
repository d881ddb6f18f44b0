// The system clipboard through QClipboard.
#include "platform/qt/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "platform/Text.h"

namespace talvernix {

std::string cfTextOf(const QString& text) {
  QString crlf = text;
  crlf.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  crlf.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
  return cp932(crlf.toStdString());
}

std::optional<std::string> QtClipboard::cfText() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (data == nullptr || !data->hasText()) return std::nullopt;
  return cfTextOf(data->text());
}

void QtClipboard::setText(const std::string& cp932Text) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(utf8(cp932Text)));
}

}  // namespace talvernix
