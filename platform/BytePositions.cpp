#include "platform/BytePositions.h"

#if defined(__SSE2__) || defined(_M_X64) || (defined(_M_IX86_FP) && _M_IX86_FP >= 2)
#include <emmintrin.h>
#define TALVERNIX_HAS_SSE2 1
#endif

namespace talvernix {
namespace {

void markTail(std::string_view text, char byte, size_t from, std::vector<std::uint64_t>& words) {
  for (size_t i = from; i < text.size(); ++i)
    if (text[i] == byte) words[i / 64] |= std::uint64_t{1} << (i % 64);
}

}  // namespace

std::vector<std::uint64_t> markBytePlain(std::string_view text, char byte) {
  std::vector<std::uint64_t> words((text.size() + 63) / 64);
  markTail(text, byte, 0, words);
  return words;
}

std::vector<std::uint64_t> markByte(std::string_view text, char byte) {
#ifdef TALVERNIX_HAS_SSE2
  // A season's text is marked in a few thousand instructions this way, against several per
  // byte one at a time; the parse marks its text twice.
  std::vector<std::uint64_t> words((text.size() + 63) / 64);
  const __m128i wanted = _mm_set1_epi8(byte);
  const char* data = text.data();
  size_t i = 0;
  for (; i + 64 <= text.size(); i += 64) {
    std::uint64_t word = 0;
    for (int part = 0; part < 4; ++part) {
      const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i + 16 * part));
      const auto bits =
          static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, wanted)));
      word |= std::uint64_t{bits} << (16 * part);
    }
    words[i / 64] = word;
  }
  markTail(text, byte, i, words);
  return words;
#else
  return markBytePlain(text, byte);
#endif
}

}  // namespace talvernix
