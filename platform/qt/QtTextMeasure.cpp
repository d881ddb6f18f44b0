// Text widths from QFontMetrics of the grid font.
#include "platform/qt/QtTextMeasure.h"

#include <QFontMetrics>
#include <string>

#include "platform/qt/QtText.h"

namespace talvernix {

int QtTextMeasure::textWidth(std::string_view cp932Text, int fontPixelHeight) const {
  QFont font = font_;
  font.setPixelSize(fontPixelHeight > 0 ? fontPixelHeight : 1);
  const QFontMetrics metrics(font);
  return metrics.horizontalAdvance(fromCp932(cp932Text));
}

}  // namespace talvernix
