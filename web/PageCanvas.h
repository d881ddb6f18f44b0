// A Canvas that writes its drawing down as commands for the page's <canvas>, which carries them
// out: the core paints tables and charts here exactly as it paints the window and the SVG image,
// and the browser draws the result in a few milliseconds, where thousands of SVG elements take
// it a tenth of a second.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Canvas.h"
#include "platform/TextMeasure.h"

namespace talvernix {

// The commands' codes, as the page's replay reads them (web/page/drawing.js).
enum class PageOp : int {
  FillRect = 1,  // colour, left, top, right, bottom
  Text = 2,      // colour, x, baseline, clipped, clip left, top, right, bottom, text
  Line = 3,      // colour, x1, y1, x2, y2 (a one-pixel line between the points)
  Font = 4,      // pixel size, bold, italic, family list (text)
  Polyline = 5,  // colour, width, dashed, opacity, count, x, y, x, y...
  Dot = 6,       // colour, x, y, radius, opacity
  FreeText = 7,  // colour, x, baseline, opacity, text
  PushClip = 8,  // left, top, right, bottom
  PopClip = 9,
};

class PageCanvas : public Canvas {
 public:
  PageCanvas(const TextMeasure& measure, CanvasFont font);

  // The numbers of the commands; a text argument stands for the next text, which is the next
  // so many UTF-16 units of texts(). A rectangle filled over what was drawn inside it just before
  // hides it, so that is left out (a grid draws most cells twice).
  const std::vector<double>& commands() const { return commands_; }
  const std::string& texts() const { return texts_; }  // UTF-8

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
  // Where a command that draws only inside a rectangle begins.
  struct Inside {
    std::size_t command = 0;
    std::size_t text = 0;
    CellRect area;
  };

  void op(PageOp code);
  void insideOp(PageOp code, const CellRect& area);
  void number(double v) { commands_.push_back(v); }
  void rect(const CellRect& r);
  void text(std::string_view utf8Text);
  double baseline(double top) const;

  const TextMeasure& measure_;
  CanvasFont font_;
  std::vector<double> commands_;
  std::string texts_;
  TColor fill_ = kClWhite;
  TColor text_ = kClBlack;
  TColor line_ = kClBlack;
  int penX_ = 0;
  int penY_ = 0;
  int clips_ = 0;
  std::vector<Inside> inside_;  // the last commands, as long as each draws only inside its area
};

}  // namespace talvernix
