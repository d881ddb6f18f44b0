// Stand-ins for the window's Windows font names, so Japanese text shows with installed fonts.
#include "platform/qt/Fonts.h"

#include <QString>
#include <QStringList>
#include <algorithm>

namespace talvernix {
namespace {

struct Substitute {
  const char* family;        // UTF-8
  const char* replacements;  // comma-separated, best first
};

// IPA fonts come from Debian's fonts-ipafont; the fixed-pitch ones stand in for the fixed-pitch
// Windows faces and the proportional ones for the proportional faces.
constexpr Substitute kSubstitutes[] = {
    {"ＭＳ 明朝", "IPAMincho,IPAPMincho,IPAGothic"},
    {"ＭＳ ゴシック", "IPAGothic,IPAPGothic"},
    {"ＭＳ Ｐゴシック", "IPAPGothic,IPAGothic"},
    {"メイリオ", "IPAPGothic,IPAGothic"},
    {"Tahoma", "DejaVu Sans,IPAPGothic"},
};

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
  for (const Substitute& s : kSubstitutes) {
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
