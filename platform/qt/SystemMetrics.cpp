// Stand-in for GetSystemMetrics from the style's pixel metrics and the screen's geometry.
#include "platform/qt/SystemMetrics.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace talvernix {

SystemMetrics querySystemMetrics(const QWidget* window) {
  const QStyle* style = window != nullptr ? window->style() : QApplication::style();
  SystemMetrics m;
  const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, window);
  m.cxFrame = frame + 3;  // the sizing border of a top-level window is wider than a frame line
  m.cyFrame = frame + 3;
  m.cxHScroll = style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window);
  m.cyHScroll = m.cxHScroll;
  m.cyMenu = style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window) - 3;
  m.cyCaption = style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
  const QScreen* screen = window != nullptr ? window->screen() : QApplication::primaryScreen();
  if (screen != nullptr) {
    const QRect area = screen->availableGeometry();
    m.cxFullScreen = area.width();
    m.cyFullScreen = area.height() - m.cyCaption;  // full-screen client area below a caption
  }
  return m;
}

}  // namespace talvernix
