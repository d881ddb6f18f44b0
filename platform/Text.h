// CP932 <-> UTF-8 conversion. Inside the core every text is CP932 bytes in a std::string;
// UTF-8 appears only at the edges (source literals, Qt strings, files written for people).
#pragma once

#include <string>
#include <string_view>

namespace talvernix {

// UTF-8 -> CP932. Characters CP932 cannot hold become "?".
std::string cp932(std::string_view utf8);

// CP932 -> UTF-8. Bytes that are not valid CP932 become "?".
std::string utf8(std::string_view cp932Text);

// UTF-16 bytes (without a byte-order mark) -> UTF-8. Half of a surrogate pair becomes "?"; an odd
// last byte is dropped.
std::string utf8FromUtf16(std::string_view bytes, bool bigEndian);

}  // namespace talvernix
