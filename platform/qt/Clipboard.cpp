// The system clipboard through QClipboard.
#include "platform/qt/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QThread>

#include "platform/qt/QtText.h"

namespace talvernix {

// Reads pasted text, asking again while the clipboard's answer is missing or empty, and puts CP932
// text out as Unicode. The retry loop gets its request and its wait as functions; pastedText
// supplies the system clipboard and a sleep that blocks the calling thread.
std::optional<std::string> readClipboardText(const std::function<ClipboardAnswer()>& request,
                                             const std::function<void(int ms)>& wait) {
  bool offeredText = false;
  for (int attempt = 1;; ++attempt) {
    const ClipboardAnswer answer = request();
    if (answer.hasText) {
      offeredText = true;
      if (!answer.text.isEmpty() || answer.ownedByUs) return answer.text.toStdString();
    } else if (!answer.formats.isEmpty()) {
      return std::nullopt;  // the clipboard answered and holds no text
    }
    // No wait follows the last attempt, so the waits are 250, 500, 750 and 1000 ms, 2.5 seconds at
    // most.
    if (attempt == kClipboardAttempts || answer.ownedByUs) break;
    wait(250 * attempt);
  }
  return offeredText ? std::optional<std::string>(std::string()) : std::nullopt;
}

std::optional<std::string> QtClipboard::pastedText() {
  QClipboard* clipboard = QGuiApplication::clipboard();
  return readClipboardText(
      [clipboard] {
        ClipboardAnswer answer;
        answer.ownedByUs = clipboard->ownsClipboard();
        // With no data the answer keeps its empty formats, which the loop takes as a reason to ask
        // again.
        if (const QMimeData* data = clipboard->mimeData()) {
          answer.formats = data->formats();
          answer.hasText = data->hasText();
          if (answer.hasText) answer.text = data->text();
        }
        return answer;
      },
      [](int ms) { QThread::msleep(static_cast<unsigned long>(ms)); });
}

void QtClipboard::setText(const std::string& cp932Text) {
  QGuiApplication::clipboard()->setText(fromCp932(cp932Text));
}

}  // namespace talvernix
