// The generated CP932 table against glibc's iconv, the converter it replaces: every code, every
// character and a body of malformed input must convert exactly as iconv with "?" for each
// character it refuses.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>

#include "platform/Text.h"

#if __has_include(<iconv.h>)
#include <iconv.h>

#include <cerrno>
// Defined only where the iconv header exists. Elsewhere the reference, the helpers and the tests
// below are compiled out, and this source then holds no test.
#define TALVERNIX_HAVE_ICONV 1
#endif

using namespace talvernix;

namespace {

#ifdef TALVERNIX_HAVE_ICONV

// iconv with a "?" for each character it refuses: one whole UTF-8 sequence (never past a byte
// that begins another), a double-byte pair, or a single byte.
class IconvReference {
 public:
  // iconv_open takes the target encoding first and the source second. On failure it returns -1
  // cast to iconv_t, which ok() looks for. fromUtf8 chooses how the length of a refused character
  // is worked out.
  IconvReference(const char* to, const char* from, bool fromUtf8)
      : cd_(iconv_open(to, from)), fromUtf8_(fromUtf8) {}
  ~IconvReference() {
    if (ok()) iconv_close(cd_);
  }
  // The destructor closes the descriptor, so a copy would lead to its being closed twice.
  IconvReference(const IconvReference&) = delete;
  IconvReference& operator=(const IconvReference&) = delete;
  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  // Converts the whole input in rounds. Each round lets iconv run until it finishes, fills the
  // buffer or refuses a character; a refused one is skipped by hand and replaced by a single "?".
  std::string operator()(std::string_view in) {
    std::string out;
    // The call without input puts the descriptor back into its initial state, so nothing carries
    // over from the previous string.
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    char buffer[256];
    while (srcLeft > 0) {
      char* dst = buffer;
      size_t dstLeft = sizeof buffer;
      const size_t rc = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
      // Appended before rc is looked at, because iconv has already written the good characters
      // that came before the refused one.
      out.append(buffer, static_cast<size_t>(dst - buffer));
      // A full buffer (E2BIG) only needs another round with an empty one. Any other failure leaves
      // src at the first byte of the refused character.
      if (rc != static_cast<size_t>(-1) || errno == E2BIG) continue;
      const auto lead = static_cast<unsigned char>(*src);
      size_t skip = 1;
      if (fromUtf8_) {
        // The lead byte states the length, and a byte that is no continuation byte cuts it short.
        // For E3 81 41 the lead claims 3, but 41 at k = 2 sets skip to 2, so the output gets one
        // "?" and the 41 is converted as "A".
        skip = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        for (size_t k = 1; k < skip && k < srcLeft; ++k) {
          if ((static_cast<unsigned char>(src[k]) & 0xC0) != 0x80) {
            skip = k;
            break;
          }
        }
      } else {
        // A refused pair counts as one character: 81 7F gives one "?", not a "?" followed by 7F. A
        // lead byte at the very end is skipped alone.
        const bool doubleByte = (lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC);
        skip = doubleByte && srcLeft >= 2 ? 2 : 1;
      }
      // The scan above stops at the end of the input without lowering skip. E3 81 at the end still
      // has skip 3 with 2 bytes left, and the unsigned srcLeft would wrap round.
      if (skip > srcLeft) skip = srcLeft;
      src += skip;
      srcLeft -= skip;
      out.push_back('?');
      iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    }
    return out;
  }

