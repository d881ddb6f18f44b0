// The drawing surface the cell renderer paints on: three current colours, filled and texted
// rectangles, multi-line text, text measurement and one-pixel lines. Texts are CP932.
#pragma once

#include <cstdint>
#include <string_view>

namespace talvernix {

// Colours as 0x00BBGGRR.
using TColor = std::uint32_t;

constexpr TColor rgbColor(int r, int g, int b) {
  return static_cast<TColor>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int colorRed(TColor c) {
  return static_cast<int>(c & 0xFF);
}
constexpr int colorGreen(TColor c) {
  return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int colorBlue(TColor c) {
  return static_cast<int>((c >> 16) & 0xFF);
}

inline constexpr TColor kClBlack = 0x00000000;
inline constexpr TColor kClWhite = 0x00FFFFFF;
inline constexpr TColor kClRed = 0x000000FF;
inline constexpr TColor kClBlue = 0x00FF0000;

// A cell rectangle in pixels; right and bottom are exclusive (the grid lines lie there).
struct CellRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  int width() const { return right - left; }
  int height() const { return bottom - top; }
  bool operator==(const CellRect&) const = default;
};

class Canvas {
 public:
  virtual ~Canvas() = default;

  virtual void setFillColor(TColor c) = 0;
  virtual void setTextColor(TColor c) = 0;
  virtual void setLineColor(TColor c) = 0;

  virtual void fillRect(const CellRect& r) = 0;
  // Fills r, then draws text as one line with its top-left corner at (x, y), clipped to r.
  virtual void textRect(const CellRect& r, int x, int y, std::string_view text) = 0;
  // Draws text from r's top-left corner, a new line at each "\n", no wrap, no margin, clipped.
  virtual void drawMultiLineText(const CellRect& r, std::string_view text) = 0;
  // Width in pixels of text drawn as one line in the current font.
  virtual int textWidth(std::string_view text) = 0;

  // A one-pixel line in the line colour; the end point itself is not drawn.
  virtual void moveTo(int x, int y) = 0;
  virtual void lineTo(int x, int y) = 0;
};

}  // namespace talvernix
