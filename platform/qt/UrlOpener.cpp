// The browser opener and the check of what may be handed to it.
#include "platform/qt/UrlOpener.h"

#include <QDesktopServices>
#include <QUrl>

namespace talvernix {

bool isWebAddress(const QString& address) {
  const QUrl url(address);
  if (!url.isValid() || url.host().isEmpty()) return false;
  const QString scheme = url.scheme().toLower();
  return scheme == QStringLiteral("http") || scheme == QStringLiteral("https");
}

bool QtUrlOpener::openUrl(const QString& address) {
  if (!isWebAddress(address)) return false;
  return QDesktopServices::openUrl(QUrl(address));
}

}  // namespace talvernix