 private:
  iconv_t cd_;
  bool fromUtf8_;
};

// Bytes as pairs of hex digits for the failure messages. The unsigned loop variable matters: a
// negative char would index before the start of the digits.
std::string hex(std::string_view s) {
  std::string h;
  for (unsigned char c : s) {
    h += "0123456789ABCDEF"[c >> 4];
    h += "0123456789ABCDEF"[c & 15];
    h += ' ';
  }
  return h;
}

// Encodes one code point by its size class: U+3042 becomes E3 81 82. It doesn't reject surrogates,
// so the caller has to leave them out.
std::string utf8Of(char32_t cp) {
  std::string s;
  if (cp < 0x80) {
    s += static_cast<char>(cp);
  } else if (cp < 0x800) {
    s += static_cast<char>(0xC0 | (cp >> 6));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    s += static_cast<char>(0xE0 | (cp >> 12));
    s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | (cp >> 18));
    s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return s;
}

class Cp932Table : public ::testing::Test {
 protected:
  void SetUp() override {
    // Skipping in SetUp keeps the test body from running, so no conversion is tried with a
    // descriptor that failed to open.
    if (!toUtf8.ok() || !toCp932.ok()) GTEST_SKIP() << "this iconv has no CP932";
  }
  IconvReference toUtf8{"UTF-8", "CP932", false};
  IconvReference toCp932{"CP932", "UTF-8", true};
};

TEST_F(Cp932Table, EveryCodeDecodesAsIconv) {
  int faults = 0;
  for (int b = 0; b < 256; ++b) {
    const std::string one(1, static_cast<char>(b));
    // Alone, at the end after ASCII, and before a line end (a lead byte takes the CR along).
    for (const std::string& s : {one, "a" + one, one + "\r\n"}) {
      // Every mismatch is counted, but only the first nine are printed, so a broken table doesn't
      // flood the log. The final check on faults still fails the test.
      if (utf8(s) != toUtf8(s) && ++faults < 10) ADD_FAILURE() << hex(s);
    }
    // All 256 second bytes follow each first byte, so this also covers two single-byte characters
    // in a row and lead bytes with a bad trail.
    for (int t = 0; t < 256; ++t) {
      const std::string two = one + static_cast<char>(t);
      if (utf8(two) != toUtf8(two) && ++faults < 10) ADD_FAILURE() << hex(two);
    }
  }
  EXPECT_EQ(faults, 0);
}

TEST_F(Cp932Table, EveryCharacterEncodesAsIconv) {
  int faults = 0;
  for (char32_t cp = 0; cp <= 0x10FFFF; ++cp) {
    // Surrogates aren't characters and have no well-formed UTF-8. The malformed input below brings
    // one in as ED A0 80.
    if (cp >= 0xD800 && cp <= 0xDFFF) continue;
    const std::string s = utf8Of(cp);
    if (cp932(s) != toCp932(s) && ++faults < 10)
      ADD_FAILURE() << "U+" << std::hex << static_cast<unsigned>(cp);
  }
  EXPECT_EQ(faults, 0);
}

// Malformed UTF-8 (cut, overlong, surrogates, beyond U+10FFFF, stray continuation bytes) and
// broken CP932 (lone and cut lead bytes, bad trails), mixed with good text.
TEST_F(Cp932Table, MalformedInputConvertsAsIconv) {
  // The pieces are joined without separators, so a cut sequence may be completed or broken by its
  // neighbour: E3 81 followed by 80 is a whole character, followed by "a" it isn't. The NUL is
  // built with a length, since a plain "\0" literal would become an empty string.
  const std::string pieces[] = {"a",
                                "\r\n",
                                "\x5C",
                                "\x7E",
                                "\x80",
                                "\x81",
                                "\x82\x4F",
                                "\x82",
                                "\xA0",
                                "\xA5",
                                "\xBF",
                                "\xC0",
                                "\xC1\xA5",
                                "\xC2",
                                "\xC2\xA5",
                                "\xDF",
                                "\xE0",
                                "\xE0\x80",
                                "\xE0\x82\xA5",
                                "\xE3\x81",
                                "\xE3\x81\x82",
                                "\xED\xA0\x80",
                                "\xEF\xBD\x9E",
                                "\xF0",
                                "\xF0\x80\x80\x80",
                                "\xF3\xA0\x80\x81",
                                "\xF4\x90\x80\x80",
                                "\xF5\x80",
                                "\xF8\x88\x80\x80\x80",
                                "\xFC",
                                "\xFD",
                                "\xFF",
                                "\x87\x54",
                                "\xFA\x4A",
                                "\x81\x7F",
                                "\x81\xFD",
                                std::string(1, '\0')};
  // The fixed seed draws the same strings on each run with the same standard library, so a
  // reported mismatch can be reproduced.
  std::mt19937 random(932);
  std::uniform_int_distribution<size_t> pick(0, std::size(pieces) - 1);
  std::uniform_int_distribution<int> length(1, 8);
  int faults = 0;
  for (int n = 0; n < 100000; ++n) {
    std::string s;
    for (int k = length(random); k > 0; --k) s += pieces[pick(random)];
    // Each string goes through both directions, whichever encoding its pieces were meant for: good
    // text in one is mostly malformed in the other.
    if (cp932(s) != toCp932(s) && ++faults < 10) ADD_FAILURE() << "to CP932: " << hex(s);
    if (utf8(s) != toUtf8(s) && ++faults < 10) ADD_FAILURE() << "to UTF-8: " << hex(s);
  }
  EXPECT_EQ(faults, 0);
}

#endif

}  // namespace
