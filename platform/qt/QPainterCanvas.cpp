// Canvas operations carried out with a QPainter.
#include "platform/qt/QPainterCanvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <QString>
#include <QStringList>
#include <QTextLayout>
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/qt/Fonts.h"
#include "platform/qt/QtText.h"

namespace talvernix {
namespace {

// Looks up std::string keys by string_view without a copy.
struct TextHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// Bounds the caches: a grid's texts are few, but a long session can show many.
constexpr size_t kMaxCachedTexts = 8192;
constexpr size_t kMaxCachedFonts = 8;

// What the grids measure of a text in one font; filled in as asked.
struct TextMetrics {
  std::optional<int> width;
  std::optional<QRectF> ink;  // the glyphs' bounds, from the top left of a single-line layout
};
using MetricsMap = std::unordered_map<QString, TextMetrics>;

TextMetrics& metricsFor(const QFont& font, const QString& text) {
  static std::vector<std::pair<QFont, MetricsMap>> fonts;
  MetricsMap* map = nullptr;
  for (auto& [f, texts] : fonts)
    if (f == font) map = &texts;
  if (map == nullptr) {
    if (fonts.size() >= kMaxCachedFonts) fonts.clear();
    map = &fonts.emplace_back(font, MetricsMap{}).second;
  }
  if (map->size() >= kMaxCachedTexts) map->clear();
  return (*map)[text];
}

// The glyphs' bounds as QPainter::drawText(rect, AlignLeft | AlignTop) places them: the
// baseline lies a line's ascent (that of the tallest font the line uses) below the top.
QRectF inkBounds(const QFont& font, const QString& text) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  line.setLineWidth(0x01000000);
  layout.endLayout();
  return QFontMetricsF(font).tightBoundingRect(text).translated(0, line.y() + line.ascent());
}

}  // namespace

const QString& cachedQString(std::string_view cp932Text) {
  static std::unordered_map<std::string, QString, TextHash, std::equal_to<>> texts;
  if (const auto it = texts.find(cp932Text); it != texts.end()) return it->second;
  if (texts.size() >= kMaxCachedTexts) texts.clear();
  return texts.emplace(std::string(cp932Text), fromCp932(cp932Text)).first->second;
}

void drawTextInBox(QPainter& painter, const QRect& box, const QString& text) {
  constexpr int kFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
  // A clip costs more than the glyphs of a short text and only cuts pixels outside the glyphs'
  // bounds, so it is left out where those stay clear of the box's edges (by half a pixel
  // across the baseline's rounding, by a whole one sideways).
  TextMetrics& metrics = metricsFor(painter.font(), text);
  if (!metrics.ink) metrics.ink = inkBounds(painter.font(), text);
  const bool inside =
      !metrics.ink->isEmpty() &&
      QRectF(box).adjusted(1, 0.5, -1, -0.5).contains(metrics.ink->translated(box.topLeft()));
  painter.drawText(box, inside ? kFlags | Qt::TextDontClip : kFlags, text);
}

QColor toQColor(TColor c) {
  return QColor(colorRed(c), colorGreen(c), colorBlue(c));
}

TColor toTColor(const QColor& c) {
  return rgbColor(c.red(), c.green(), c.blue());
}

CanvasFont toCanvasFont(const QFont& font) {
  const QStringList families = font.families();
  const QString family = families.isEmpty() ? font.family() : families.constLast();
  return CanvasFont{family.toStdString(), font.pixelSize(), font.bold(), font.italic()};
}

QFont toQFont(const CanvasFont& font) {
  QFont q = pixelFont(font.family.c_str(), font.pixelSize, font.bold);
  q.setItalic(font.italic);
  return q;
}

