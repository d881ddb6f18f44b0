// The Canvas on a QPainter, for the grid widget's owner-draw callback and for captures.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QRegion>
#include <QString>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/Canvas.h"

class QPainter;

namespace talvernix {

// CP932 text as a QString. The grids draw the same few hundred texts on every paint, so the
// conversions are kept; the reference holds until the next call.
const QString& cachedQString(std::string_view cp932Text);

// Whether what the painter draws at whole pixels always touches the same pixels, wherever it is
// drawn: true but for a scaled or rotated painter.
bool drawsAtWholePixels(const QPainter& painter);

// Draws as QPainter::drawText(box, AlignLeft | AlignTop | TextSingleLine, text) does.
void drawTextInBox(QPainter& painter, const QRect& box, const QString& text);
// Draws as QPainter::drawText(box, AlignLeft | AlignTop, text) does, a new line at each "\n";
// the lines are laid out once per font and kept.
void drawLinesInBox(QPainter& painter, const QRect& box, const QString& text);
// Draws one line of text from box's top-left corner, clipped to clip; the text is laid out once
// per font and kept.
void drawLaidOut(QPainter& painter, const QRect& box, const QString& text, const QRect& clip);

QColor toQColor(TColor c);
TColor toTColor(const QColor& c);

// The font as the canvas names it: the family the window asks for (the last of the font's
// families, after the stand-ins), its pixel size and style.
CanvasFont toCanvasFont(const QFont& font);
QFont toQFont(const CanvasFont& font);

// Qt's inclusive QRect <-> the exclusive-edged CellRect.
CellRect toCellRect(const QRect& r);
QRect toQRect(const CellRect& r);

class QPainterCanvas : public Canvas {
 public:
  // Starts from the painter's font, its brush colour (fill) and its pen colour (text, line),
  // which the grid leaves as its default drawing of the cell used them.
  explicit QPainterCanvas(QPainter& painter);
  ~QPainterCanvas() override;
  QPainterCanvas(const QPainterCanvas&) = delete;
  QPainterCanvas& operator=(const QPainterCanvas&) = delete;

  void setFillColor(TColor c) override { fill_ = toQColor(c); }
  void setTextColor(TColor c) override { text_ = toQColor(c); }
  void setLineColor(TColor c) override { line_ = toQColor(c); }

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
  // A text is drawn only once the next operation shows it is not filled over at once (a cell
  // is often filled and written twice, left-aligned and then centred).
  struct PendingText {
    QRect box;
    QRect clip;
    QString text;
    QColor color;
    bool clipped = false;
  };
  void flushText();

  QPainter& painter_;
  std::optional<PendingText> pending_;
  QColor fill_;
  QColor text_;
  QColor line_;
  int penX_ = 0;
  int penY_ = 0;
  std::optional<CanvasFont> font_;
  struct Clip {
    bool on = false;
    QRegion region;
  };
  std::vector<Clip> clips_;
};

}  // namespace talvernix
