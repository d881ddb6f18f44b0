// Reading a fan's text: its encoding, its line ends, its NULs and its size, in one place.
#include "matchdata/FanText.h"

#include "matchdata/Paste.h"
#include "platform/Text.h"

namespace talvernix {
namespace {

using namespace std::string_view_literals;

class TextErrorCategory : public std::error_category {
 public:
  const char* name() const noexcept override { return "talvernix-text"; }
  std::string message(int value) const override {
    switch (static_cast<TextErrc>(value)) {
      case TextErrc::TooLarge:
        return std::to_string(kGameDataLimitMb) + " MB（試合データの上限）を超えています";
      case TextErrc::Utf32:
        return "UTF-32 のテキストは読めません（Shift_JIS、UTF-8 または UTF-16 で保存してください）";
      case TextErrc::Utf16Cut:
        return "UTF-16 のテキストが途中で切れています（バイト数が奇数です）";
      case TextErrc::NulByte:
        return "テキストの途中に NUL 文字があります（テキストのファイルではないか、壊れています）";
    }
    return "読めないテキストです";
  }
};

FanText refused(TextErrc reason, TextEncoding encoding) {
  FanText read;
  read.reason = reason;
  read.encoding = encoding;
  return read;
}

unsigned char byteAt(std::string_view bytes, size_t i) {
  return static_cast<unsigned char>(bytes[i]);
}

// What a strict UTF-8 reading finds: whether it is valid, and the longest sequence in it.
struct Utf8Scan {
  bool valid = true;
  int longest = 1;
};

Utf8Scan scanUtf8(std::string_view bytes) {
  Utf8Scan scan;
  for (size_t i = 0; i < bytes.size();) {
    const unsigned char b = byteAt(bytes, i);
    const int length = b < 0x80 ? 1 : b >= 0xC2 && b <= 0xDF ? 2 : b >= 0xE0 && b <= 0xEF ? 3
                                  : b >= 0xF0 && b <= 0xF4 ? 4 : 0;
    if (length == 0 || i + static_cast<size_t>(length) > bytes.size()) return {false, 0};
    for (int k = 1; k < length; ++k)
      if ((byteAt(bytes, i + k) & 0xC0) != 0x80) return {false, 0};
    // Overlong forms, surrogates and code points beyond U+10FFFF.
    const unsigned char second = length > 1 ? byteAt(bytes, i + 1) : 0;
    if ((b == 0xE0 && second < 0xA0) || (b == 0xED && second > 0x9F) ||
        (b == 0xF0 && second < 0x90) || (b == 0xF4 && second > 0x8F))
      return {false, 0};
    scan.longest = std::max(scan.longest, length);
    i += static_cast<size_t>(length);
  }
  return scan;
}

bool isCp932Lead(unsigned char b) {
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// Every byte ASCII, a half-width katakana, or a lead byte with its trail byte.
bool isCp932(std::string_view bytes) {
  for (size_t i = 0; i < bytes.size(); ++i) {
    const unsigned char b = byteAt(bytes, i);
    if (b < 0x80 || (b >= 0xA1 && b <= 0xDF)) continue;
    if (!isCp932Lead(b) || i + 1 == bytes.size()) return false;
    const unsigned char trail = byteAt(bytes, ++i);
    if (trail < 0x40 || trail == 0x7F || trail > 0xFC) return false;
  }
  return true;
}

// Japanese text in UTF-8 has three-byte characters (kana, kanji, full-width forms), while CP932
// Japanese practically never reads as valid UTF-8 at all. Only two-byte sequences read as Latin,
// Greek or Cyrillic letters, which a results list does not hold; the same bytes as CP932 are
// half-width katakana, which the program's own files are full of.
bool looksUtf8(std::string_view bytes) {
  const Utf8Scan scan = scanUtf8(bytes);
  if (!scan.valid || scan.longest == 1) return false;
  return scan.longest > 2 || !isCp932(bytes);
}

// UTF-16 without a byte-order mark: plenty of NULs (the high half of ASCII characters) on one side
// of the pairs, and hardly any on the other (the low half of a character such as U+4E00). A stray
// NUL in an 8-bit text is no such pattern.
std::optional<TextEncoding> unmarkedUtf16(std::string_view bytes) {
  if (bytes.size() % 2 != 0) return std::nullopt;
  size_t nulsAt[2] = {0, 0};
  for (size_t i = 0; i < bytes.size(); ++i)
    if (bytes[i] == '\0') ++nulsAt[i % 2];
  const size_t plenty = std::max<size_t>(1, bytes.size() / 8);
  if (nulsAt[1] >= plenty && nulsAt[0] * 16 <= nulsAt[1]) return TextEncoding::Utf16Le;
  if (nulsAt[0] >= plenty && nulsAt[1] * 16 <= nulsAt[0]) return TextEncoding::Utf16Be;
  return std::nullopt;
}

// Which encoding the bytes are in, and where the text starts (after a byte-order mark).
struct Recognised {
  TextEncoding encoding;
  size_t start;
};

Recognised recognise(std::string_view bytes, TextSource source) {
  if (source == TextSource::Stored) return {TextEncoding::Cp932, 0};
  // A clipboard's text may start with the mark as a character of its own.
  if (bytes.starts_with("\xEF\xBB\xBF"sv)) return {TextEncoding::Utf8Bom, 3};
  if (source == TextSource::Paste) return {TextEncoding::Utf8, 0};
  if (bytes.starts_with("\xFF\xFE\x00\x00"sv)) return {TextEncoding::Utf32Le, 4};
  if (bytes.starts_with("\x00\x00\xFE\xFF"sv)) return {TextEncoding::Utf32Be, 4};
  if (bytes.starts_with("\xFF\xFE"sv)) return {TextEncoding::Utf16Le, 2};
  if (bytes.starts_with("\xFE\xFF"sv)) return {TextEncoding::Utf16Be, 2};
  if (bytes.find('\0') != std::string_view::npos) {
    if (const std::optional<TextEncoding> utf16 = unmarkedUtf16(bytes)) return {*utf16, 0};
  }
  return {looksUtf8(bytes) ? TextEncoding::Utf8 : TextEncoding::Cp932, 0};
}

// Every line end as CR LF: a bare CR or a bare LF ends a line as much as CR LF does.
std::string withCrLf(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r') {
      out += "\r\n";
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else if (c == '\n') {
      out += "\r\n";
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

const std::error_category& textErrorCategory() {
  static const TextErrorCategory category;
  return category;
}

std::error_code make_error_code(TextErrc e) {
  return {static_cast<int>(e), textErrorCategory()};
}

FanText readFanText(std::string_view bytes, TextSource source) {
  if (bytes.size() > kGameDataLimit) return refused(TextErrc::TooLarge, TextEncoding::Cp932);
  const Recognised recognised = recognise(bytes, source);
  const TextEncoding encoding = recognised.encoding;
  if (encoding == TextEncoding::Utf32Le || encoding == TextEncoding::Utf32Be)
    return refused(TextErrc::Utf32, encoding);
  const std::string_view body = bytes.substr(recognised.start);

  std::string text;
  switch (encoding) {
    case TextEncoding::Utf16Le:
    case TextEncoding::Utf16Be:
      if (body.size() % 2 != 0) return refused(TextErrc::Utf16Cut, encoding);
      text = utf8FromUtf16(body, encoding == TextEncoding::Utf16Be);
      break;
    default:
      text = body;
      break;
  }
  // Trailing NULs are padding; one before the end would cut the text there, unseen.
  while (!text.empty() && text.back() == '\0') text.pop_back();
  if (text.find('\0') != std::string::npos) return refused(TextErrc::NulByte, encoding);

  FanText read;
  read.encoding = encoding;
  if (source == TextSource::Stored) {
    read.gameText = std::move(text);
    return read;
  }
  if (encoding != TextEncoding::Cp932) text = cp932(text);
  std::string gameText = normalizePastedText(withCrLf(text));
  if (gameText.size() > kGameDataLimit) return refused(TextErrc::TooLarge, encoding);
  read.gameText = std::move(gameText);
  return read;
}

}  // namespace talvernix
