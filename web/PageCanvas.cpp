// Canvas operations written down as the page's drawing commands.
#include "web/PageCanvas.h"

#include <algorithm>

#include "platform/FontStandIns.h"
#include "platform/SvgCanvas.h"
#include "platform/Text.h"

namespace talvernix {
namespace {

// UTF-16 units of a UTF-8 text: what the page counts when it takes the texts apart.
double utf16Length(std::string_view text) {
  double units = 0;
  for (unsigned char c : text) {
    if ((c & 0xC0) != 0x80) ++units;  // a character's first byte
    if (c >= 0xF0) ++units;           // beyond the basic plane: a surrogate pair
  }
  return units;
}

// Spaces at a text's end draw nothing. Left out, a cell's text fits its cell more often, so the
// page draws it without a clip.
std::string_view withoutTrailingSpaces(std::string_view utf8Text) {
  static constexpr std::string_view kIdeographicSpace = "\u3000";
  for (;;) {
    if (utf8Text.ends_with(' '))
      utf8Text.remove_suffix(1);
    else if (utf8Text.ends_with(kIdeographicSpace))
      utf8Text.remove_suffix(kIdeographicSpace.size());
    else
      return utf8Text;
  }
}

bool contains(const CellRect& outer, const CellRect& inner) {
  return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
         outer.bottom >= inner.bottom;
}

}  // namespace

PageCanvas::PageCanvas(const TextMeasure& measure, CanvasFont font) : measure_(measure) {
  font_.pixelSize = 0;  // whatever the first font is, it is written down
  setFont(font);
}

void PageCanvas::op(PageOp code) {
  inside_.clear();
  commands_.push_back(static_cast<int>(code));
}

// A command that draws only inside area. A clip begun or ended since clears inside_, so a fill
// never hides what was drawn under another clip.
void PageCanvas::insideOp(PageOp code, const CellRect& area) {
  inside_.push_back(Inside{commands_.size(), texts_.size(), area});
  commands_.push_back(static_cast<int>(code));
}

void PageCanvas::rect(const CellRect& r) {
  number(r.left);
  number(r.top);
  number(r.right);
  number(r.bottom);
}

void PageCanvas::text(std::string_view utf8Text) {
  number(utf16Length(utf8Text));
  texts_ += utf8Text;
}

double PageCanvas::baseline(double top) const {
  return top + kAscentPerPixel * std::max(font_.pixelSize, 1);
}

void PageCanvas::fillRect(const CellRect& r) {
  if (r.width() <= 0 || r.height() <= 0) return;
  // Fills are opaque: what was just drawn inside this one would not show.
  while (!inside_.empty() && contains(r, inside_.back().area)) {
    commands_.resize(inside_.back().command);
    texts_.resize(inside_.back().text);
    inside_.pop_back();
  }
  insideOp(PageOp::FillRect, r);
  number(fill_);
  rect(r);
}

void PageCanvas::textRect(const CellRect& r, int x, int y, std::string_view text) {
  fillRect(r);
  const std::string utf8Text = utf8(text);
  const std::string_view drawn = withoutTrailingSpaces(utf8Text);
  if (drawn.empty() || x >= r.right || y >= r.bottom) return;
  // Clipped to the cell where the text may reach past it, as the window clips it.
  const bool clipped =
      x < r.left || y < r.top || x + textWidth(text) > r.right || y + font_.pixelSize > r.bottom;
  insideOp(PageOp::Text, r);
  number(text_);
  number(x);
  number(baseline(y));
  number(clipped ? 1 : 0);
  rect(r);
  this->text(drawn);
}

void PageCanvas::drawMultiLineText(const CellRect& r, std::string_view text) {
  if (text.empty() || r.width() <= 0 || r.height() <= 0) return;
  pushClip(r);
  forEachTextLine(text, r.top, font_.pixelSize, [&](std::string_view line, double top) {
    drawText(PointF{static_cast<double>(r.left), top}, line, 1);
  });
  popClip();
}

int PageCanvas::textWidth(std::string_view text) {
  return measure_.textWidth(text, std::max(font_.pixelSize, 1));
}

void PageCanvas::moveTo(int x, int y) {
  penX_ = x;
  penY_ = y;
}

void PageCanvas::lineTo(int x, int y) {
  if (x != penX_ || y != penY_) {
    op(PageOp::Line);
    number(line_);
    number(penX_);
    number(penY_);
    number(x);
    number(y);
  }
  penX_ = x;
  penY_ = y;
}

void PageCanvas::setFont(const CanvasFont& font) {
  if (font == font_) return;
  font_ = font;
  op(PageOp::Font);
  number(font.pixelSize);
  number(font.bold ? 1 : 0);
  number(font.italic ? 1 : 0);
  text(fontFamilyList(font.family, '"'));
}

void PageCanvas::drawPolyline(std::span<const PointF> points, const Stroke& stroke) {
  if (points.empty()) return;
  if (points.size() == 1) {
    op(PageOp::Dot);
    number(stroke.color);
    number(points[0].x);
    number(points[0].y);
    number(stroke.width * 1.5);
    number(stroke.opacity);
    return;
  }
  op(PageOp::Polyline);
  number(stroke.color);
  number(stroke.width);
  number(stroke.dashed ? 1 : 0);
  number(stroke.opacity);
  number(static_cast<double>(points.size()));
  for (const PointF& p : points) {
    number(p.x);
    number(p.y);
  }
}

void PageCanvas::drawText(PointF topLeft, std::string_view text, double opacity) {
  if (text.empty()) return;
  op(PageOp::FreeText);
  number(text_);
  number(topLeft.x);
  number(baseline(topLeft.y));
  number(opacity);
  this->text(utf8(text));
}

void PageCanvas::pushClip(const CellRect& r) {
  op(PageOp::PushClip);
  rect(r);
  ++clips_;
}

void PageCanvas::popClip() {
  if (clips_ == 0) return;
  op(PageOp::PopClip);
  --clips_;
}

}  // namespace talvernix
