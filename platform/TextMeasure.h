// Text measurement from the window's grid font, so the core needs no font of its own.
#pragma once

#include <string_view>

namespace talvernix {

class TextMeasure {
 public:
  virtual ~TextMeasure() = default;
  // Width in pixels of a CP932 text drawn as one line in the grid font of the given pixel height.
  virtual int textWidth(std::string_view cp932Text, int fontPixelHeight) const = 0;
};

// For tests and the command-line exporter: every byte is half the font height wide.
class FixedTextMeasure : public TextMeasure {
 public:
  int textWidth(std::string_view text, int fontPixelHeight) const override {
    return static_cast<int>(text.size()) * fontPixelHeight / 2;
  }
};

}  // namespace talvernix
