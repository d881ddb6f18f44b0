// Hand-written readers: the C library's ones need a NUL-terminated text and overflow is
// undefined for sscanf, while the texts read here come from pasted pages.
#include "platform/NumberReader.h"

#include <climits>
#include <cstddef>
#include <limits>

namespace talvernix {
namespace {

bool isSpace(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}
bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// Reads at text[pos]; on success pos is past the digits.
template <typename T>
std::optional<T> readAt(std::string_view text, size_t& pos, T lowest, T highest) {
  size_t i = pos;
  while (i < text.size() && isSpace(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i >= text.size() || !isDigit(text[i])) return std::nullopt;
  size_t end = i;
  while (end < text.size() && isDigit(text[end])) ++end;
  // Scores and attendances are short: no digit count that fits the type needs the overflow test.
  if (end - i <= static_cast<size_t>(std::numeric_limits<T>::digits10)) {
    T value = 0;
    for (; i < end; ++i) value = value * 10 + (text[i] - '0');
    pos = end;
    return negative ? -value : value;
  }
  // Accumulate toward the sign so the most negative value is reachable.
  const T limit = negative ? lowest : highest;
  const T limitTens = limit / 10;
  const int limitDigit = static_cast<int>(negative ? -(limit % 10) : limit % 10);
  T value = 0;
  for (; i < text.size() && isDigit(text[i]); ++i) {
    const int digit = text[i] - '0';
    const bool over = negative ? value < limitTens || (value == limitTens && digit > limitDigit)
                               : value > limitTens || (value == limitTens && digit > limitDigit);
    value = over ? limit : negative ? value * 10 - digit : value * 10 + digit;
  }
  pos = i;
  return value;
}

bool scanPair(std::string_view text, size_t pos, int& a, int& b) {
  auto first = readAt<int>(text, pos, INT_MIN, INT_MAX);
  if (!first || pos >= text.size() || text[pos] != '-') return false;
  ++pos;
  auto second = readAt<int>(text, pos, INT_MIN, INT_MAX);
  if (!second) return false;
  a = *first;
  b = *second;
  return true;
}

}  // namespace

std::optional<long> readLong(std::string_view text) {
  size_t pos = 0;
  return readAt<long>(text, pos, LONG_MIN, LONG_MAX);
}

std::optional<int> readInt(std::string_view text) {
  size_t pos = 0;
  return readAt<int>(text, pos, INT_MIN, INT_MAX);
}

bool scanScore(std::string_view text, int& a, int& b) {
  return scanPair(text, 0, a, b);
}

bool scanPk(std::string_view text, int& a, int& b) {
  constexpr std::string_view kPrefix = "(PK";
  if (!text.starts_with(kPrefix)) return false;
  return scanPair(text, kPrefix.size(), a, b);
}

}  // namespace talvernix
