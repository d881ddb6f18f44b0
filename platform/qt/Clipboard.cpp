// The system clipboard through QClipboard.
#include "platform/qt/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QThread>

#include "platform/Text.h"

namespace talvernix {

std::string cfTextOf(const QString& text) {
  QString crlf = text;
  crlf.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  crlf.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
  return cp932(crlf.toStdString());
}

std::optional<std::string> QtClipboard::cfText() {
  // Under X11 a large text comes from its owner in pieces; when the owner is slow (another
  // instance busy with its own paste) Qt gives up after a few seconds and hands out no formats
  // or an empty text. The request is repeated, waiting longer each time, before giving up.
  constexpr int kAttempts = 5;
  QClipboard* clipboard = QGuiApplication::clipboard();
  bool offeredText = false;
  for (int attempt = 1;; ++attempt) {
    const QMimeData* data = clipboard->mimeData();
    if (data != nullptr && data->hasText()) {
      offeredText = true;
      const QString text = data->text();
      if (!text.isEmpty() || clipboard->ownsClipboard()) return cfTextOf(text);
    } else if (data != nullptr && !data->formats().isEmpty()) {
      return std::nullopt;  // the clipboard answered and holds no text
    }
    if (attempt == kAttempts || clipboard->ownsClipboard()) break;
    QThread::msleep(static_cast<unsigned long>(250 * attempt));
  }
  return offeredText ? std::optional<std::string>(std::string()) : std::nullopt;
}

void QtClipboard::setText(const std::string& cp932Text) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(utf8(cp932Text)));
}

}  // namespace talvernix
