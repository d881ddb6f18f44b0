// Canvas operations written as SVG elements.
#include "platform/SvgCanvas.h"

#include <algorithm>
#include <cstdio>

#include "platform/FontStandIns.h"
#include "platform/Text.h"

namespace talvernix {
namespace {

// Turns drawing calls into SVG elements appended to body_ in call order, so later elements paint
// over earlier ones. A cell text from textRect waits in pending_ instead: the drawing and clip
// methods settle it through flushText before adding anything, unless a fill covers its cell and
// drops it. A waiting text keeps its own colour but not its font, so a font change writes it out
// first. finish comes last, closing what is still open and wrapping body_ in the svg element.
std::string colorText(TColor c) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x", colorRed(c), colorGreen(c), colorBlue(c));
  return buf;
}

// Two decimals with the trailing zeros cut: 2.50 gives "2.5". The point stops the cutting, so
// 100.00 gives "100", not "1"; -0.001 prints as "-0.00" and ends as "0".
std::string number(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  std::string s = buf;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s == "-0" ? "0" : s;
}

std::string rectAttributes(const CellRect& r) {
  return "x=\"" + std::to_string(r.left) + "\" y=\"" + std::to_string(r.top) + "\" width=\"" +
         std::to_string(r.width()) + "\" height=\"" + std::to_string(r.height()) + "\"";
}

}  // namespace

std::string xmlEscaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&apos;";
        break;
      default:
        // Without the cast, the bytes of multi-byte UTF-8 characters would be negative where char
        // is signed, compare below 0x20 and be dropped.
        if (static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\n' || c == '\r') out += c;
    }
  }
  return out;
}

SvgCanvas::SvgCanvas(int width, int height, const TextMeasure& measure, CanvasFont font)
    : measure_(measure), width_(std::max(width, 1)), height_(std::max(height, 1)) {
  setFont(font);
}

void SvgCanvas::setFont(const CanvasFont& font) {
  // The empty test lets the constructor's call through even when its font equals the default
  // font_; otherwise the texts would carry no font attributes.
  if (font == font_ && !fontAttributes_.empty()) return;
  flushText();
  font_ = font;
  fontAttributes_ = " font-family=\"" + xmlEscaped(fontFamilyList(font.family, '\'')) +
                    "\" font-size=\"" + std::to_string(std::max(font.pixelSize, 1)) + "\"";
  if (font.bold) fontAttributes_ += " font-weight=\"bold\"";
  if (font.italic) fontAttributes_ += " font-style=\"italic\"";
}

std::string SvgCanvas::finish() {
  flushText();
  while (openGroups_ > 0) popClip();
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
         std::to_string(width_) + "\" height=\"" + std::to_string(height_) + "\" viewBox=\"0 0 " +
         std::to_string(width_) + " " + std::to_string(height_) +
         "\" shape-rendering=\"crispEdges\">\n" + body_ + "</svg>\n";
}

void SvgCanvas::writeRect(const CellRect& r, TColor color) {
  body_ += "<rect " + rectAttributes(r) + " fill=\"" + colorText(color) + "\"/>\n";
}

void SvgCanvas::writeText(double x, double top, std::string_view cp932Text, TColor color,
                          double opacity) {
  // SVG places text by its baseline: top 10 at 20 pixels gives y = 10 + 0.88 * 20 = 27.6.
  body_ += "<text x=\"" + number(x) + "\" y=\"" +
           number(top + kAscentPerPixel * std::max(font_.pixelSize, 1)) + "\"" + fontAttributes_ +
           " fill=\"" + colorText(color) + "\"";
  if (opacity < 1) body_ += " fill-opacity=\"" + number(std::max(opacity, 0.0)) + "\"";
  body_ += " xml:space=\"preserve\">" + xmlEscaped(utf8(cp932Text)) + "</text>\n";
}

std::string SvgCanvas::clipTo(const CellRect& r) {
  const std::string id = "c" + std::to_string(++clips_);
  body_ += "<clipPath id=\"" + id + "\"><rect " + rectAttributes(r) + "/></clipPath>\n";
  return id;
}

void SvgCanvas::flushText() {
  if (!pending_) return;
  const PendingText t = std::move(*pending_);
  // Moving from the optional leaves it engaged; without the reset a later flush would still find a
  // text waiting.
  pending_.reset();
  // clipTo appends its clipPath while the right-hand side is being built, before += runs, so the
  // definition lands ahead of the group that uses it.
  if (t.clipped) body_ += "<g clip-path=\"url(#" + clipTo(t.clip) + ")\">";
  writeText(t.x, t.y, t.text, t.color, 1);
  if (t.clipped) body_ += "</g>\n";
}

