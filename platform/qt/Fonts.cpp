// Stand-ins for the window's Windows font names, so Japanese text shows with installed fonts.
#include "platform/qt/Fonts.h"

#include <QString>
#include <QStringList>
#include <algorithm>

#include "platform/FontStandIns.h"

namespace talvernix {
namespace {

// A missing family makes Qt search the whole font database before it tries the substitutes,
// for every font it loads; naming the stand-ins first saves that search where the Windows faces
// are missing. On Windows the design face comes first, as it is installed there.
QStringList familiesFor(const char* utf8Family) {
  const QString family = QString::fromUtf8(utf8Family);
#if defined(Q_OS_WIN)
  return {family};
#else
  QStringList families = QFont::substitutes(family);
  families.append(family);
  return families;
#endif
}

}  // namespace

void registerFontSubstitutes() {
  for (const FontStandIn& s : kFontStandIns) {
    const QString family = QString::fromUtf8(s.family);
    QFont::removeSubstitutions(family);
    QFont::insertSubstitutions(family, QString::fromUtf8(s.replacements).split(QLatin1Char(',')));
  }
}

QFont pixelFont(const char* utf8Family, int pixelHeight, bool bold) {
  QFont font;
  font.setFamilies(familiesFor(utf8Family));
  font.setPixelSize(std::max(1, pixelHeight));
  font.setBold(bold);
  return font;
}

}  // namespace talvernix
