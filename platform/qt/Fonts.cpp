// Stand-ins for the window's Windows font names, so Japanese text shows with installed fonts.
#include "platform/qt/Fonts.h"

#include <QFontDatabase>
#include <QHash>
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
// for every font it loads; asking for the installed stand-ins at once saves that search.
QHash<QString, QStringList>& resolvedFamilies() {
  static QHash<QString, QStringList> resolved;
  return resolved;
}

QStringList installedFamilies(const char* utf8Family) {
  QHash<QString, QStringList>& resolved = resolvedFamilies();
  const QString family = QString::fromUtf8(utf8Family);
  if (const auto it = resolved.constFind(family); it != resolved.constEnd()) return *it;
  QStringList families{family};
  if (!QFontDatabase::hasFamily(family)) {
    QStringList installed;
    for (const QString& substitute : QFont::substitutes(family)) {
      if (QFontDatabase::hasFamily(substitute)) installed.append(substitute);
    }
    if (!installed.isEmpty()) families = installed;
  }
  return *resolved.insert(family, families);
}

}  // namespace

void registerFontSubstitutes() {
  resolvedFamilies().clear();
  for (const Substitute& s : kSubstitutes) {
    const QString family = QString::fromUtf8(s.family);
    QFont::removeSubstitutions(family);
    QFont::insertSubstitutions(family, QString::fromUtf8(s.replacements).split(QLatin1Char(',')));
  }
}

QFont pixelFont(const char* utf8Family, int pixelHeight, bool bold) {
  QFont font;
  font.setFamilies(installedFamilies(utf8Family));
  font.setPixelSize(std::max(1, pixelHeight));
  font.setBold(bold);
  return font;
}

}  // namespace talvernix