void SvgCanvas::fillRect(const CellRect& r) {
  if (r.width() <= 0 || r.height() <= 0) return;
  // Comparing with the cell is enough, since a text reaching past it is clipped to it. Across, a
  // fill from 0 to 100 covers a cell from 20 to 60; one from 30 to 100 does not, and the text is
  // written before the fill.
  if (pending_ && r.left <= pending_->clip.left && r.top <= pending_->clip.top &&
      r.right >= pending_->clip.right && r.bottom >= pending_->clip.bottom)
    pending_.reset();
  flushText();
  writeRect(r, fill_);
}

void SvgCanvas::textRect(const CellRect& r, int x, int y, std::string_view text) {
  // Filling a non-empty cell also settles the text waiting from before, so repainting the same
  // cell leaves only its last text.
  fillRect(r);
  if (text.empty() || x >= r.right || y >= r.bottom) return;
  // Clipped to the cell where the text may reach past it, as the window clips it.
  const bool clipped =
      x < r.left || y < r.top || x + textWidth(text) > r.right || y + font_.pixelSize > r.bottom;
  // The view need not outlive this call and the text colour may change before the flush, so both
  // are copied.
  pending_ = PendingText{r, x, y, std::string(text), text_, clipped};
}

void SvgCanvas::drawMultiLineText(const CellRect& r, std::string_view text) {
  if (text.empty() || r.width() <= 0 || r.height() <= 0) return;
  flushText();
  body_ += "<g clip-path=\"url(#" + clipTo(r) + ")\">";
  forEachTextLine(text, r.top, font_.pixelSize, [&](std::string_view line, double top) {
    writeText(r.left, top, line, text_, 1);
  });
  body_ += "</g>\n";
}

int SvgCanvas::textWidth(std::string_view text) {
  return measure_.textWidth(text, std::max(font_.pixelSize, 1));
}

void SvgCanvas::moveTo(int x, int y) {
  penX_ = x;
  penY_ = y;
}

// One-pixel lines filled as the window fills them, the end point left out.
void SvgCanvas::lineTo(int x, int y) {
  flushText();
  CellRect pixels;
  if (straightLinePixels(penX_, penY_, x, y, pixels)) {
    writeRect(pixels, line_);
  } else if (x != penX_) {
    body_ += "<line x1=\"" + std::to_string(penX_) + "\" y1=\"" + std::to_string(penY_) +
             "\" x2=\"" + std::to_string(x) + "\" y2=\"" + std::to_string(y) + "\" stroke=\"" +
             colorText(line_) + "\" stroke-width=\"1\"/>\n";
  }
  penX_ = x;
  penY_ = y;
}

void SvgCanvas::drawPolyline(std::span<const PointF> points, const Stroke& stroke) {
  if (points.empty()) return;
  flushText();
  const std::string opacity =
      stroke.opacity < 1 ? " opacity=\"" + number(std::max(stroke.opacity, 0.0)) + "\"" : "";
  // A polyline of one point would show no line, so a dot stands for it: width 2 gives radius 3.
  if (points.size() == 1) {
    body_ += "<circle cx=\"" + number(points[0].x) + "\" cy=\"" + number(points[0].y) + "\" r=\"" +
             number(stroke.width * 1.5) + "\" fill=\"" + colorText(stroke.color) + "\"" + opacity +
             " shape-rendering=\"auto\"/>\n";
    return;
  }
  body_ += "<polyline points=\"";
  for (size_t i = 0; i < points.size(); ++i)
    body_ += (i == 0 ? "" : " ") + number(points[i].x) + "," + number(points[i].y);
  body_ += "\" fill=\"none\" stroke=\"" + colorText(stroke.color) + "\" stroke-width=\"" +
           number(stroke.width) + "\" stroke-linejoin=\"round\"";
  if (stroke.dashed)
    body_ +=
        " stroke-dasharray=\"" + number(stroke.width * 4) + " " + number(stroke.width * 2) + "\"";
  body_ += opacity + " shape-rendering=\"auto\"/>\n";
}

void SvgCanvas::drawText(PointF topLeft, std::string_view text, double opacity) {
  if (text.empty()) return;
  flushText();
  writeText(topLeft.x, topLeft.y, text, text_, opacity);
}

void SvgCanvas::pushClip(const CellRect& r) {
  flushText();
  body_ += "<g clip-path=\"url(#" + clipTo(r) + ")\">\n";
  ++openGroups_;
}

void SvgCanvas::popClip() {
  // A call without a matching pushClip is ignored; an extra closing tag would make the document
  // malformed.
  if (openGroups_ == 0) return;
  // The waiting text was drawn inside this clip, so it must be written before the group closes.
  flushText();
  body_ += "</g>\n";
  --openGroups_;
}

}  // namespace talvernix
