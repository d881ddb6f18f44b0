// A MessageSink that keeps every message box in UTF-8, for the core tests.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/MessageSink.h"
#include "platform/Text.h"

namespace talvernix {

struct RecordingSink : MessageSink {
  std::vector<std::pair<std::string, std::string>> shown;  // UTF-8 text, caption
  void messageBox(const std::string& text, const std::string& caption) override {
    shown.emplace_back(text, caption);
  }
};

}  // namespace talvernix
