// The drawing surface the cell and chart painters paint on: three current colours, a font,
// filled and texted rectangles, multi-line text, text measurement, one-pixel lines, and for the
// charts smooth polylines, free text and clipping. Texts are CP932. The window, the SVG image
// and the tests each have one.
#pragma once

#include <cstdint>
#include <span>
#include <string>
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

struct PointF {
  double x = 0;
  double y = 0;
  bool operator==(const PointF&) const = default;
};

// A font by the family name the window uses (UTF-8), its height in pixels and its style.
struct CanvasFont {
  std::string family;
  int pixelSize = 19;
  bool bold = false;
  bool italic = false;
  bool operator==(const CanvasFont&) const = default;
};

// How a polyline is drawn: antialiased, round-joined, its colour at the given opacity (0..1).
struct Stroke {
  TColor color = kClBlack;
  double width = 1;
  bool dashed = false;
  double opacity = 1;
  bool operator==(const Stroke&) const = default;
};

// The pixels a one-pixel line from (fromX, fromY) to (toX, toY) fills when it runs across or
// down, its end point left out; false for a slanted line or a single point.
inline bool straightLinePixels(int fromX, int fromY, int toX, int toY, CellRect& out) {
  if (toX == fromX && toY != fromY) {
    const int top = toY > fromY ? fromY : toY + 1;
    const int bottom = toY > fromY ? toY - 1 : fromY;
    out = CellRect{toX, top, toX + 1, bottom + 1};
    return true;
  }
  if (toY == fromY && toX != fromX) {
    const int left = toX > fromX ? fromX : toX + 1;
    const int right = toX > fromX ? toX - 1 : fromX;
    out = CellRect{left, toY, right + 1, toY + 1};
    return true;
  }
  return false;
}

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

  // The font of the texts drawn from now on and of textWidth; until set, the surface's own.
  virtual void setFont(const CanvasFont& font) = 0;
  // A line through the points; a single point is drawn as a dot of three times the width.
  virtual void drawPolyline(std::span<const PointF> points, const Stroke& stroke) = 0;
  // One line of text in the text colour at the given opacity, its top-left corner at topLeft,
  // not filled behind and clipped only by the current clip.
  virtual void drawText(PointF topLeft, std::string_view text, double opacity = 1) = 0;
  // Everything drawn until the matching popClip stays inside r (and the clips pushed before).
  virtual void pushClip(const CellRect& r) = 0;
  virtual void popClip() = 0;
};

}  // namespace talvernix
