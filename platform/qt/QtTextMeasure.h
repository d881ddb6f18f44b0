// Text widths for the view builders, measured with the grid font of the window.
#pragma once

#include <QFont>

#include "platform/TextMeasure.h"

namespace talvernix {

class QtTextMeasure : public TextMeasure {
 public:
  // The face and weight of the grids; the pixel height comes with each call.
  explicit QtTextMeasure(QFont gridFont) : font_(std::move(gridFont)) {}

  int textWidth(std::string_view cp932Text, int fontPixelHeight) const override;

 private:
  QFont font_;
};

}  // namespace talvernix
