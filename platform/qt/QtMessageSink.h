// Message boxes of the core and the window. The dialog itself is replaceable, so tests collect
// the messages and never wait on a dialog.
#pragma once

#include <QString>
#include <functional>

#include "platform/MessageSink.h"

class QWidget;

namespace talvernix {

class QtMessageSink : public MessageSink {
 public:
  // Shows a box with the text, the caption and an OK button.
  using Presenter = std::function<void(const QString& text, const QString& caption)>;

  QtMessageSink() = default;
  explicit QtMessageSink(Presenter presenter) : presenter_(std::move(presenter)) {}

  // text and caption are CP932; an empty caption gives the application's title.
  void messageBox(const std::string& text, const std::string& caption) override;

  // The modal dialog used when no presenter was given.
  static void showDialog(const QString& text, const QString& caption);

 private:
  Presenter presenter_;
};

}  // namespace talvernix
