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

// Bytes of the CP932 character that starts at `at` (1 or 2; 1 for a lead byte at the end).
size_t cp932CharLength(std::string_view text, size_t at);

}  // namespace talvernix
