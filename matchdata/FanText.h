// The one reader of a text a fan brings: a paste, an opened or dropped file, the page's stored
// data. Every face hands its bytes here and gets the game text or the reason it cannot be read.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace talvernix {

// A season is under 100 KB; a text this large is not one, and would only keep a face busy for
// seconds. Counted on the bytes brought and on the game text made of them.
constexpr int kGameDataLimitMb = 16;
constexpr std::uintmax_t kGameDataLimit = std::uintmax_t{kGameDataLimitMb} * 1024 * 1024;

// Why a text cannot be read; the messages are Japanese, as every face shows them.
enum class TextErrc { TooLarge = 1, Utf32, Utf16Cut, NulByte };
const std::error_category& textErrorCategory();
std::error_code make_error_code(TextErrc e);

// Where the bytes come from.
enum class TextSource {
  Paste,   // a clipboard's text, which is Unicode: UTF-8 bytes
  File,    // a file of any encoding: CP932, UTF-8 with or without a BOM, UTF-16 with a BOM
  Stored,  // the game text as the program stored it (CP932, normalised), taken as it is
};

enum class TextEncoding { Cp932, Utf8, Utf8Bom, Utf16Le, Utf16Be, Utf32Le, Utf32Be };

struct FanText {
  std::optional<std::string> gameText;  // CP932, every line ended by CR LF; nullopt: see reason
  std::error_code reason;
  TextEncoding encoding = TextEncoding::Cp932;  // as read or as recognised when refused
};

// The bytes as game text. A file's encoding is taken from its byte-order mark; without one,
// bytes that hold NULs on one side of every pair are UTF-16, bytes that are valid UTF-8 and no
// plausible CP932 are UTF-8, and anything else is CP932. Every line end (CR LF, LF, bare CR)
// becomes CR LF, then the text is normalised as a paste is (normalizePastedText). NULs at the
// very end are dropped; a NUL before the end refuses the text rather than cutting it.
FanText readFanText(std::string_view bytes, TextSource source);

}  // namespace talvernix

template <>
struct std::is_error_code_enum<talvernix::TextErrc> : std::true_type {};