CellRect toCellRect(const QRect& r) {
  return CellRect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

QRect toQRect(const CellRect& r) {
  return QRect(r.left, r.top, r.width(), r.height());
}

QPainterCanvas::QPainterCanvas(QPainter& painter)
    : painter_(painter),
      fill_(painter.brush().color()),
      text_(painter.pen().color()),
      line_(painter.pen().color()) {}

QPainterCanvas::~QPainterCanvas() {
  flushText();
}

void QPainterCanvas::flushText() {
  if (!pending_) return;
  painter_.setPen(pending_->color);
  if (!pending_->clipped) {
    drawTextInBox(painter_, pending_->box, pending_->text);
  } else {
    constexpr int kFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
    painter_.save();
    painter_.setClipRect(pending_->clip, Qt::IntersectClip);
    painter_.drawText(pending_->box, kFlags, pending_->text);
    painter_.restore();
  }
  pending_.reset();
}

void QPainterCanvas::fillRect(const CellRect& r) {
  if (r.width() <= 0 || r.height() <= 0) return;
  const QRect q = toQRect(r);
  if (pending_ && q.contains(pending_->clip)) pending_.reset();
  flushText();
  painter_.fillRect(q, fill_);
}

void QPainterCanvas::textRect(const CellRect& r, int x, int y, std::string_view text) {
  fillRect(r);
  if (text.empty() || x >= r.right || y >= r.bottom) return;
  // The rectangle form clips at its right and bottom; a start left of or above the cell
  // (a right-aligned text wider than its column) needs the cell's clip as well.
  pending_ = PendingText{QRect(x, y, r.right - x, r.bottom - y), toQRect(r), cachedQString(text),
                         text_, x < r.left || y < r.top};
}

void QPainterCanvas::drawMultiLineText(const CellRect& r, std::string_view text) {
  if (text.empty() || r.width() <= 0 || r.height() <= 0) return;
  flushText();
  painter_.setPen(text_);
  painter_.drawText(toQRect(r), Qt::AlignLeft | Qt::AlignTop, cachedQString(text));
}

int QPainterCanvas::textWidth(std::string_view text) {
  const QString& s = cachedQString(text);
  TextMetrics& metrics = metricsFor(painter_.font(), s);
  if (!metrics.width) metrics.width = QFontMetrics(painter_.font()).horizontalAdvance(s);
  return *metrics.width;
}

void QPainterCanvas::moveTo(int x, int y) {
  penX_ = x;
  penY_ = y;
}

void QPainterCanvas::lineTo(int x, int y) {
  flushText();
  // Horizontal and vertical lines are filled pixel by pixel exactly, leaving out the end point.
  CellRect pixels;
  if (straightLinePixels(penX_, penY_, x, y, pixels)) {
    painter_.fillRect(toQRect(pixels), line_);
  } else if (x != penX_) {
    painter_.save();
    painter_.setPen(QPen(line_, 0));
    painter_.drawLine(penX_, penY_, x, y);
    painter_.restore();
  }
  penX_ = x;
  penY_ = y;
}

void QPainterCanvas::setFont(const CanvasFont& font) {
  if (font_ == font) return;
  flushText();
  font_ = font;
  painter_.setFont(toQFont(font));
}

void QPainterCanvas::drawPolyline(std::span<const PointF> points, const Stroke& stroke) {
  if (points.empty()) return;
  flushText();
  QColor color = toQColor(stroke.color);
  color.setAlphaF(static_cast<float>(std::clamp(stroke.opacity, 0.0, 1.0)));
  painter_.save();
  painter_.setRenderHint(QPainter::Antialiasing);
  if (points.size() == 1) {
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(color);
    const double r = stroke.width * 1.5;
    painter_.drawEllipse(QPointF(points[0].x, points[0].y), r, r);
  } else {
    QPen pen(color, stroke.width, stroke.dashed ? Qt::DashLine : Qt::SolidLine, Qt::FlatCap,
             Qt::RoundJoin);
    painter_.setPen(pen);
    QPolygonF line;
    line.reserve(static_cast<qsizetype>(points.size()));
    for (const PointF& p : points) line.append(QPointF(p.x, p.y));
    painter_.drawPolyline(line);
  }
  painter_.restore();
}

void QPainterCanvas::drawText(PointF topLeft, std::string_view text, double opacity) {
  if (text.empty()) return;
  flushText();
  QColor color = text_;
  color.setAlphaF(static_cast<float>(std::clamp(opacity, 0.0, 1.0)));
  painter_.setPen(color);
  const qreal ascent = QFontMetricsF(painter_.font()).ascent();
  painter_.drawText(QPointF(topLeft.x, topLeft.y + ascent), cachedQString(text));
}

void QPainterCanvas::pushClip(const CellRect& r) {
  flushText();
  clips_.push_back(Clip{painter_.hasClipping(), painter_.clipRegion()});
  painter_.setClipRect(toQRect(r), clips_.back().on ? Qt::IntersectClip : Qt::ReplaceClip);
}

void QPainterCanvas::popClip() {
  if (clips_.empty()) return;
  flushText();
  const Clip clip = std::move(clips_.back());
  clips_.pop_back();
  if (clip.on)
    painter_.setClipRegion(clip.region);
  else
    painter_.setClipping(false);
}

}  // namespace talvernix
