// The core's CP932 texts as Qt strings, at the edge where they meet a widget.
#pragma once

#include <QString>
#include <string_view>

#include "platform/Text.h"

namespace talvernix {

inline QString fromCp932(std::string_view cp932Text) {
  return QString::fromStdString(utf8(cp932Text));
}

}  // namespace talvernix
