// Canvas operations carried out with a QPainter.
#include "platform/qt/QPainterCanvas.h"

#include <QFontMetrics>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPen>
#include <QStaticText>
#include <QString>
#include <QStringList>
#include <QTextLayout>
#include <QTextOption>
#include <QVarLengthArray>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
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
  std::optional<QStaticText> laidOut;  // the text shaped and placed once, drawn as glyphs
  std::optional<QRect> covered;        // the pixels the laid-out text touches, from its origin
  std::shared_ptr<QTextLayout> lines;  // the text as lines, shaped and placed once
  std::optional<QRect> linesCovered;   // the pixels those lines touch, from their origin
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

const QStaticText& laidOutText(TextMetrics& metrics, const QFont& font, const QString& text) {
  if (!metrics.laidOut) {
    QStaticText laidOut(text);
    laidOut.setTextFormat(Qt::PlainText);
    laidOut.prepare(QTransform(), font);
    metrics.laidOut = std::move(laidOut);
  }
  return *metrics.laidOut;
}

// Every pixel that draw(painter, origin) touches, from the origin, found by drawing once on a
// transparent image, where any coverage at all leaves a non-zero alpha: drawn at whole pixels,
// glyphs always touch the same pixels. Widened by a pixel on each side for subpixel (LCD) glyphs,
// whose colour fringes reach a pixel further across than the grey glyphs drawn here.
QRect coveredPixels(const QFont& font, QSize size,
                    const std::function<void(QPainter&, QPoint)>& draw) {
  const int margin = std::max(4, QFontMetrics(font).height());
  QImage image(size.width() + 2 * margin, size.height() + 2 * margin,
               QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    draw(painter, QPoint(margin, margin));
  }
  const int width = image.width();
  int left = width;
  int right = -1;
  int top = image.height();
  int bottom = -1;
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < width; ++x) {
      if (qAlpha(line[x]) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return {};
  return QRect(QPoint(left - 1 - margin, top - margin),
               QPoint(right + 1 - margin, bottom - margin));
}

// The lines of a text as QPainter::drawText(rect, AlignLeft | AlignTop, text) lays them out:
// each a leading below the one before, on whole pixels.
std::shared_ptr<QTextLayout> layOutLines(const QFont& font, const QString& text) {
  QString lines = text;
  lines.replace(QLatin1Char('\n'), QChar::LineSeparator);
  auto layout = std::make_shared<QTextLayout>(lines, font);
  layout->setCacheEnabled(true);
  QTextOption option;
  option.setFlags(QTextOption::IncludeTrailingSpaces);
  layout->setTextOption(option);
  const qreal leading = QFontMetricsF(font).leading();
  qreal height = -leading;
  layout->beginLayout();
  for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
    line.setLineWidth(0x01000000);
    height = std::ceil(height + leading);
    line.setPosition(QPointF(0, height));
    height += line.height();
  }
  layout->endLayout();
  return layout;
}

void drawLines(QPainter& painter, const QTextLayout& layout, QPoint origin) {
  for (int i = 0; i < layout.lineCount(); ++i) layout.lineAt(i).draw(&painter, origin);
}

// Runs draw() clipped to clip. A clip costs the raster engine a fresh clip table the height of
// the whole surface, more than the glyphs of a short text, so it is set only where a pixel of
// what is drawn (covered, where the painter is) would fall outside it.
template <typename Draw>
void drawClipped(QPainter& painter, const QRect& clip, const QRect& covered, Draw draw) {
  if (covered.isEmpty()) return;
  if (clip.contains(covered) && drawsAtWholePixels(painter)) {
    draw();
    return;
  }
  painter.save();
  painter.setClipRect(clip, Qt::IntersectClip);
  draw();
  painter.restore();
}

}  // namespace

const QString& cachedQString(std::string_view cp932Text) {
  static std::unordered_map<std::string, QString, TextHash, std::equal_to<>> texts;
  if (const auto it = texts.find(cp932Text); it != texts.end()) return it->second;
  if (texts.size() >= kMaxCachedTexts) texts.clear();
  return texts.emplace(std::string(cp932Text), fromCp932(cp932Text)).first->second;
}

bool drawsAtWholePixels(const QPainter& painter) {
  const QTransform& t = painter.deviceTransform();
  return t.type() <= QTransform::TxTranslate && t.dx() == std::floor(t.dx()) &&
         t.dy() == std::floor(t.dy());
}

void drawTextInBox(QPainter& painter, const QRect& box, const QString& text) {
  drawLaidOut(painter, box, text, box);
}

void drawLaidOut(QPainter& painter, const QRect& box, const QString& text, const QRect& clip) {
  // Laying a text out costs about as much as drawing its glyphs, and the grids draw the same
  // texts at every paint: each is laid out once.
  TextMetrics& metrics = metricsFor(painter.font(), text);
  const QStaticText& laidOut = laidOutText(metrics, painter.font(), text);
  if (!metrics.covered) {
    metrics.covered =
        coveredPixels(painter.font(), laidOut.size().toSize(),
                      [&](QPainter& p, QPoint origin) { p.drawStaticText(origin, laidOut); });
  }
  drawClipped(painter, clip, metrics.covered->translated(box.topLeft()),
              [&] { painter.drawStaticText(box.topLeft(), laidOut); });
}

void drawLinesInBox(QPainter& painter, const QRect& box, const QString& text) {
  // The two-line headers are laid out once, as the single-line texts are.
  TextMetrics& metrics = metricsFor(painter.font(), text);
  if (!metrics.lines) metrics.lines = layOutLines(painter.font(), text);
  const QTextLayout& layout = *metrics.lines;
  if (!metrics.linesCovered) {
    metrics.linesCovered =
        coveredPixels(painter.font(), layout.boundingRect().toAlignedRect().size(),
                      [&](QPainter& p, QPoint origin) { drawLines(p, layout, origin); });
  }
  drawClipped(painter, box, metrics.linesCovered->translated(box.topLeft()),
              [&] { drawLines(painter, layout, box.topLeft()); });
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
  const QRect clip = pending_->clipped ? pending_->clip & pending_->box : pending_->box;
  drawLaidOut(painter_, pending_->box, pending_->text, clip);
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
  drawLinesInBox(painter_, toQRect(r), cachedQString(text));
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
    // As separate segments with square caps, which cover the joins: the raster engine draws
    // those a segment at a time, a tenth of the cost of stroking the polyline as one path.
    painter_.setPen(QPen(color, stroke.width, stroke.dashed ? Qt::DashLine : Qt::SolidLine,
                         Qt::SquareCap, Qt::BevelJoin));
    QVarLengthArray<QLineF, 40> segments;
    for (size_t i = 1; i < points.size(); ++i)
      segments.append(QLineF(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y));
    painter_.drawLines(segments.constData(), static_cast<int>(segments.size()));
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
