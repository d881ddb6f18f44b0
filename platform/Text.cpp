// CP932 conversion with glibc iconv; each unconvertible character is replaced by "?"
// and the conversion goes on, as the Windows code page conversions do.
#include "platform/Text.h"

#include <iconv.h>

#include <cerrno>
#include <mutex>

namespace talvernix {
namespace {

class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (cd_ != reinterpret_cast<iconv_t>(-1)) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  std::string convert(std::string_view in, bool fromUtf8) {
    std::lock_guard<std::mutex> lock(mutex_);
    std::string out;
    if (cd_ == reinterpret_cast<iconv_t>(-1)) return std::string(in);
    out.reserve(in.size() * 3 / 2 + 8);
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    char buffer[1024];
    while (srcLeft > 0) {
      char* dst = buffer;
      size_t dstLeft = sizeof buffer;
      size_t rc = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
      out.append(buffer, static_cast<size_t>(dst - buffer));
      if (rc != static_cast<size_t>(-1)) continue;
      if (errno == E2BIG) continue;
      // EILSEQ or EINVAL: replace one source character by "?" and go on.
      size_t skip = 1;
      if (fromUtf8) {
        unsigned char lead = static_cast<unsigned char>(*src);
        skip = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        // Never skip past a byte that begins another character.
        for (size_t k = 1; k < skip && k < srcLeft; ++k) {
          if ((static_cast<unsigned char>(src[k]) & 0xC0) != 0x80) {
            skip = k;
            break;
          }
        }
      } else {
        unsigned char lead = static_cast<unsigned char>(*src);
        bool doubleByte = (lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC);
        skip = doubleByte && srcLeft >= 2 ? 2 : 1;
      }
      if (skip > srcLeft) skip = srcLeft;
      src += skip;
      srcLeft -= skip;
      out.push_back('?');
      iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    }
    flushState(out);
    return out;
  }

 private:
  void flushState(std::string& out) {
    char buffer[64];
    char* dst = buffer;
    size_t dstLeft = sizeof buffer;
    iconv(cd_, nullptr, nullptr, &dst, &dstLeft);
    out.append(buffer, static_cast<size_t>(dst - buffer));
  }

  iconv_t cd_;
  std::mutex mutex_;
};

Converter& toCp932() {
  static Converter c("CP932", "UTF-8");
  return c;
}

Converter& fromCp932() {
  static Converter c("UTF-8", "CP932");
  return c;
}

bool isAscii(std::string_view s) {
  for (char ch : s)
    if (static_cast<unsigned char>(ch) >= 0x80) return false;
  return true;
}

}  // namespace

std::string cp932(std::string_view utf8Text) {
  // ASCII is the same in both; skipping iconv keeps the common case cheap.
  if (isAscii(utf8Text)) return std::string(utf8Text);
  return toCp932().convert(utf8Text, true);
}

std::string utf8(std::string_view cp932Text) {
  if (isAscii(cp932Text)) return std::string(cp932Text);
  return fromCp932().convert(cp932Text, false);
}

}  // namespace talvernix
