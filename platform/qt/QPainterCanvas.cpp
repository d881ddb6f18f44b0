// Canvas operations carried out with a QPainter.
#include "platform/qt/QPainterCanvas.h"

#include <QPainter>
#include <QString>
#include <algorithm>
#include <string>

#include "platform/Text.h"

namespace talvernix {
namespace {

QString toQString(std::string_view cp932Text) {
  return QString::fromStdString(utf8(cp932Text));
}

}  // namespace

QColor toQColor(TColor c) {
  return QColor(colorRed(c), colorGreen(c), colorBlue(c));
}

TColor toTColor(const QColor& c) {
  return rgbColor(c.red(), c.green(), c.blue());
}

CellRect toCellRect(const QRect& r) {
  return CellRect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

QRect toQRect(const CellRect& r) {
  return QRect(r.left, r.top, r.width(), r.height());
}

QPainterCanvas::QPainterCanvas(QPainter& painter)
    : painter_(painter),
      metrics_(painter.font()),
      fill_(painter.brush().color()),
      text_(painter.pen().color()),
      line_(painter.pen().color()) {}

void QPainterCanvas::fillRect(const CellRect& r) {
  if (r.width() > 0 && r.height() > 0) painter_.fillRect(toQRect(r), fill_);
}

void QPainterCanvas::textRect(const CellRect& r, int x, int y, std::string_view text) {
  fillRect(r);
  if (text.empty() || x >= r.right || y >= r.bottom) return;
  const QString s = toQString(text);
  painter_.setPen(text_);
  // The rectangle form clips at its right and bottom; a start left of or above the cell
  // (a right-aligned text wider than its column) needs the cell's clip as well.
  const QRect box(x, y, r.right - x, r.bottom - y);
  constexpr int kFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
  if (x >= r.left && y >= r.top) {
    painter_.drawText(box, kFlags, s);
    return;
  }
  painter_.save();
  painter_.setClipRect(toQRect(r), Qt::IntersectClip);
  painter_.drawText(box, kFlags, s);
  painter_.restore();
}

void QPainterCanvas::drawMultiLineText(const CellRect& r, std::string_view text) {
  if (text.empty() || r.width() <= 0 || r.height() <= 0) return;
  painter_.setPen(text_);
  painter_.drawText(toQRect(r), Qt::AlignLeft | Qt::AlignTop, toQString(text));
}

int QPainterCanvas::textWidth(std::string_view text) {
  return metrics_.horizontalAdvance(toQString(text));
}

void QPainterCanvas::moveTo(int x, int y) {
  penX_ = x;
  penY_ = y;
}

void QPainterCanvas::lineTo(int x, int y) {
  // Horizontal and vertical lines are filled pixel by pixel exactly, leaving out the end point.
  if (x == penX_ && y != penY_) {
    const int top = std::min(y + (y > penY_ ? 0 : 1), penY_);
    const int bottom = std::max(y - (y > penY_ ? 1 : 0), penY_);
    painter_.fillRect(QRect(x, top, 1, bottom - top + 1), line_);
  } else if (y == penY_ && x != penX_) {
    const int left = std::min(x + (x > penX_ ? 0 : 1), penX_);
    const int right = std::max(x - (x > penX_ ? 1 : 0), penX_);
    painter_.fillRect(QRect(left, y, right - left + 1, 1), line_);
  } else if (x != penX_) {
    painter_.save();
    painter_.setPen(QPen(line_, 0));
    painter_.drawLine(penX_, penY_, x, y);
    painter_.restore();
  }
  penX_ = x;
  penY_ = y;
}

}  // namespace talvernix
