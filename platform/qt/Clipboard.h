// Clipboard text in and out. A paste reads the clipboard's Unicode text, which the one reader
// (readFanText) turns into game text; a table copy goes out as Unicode text. Tests put their own clipboard in place of the system's.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <string>

namespace talvernix {

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  // The clipboard's text as UTF-8, as it is; nullopt when it holds no text.
  virtual std::optional<std::string> pastedText() = 0;
  // Puts CP932 text on the clipboard as Unicode text.
  virtual void setText(const std::string& cp932Text) = 0;
};

// The system clipboard.
class QtClipboard : public Clipboard {
 public:
  std::optional<std::string> pastedText() override;
  void setText(const std::string& cp932Text) override;
};

// What one request for the clipboard's contents brought back.
struct ClipboardAnswer {
  QStringList formats;  // empty: no answer (the owner did not hand anything out in time)
  bool hasText = false;
  QString text;
  bool ownedByUs = false;
};

// The paste's read: under X11 a large text comes from its owner in pieces, and when the owner is
// slow (another instance busy with its own paste) Qt gives up after a few seconds and hands out
// no formats or an empty text. The request is repeated up to kClipboardAttempts times, waiting
// 250 ms longer each time, before giving up; never when we own the clipboard (our own answer
// cannot change). nullopt when no text was offered; an empty text when only empty ones came.
constexpr int kClipboardAttempts = 5;
std::optional<std::string> readClipboardText(const std::function<ClipboardAnswer()>& request,
                                             const std::function<void(int ms)>& wait);

}  // namespace talvernix
