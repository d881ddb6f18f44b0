// Where the core's message boxes go: the window shows them, tests and the exporter collect them.
#pragma once

#include <string>

namespace talvernix {

class MessageSink {
 public:
  virtual ~MessageSink() = default;
  // text and caption are UTF-8; an empty caption means the application's title.
  virtual void messageBox(const std::string& text, const std::string& caption) = 0;
};

// Drops every message: for benchmarks and fuzzing, where nobody reads them.
class QuietMessageSink : public MessageSink {
 public:
  void messageBox(const std::string&, const std::string&) override {}
};

}  // namespace talvernix
