// Ends the event loop once a window has been painted and the loop is idle again: the moment the
// start-up probes measure to.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

class FirstPaint : public QObject {
 public:
  explicit FirstPaint(QWidget* window) : window_(window) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == window_) {
      seen_ = true;
      QTimer::singleShot(0, [] { QApplication::exit(0); });
    }
    return false;
  }

 private:
  QWidget* window_;
  bool seen_ = false;
};
