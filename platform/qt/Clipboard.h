// Clipboard text in and out. A paste reads the clipboard as Windows hands out CF_TEXT; a table
// copy goes out as Unicode text. Tests put their own clipboard in place of the system's.
#pragma once

#include <QString>
#include <optional>
#include <string>

namespace talvernix {

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  // The clipboard's text in CP932 with CR LF line ends; nullopt when it holds no text.
  virtual std::optional<std::string> cfText() = 0;
  // Puts CP932 text on the clipboard as Unicode text.
  virtual void setText(const std::string& cp932Text) = 0;
};

// The system clipboard.
class QtClipboard : public Clipboard {
 public:
  std::optional<std::string> cfText() override;
  void setText(const std::string& cp932Text) override;
};

// Text as CF_TEXT gives it: CP932, every line break (LF or CR LF) as CR LF.
std::string cfTextOf(const QString& text);

}  // namespace talvernix
