/*
 * Turns a ChanceAnswer into one string of bytes and rebuilds it: a mark, the key, then the
 * categories with their groups, each list led by its count. No field names are stored, so writer
 * and reader must handle the same fields in the same order and widths. Values are raw memory, so
 * both sides need the same byte order and type sizes.
 */
#include "web/ChanceAnswerBytes.h"

#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

namespace talvernix {
namespace {

// Every field of the figures is written below: a field added to them must be added here too.
static_assert(sizeof(GameChances) == 6 * sizeof(double));
static_assert(sizeof(GroupChances) == 2 * sizeof(int) + 3 * sizeof(std::vector<double>));
static_assert(sizeof(CategoryChances) == sizeof(std::vector<GroupChances>) + sizeof(int));

constexpr std::string_view kAnswerMark = "TXCA1";

template <class T>
void put(std::string& out, const T& value) {
  static_assert(std::is_trivially_copyable_v<T>);
  out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

template <class T>
void putAll(std::string& out, const std::vector<T>& values) {
  put(out, static_cast<std::uint32_t>(values.size()));
  for (const T& v : values) put(out, v);
}

// Reads in order; anything short or out of range spoils the whole input.
struct Taker {
  std::string_view in;
  bool ok = true;

  template <class T>
  T take() {
    T value{};
    if (in.size() < sizeof value) ok = false;
    // After the first failure each take returns zero and consumes nothing, so callers need to test
    // ok only in loops and at the end.
    if (!ok) return value;
    std::memcpy(&value, in.data(), sizeof value);
    in.remove_prefix(sizeof value);
    return value;
  }
  template <class T>
  std::vector<T> takeAll() {
    const auto n = take<std::uint32_t>();
    // Checks the count before memory is reserved for it, by division because a product could
    // overflow. With 39 bytes left, 39 / 8 allows 4 doubles, so a count of 5 fails.
    if (n > in.size() / sizeof(T)) ok = false;
    std::vector<T> values(ok ? n : 0);
    for (T& v : values) v = take<T>();
    return values;
  }
};

}  // namespace

std::string chanceAnswerBytes(const ChanceAnswer& answer) {
  std::string out(kAnswerMark);
  put(out, answer.key);
  put(out, static_cast<std::uint32_t>(answer.chances.size()));
  for (const CategoryChances& chances : answer.chances) {
    put(out, chances.seasons);
    put(out, static_cast<std::uint32_t>(chances.groups.size()));
    for (const GroupChances& g : chances.groups) {
      put(out, static_cast<std::uint8_t>(g.shown ? 1 : 0));
      put(out, g.clubCount);
      putAll(out, g.places);
      putAll(out, g.expectedPoints);
      putAll(out, g.games);
    }
  }
  return out;
}

std::optional<ChanceAnswer> chanceAnswerFromBytes(std::string_view bytes) {
  if (!bytes.starts_with(kAnswerMark)) return std::nullopt;
  Taker in{bytes.substr(kAnswerMark.size())};
  ChanceAnswer answer;
  answer.key = in.take<std::uint64_t>();
  // Testing ok on each round stops a large false count as soon as the input runs out.
  for (auto n = in.take<std::uint32_t>(); in.ok && n > 0; --n) {
    CategoryChances& chances = answer.chances.emplace_back();
    chances.seasons = in.take<int>();
    for (auto groups = in.take<std::uint32_t>(); in.ok && groups > 0; --groups) {
      GroupChances& g = chances.groups.emplace_back();
      g.shown = in.take<std::uint8_t>() != 0;
      g.clubCount = in.take<int>();
      g.places = in.takeAll<double>();
      g.expectedPoints = in.takeAll<double>();
      g.games = in.takeAll<GameChances>();
    }
  }
  // Bytes left over also mean a different layout, so they are refused like missing ones.
  if (!in.ok || !in.in.empty()) return std::nullopt;
  return answer;
}

}  // namespace talvernix
