// Opening the results page in the desktop's browser. Only a web address is ever handed over;
// tests put their own opener in place of the system's.
#pragma once

#include <QString>

namespace talvernix {

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // address has passed isWebAddress. false when nothing could be opened.
  virtual bool openUrl(const QString& address) = 0;
};

// The desktop's default browser (through QDesktopServices).
class QtUrlOpener : public UrlOpener {
 public:
  bool openUrl(const QString& address) override;
};

// An http:// or https:// address with a host: anything else could make the system's opener
// start a program or open a local file.
bool isWebAddress(const QString& address);

}  // namespace talvernix
