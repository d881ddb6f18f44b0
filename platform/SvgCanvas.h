// A Canvas that writes SVG: rectangles, one-pixel lines as the window fills them, polylines,
// and texts as <text> in the window's font faces (with their stand-ins), so an image of a table
// or chart looks as the window paints it and its texts stay text. Qt-free.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Canvas.h"
#include "platform/TextMeasure.h"

namespace talvernix {

// Text as XML character data or an attribute value: &, <, >, " and ' escaped, characters XML
// cannot hold (control characters other than TAB, LF, CR) left out. Takes and gives UTF-8.
std::string xmlEscaped(std::string_view utf8Text);

// How the SVG image places text, which the browser page follows: the glyphs' baseline below a
// text's top per pixel of font size (the IPA fonts' ascent), and the lines of a multi-line text,
// split at LF (a CR before it dropped), each kLineHeightPerPixel font pixels below the one
// before; an empty line takes its place and draws nothing.
inline constexpr double kAscentPerPixel = 0.88;
inline constexpr double kLineHeightPerPixel = 1.1;
template <typename DrawLine>  // void(std::string_view line, double top)
void forEachTextLine(std::string_view text, double top, int pixelSize, DrawLine drawLine) {
  size_t start = 0;
  while (start <= text.size()) {
    const size_t end = std::min(text.find('\n', start), text.size());
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!line.empty()) drawLine(line, top);
    top += kLineHeightPerPixel * pixelSize;
    start = end + 1;
  }
}

class SvgCanvas : public Canvas {
 public:
  // An image of width x height pixels; widths of texts from measure at the font's pixel size.
  SvgCanvas(int width, int height, const TextMeasure& measure, CanvasFont font);

  // The whole document; the canvas takes no more drawing after it.
  std::string finish();

  void setFillColor(TColor c) override { fill_ = c; }
  void setTextColor(TColor c) override { text_ = c; }
  void setLineColor(TColor c) override { line_ = c; }

  void fillRect(const CellRect& r) override;
  void textRect(const CellRect& r, int x, int y, std::string_view text) override;
  void drawMultiLineText(const CellRect& r, std::string_view text) override;
  int textWidth(std::string_view text) override;

  void moveTo(int x, int y) override;
  void lineTo(int x, int y) override;

  void setFont(const CanvasFont& font) override;
  void drawPolyline(std::span<const PointF> points, const Stroke& stroke) override;
  void drawText(PointF topLeft, std::string_view text, double opacity) override;
  void pushClip(const CellRect& r) override;
  void popClip() override;

 private:
  // As the window, a text is written only once the next operation shows it is not filled over.
  struct PendingText {
    CellRect clip;
    int x = 0;
    int y = 0;
    std::string text;  // CP932
    TColor color = kClBlack;
    bool clipped = false;
  };
  void flushText();
  void writeRect(const CellRect& r, TColor color);
  void writeText(double x, double top, std::string_view cp932Text, TColor color, double opacity);
  std::string clipTo(const CellRect& r);  // a new clip path's id

  const TextMeasure& measure_;
  std::string body_;
  std::string fontAttributes_;
  CanvasFont font_;
  std::optional<PendingText> pending_;
  TColor fill_ = kClWhite;
  TColor text_ = kClBlack;
  TColor line_ = kClBlack;
  int width_;
  int height_;
  int penX_ = 0;
  int penY_ = 0;
  int clips_ = 0;
  int openGroups_ = 0;
};

}  // namespace talvernix
