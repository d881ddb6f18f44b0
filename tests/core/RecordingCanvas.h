// A canvas that records every operation as a line of text, for the painters' tests. Every text
// byte is 8 pixels wide in any font.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "platform/Text.h"

namespace talvernix {

// Tests can compare the order of drawing through the log, or read exact values from the kept
// polylines and texts. Setting a font and measuring a text add no line to the log.
class RecordingCanvas : public Canvas {
 public:
  std::vector<std::string> log;

  void setFillColor(TColor c) override { log.push_back("fill " + hex(c)); }
  void setTextColor(TColor c) override {
    // Kept so that drawText can store the colour in force when the text was drawn.
    lastText_ = c;
    log.push_back("text " + hex(c));
  }
  void setLineColor(TColor c) override { log.push_back("line " + hex(c)); }
  void fillRect(const CellRect& r) override { log.push_back("fillRect " + rect(r)); }
  void textRect(const CellRect& r, int x, int y, std::string_view text) override {
    log.push_back("textRect " + rect(r) + " @" + std::to_string(x) + "," + std::to_string(y) + " " +
                  utf8(text));
  }
  void drawMultiLineText(const CellRect& r, std::string_view text) override {
    log.push_back("multiLine " + rect(r) + " " + utf8(text));
  }
  // Counts the bytes as passed in, before the change to UTF-8: 浦和 is 4 bytes in CP932 and so 32
  // pixels wide, not 48.
  int textWidth(std::string_view text) override { return static_cast<int>(text.size()) * 8; }
  void moveTo(int x, int y) override {
    log.push_back("moveTo " + std::to_string(x) + "," + std::to_string(y));
  }
  void lineTo(int x, int y) override {
    log.push_back("lineTo " + std::to_string(x) + "," + std::to_string(y));
  }

  // The chart operations keep their values as well, for tests that read them.
  struct Polyline {
    // A copy of the caller's points, because the span passed to drawPolyline owns nothing and may
    // not outlive the call.
    std::vector<PointF> points;
    Stroke stroke;
  };
  struct Text {
    PointF topLeft;
    std::string text;  // UTF-8
    CanvasFont font;
    TColor color = kClBlack;
    double opacity = 1;
  };
  std::vector<Polyline> polylines;
  std::vector<Text> texts;
  // The font set last; drawText copies it, so a later setFont leaves texts already recorded as
  // they were.
  CanvasFont font;
  TColor textColor = kClBlack;

  void setFont(const CanvasFont& f) override { font = f; }
  void drawPolyline(std::span<const PointF> points, const Stroke& stroke) override {
    polylines.push_back(Polyline{{points.begin(), points.end()}, stroke});
    // The log line has the colour and the dashes only; tests of the points read polylines.
    log.push_back("polyline " + hex(stroke.color) + (stroke.dashed ? " dashed" : ""));
  }
  void drawText(PointF topLeft, std::string_view text, double opacity) override {
    texts.push_back(Text{topLeft, utf8(text), font, lastText_, opacity});
    log.push_back("drawText " + utf8(text));
  }
  void pushClip(const CellRect& r) override { log.push_back("pushClip " + rect(r)); }
  void popClip() override { log.push_back("popClip"); }

 private:
  TColor lastText_ = kClBlack;

  static std::string hex(TColor c) {
    char buf[16];
    // Eight digits and the closing zero fit easily in 16 bytes; a colour value of 255 is logged as
    // 000000FF.
    std::snprintf(buf, sizeof buf, "%08X", static_cast<unsigned>(c));
    return buf;
  }
  // Writes the edges as left, top, right, bottom, not as a width and height.
  static std::string rect(const CellRect& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) +
           "," + std::to_string(r.bottom);
  }
};

}  // namespace talvernix
