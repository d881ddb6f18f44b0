// Where one byte value stands in a text, as a bit per byte, for scans that jump from one
// separator to the next.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace talvernix {

// Bit i % 64 of word i / 64 is set when text[i] is the byte. markByte compares sixteen bytes
// at a time where the processor has SSE2; markBytePlain is the byte-by-byte form it must match.
std::vector<std::uint64_t> markByte(std::string_view text, char byte);
std::vector<std::uint64_t> markBytePlain(std::string_view text, char byte);

class BytePositions {
 public:
  BytePositions(std::string_view text, char byte)
      : size_(text.size()), words_(markByte(text, byte)) {}

  // The first position at or after from that holds the byte; the text's size when none does.
  size_t next(size_t from) const {
    size_t w = from / 64;
    if (w >= words_.size()) return size_;
    std::uint64_t bits = words_[w] & (~std::uint64_t{0} << (from % 64));
    while (bits == 0) {
      if (++w == words_.size()) return size_;
      bits = words_[w];
    }
    return w * 64 + static_cast<size_t>(std::countr_zero(bits));
  }

  // How many positions hold the byte.
  size_t count() const {
    size_t n = 0;
    for (std::uint64_t word : words_) n += static_cast<size_t>(std::popcount(word));
    return n;
  }

  // Calls visit(position) for each position in [from, to) that holds the byte, in order, for as
  // long as visit returns true. to is at most the text's size.
  template <typename Visit>
  void visit(size_t from, size_t to, Visit visit) const {
    if (from >= to) return;
    size_t w = from / 64;
    const size_t last = (to - 1) / 64;
    std::uint64_t bits = words_[w] & (~std::uint64_t{0} << (from % 64));
    for (;;) {
      if (w == last) bits &= ~std::uint64_t{0} >> (63 - (to - 1) % 64);
      for (; bits != 0; bits &= bits - 1)
        if (!visit(w * 64 + static_cast<size_t>(std::countr_zero(bits)))) return;
      if (w == last) return;
      bits = words_[++w];
    }
  }

 private:
  size_t size_;
  std::vector<std::uint64_t> words_;
};

}  // namespace talvernix
