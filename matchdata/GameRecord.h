// One game line of the game text: its fields, its serial number and its matchday.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace talvernix {

constexpr int kMatchdayCount = 18;  // a game of another matchday is not entered
constexpr int kGameFieldCount = 20;
constexpr int kPkField = 7;
constexpr std::string_view kPkPlaceholder = "(PK0-0)";
constexpr int kScoreField = 6;
constexpr int kAttendanceField = 10;
constexpr std::string_view kNotPlayedScore = "VS";

// A game line as views into the text it was read from, so a parse copies nothing: a record is
// valid as long as that text is, and copies as a plain value. The fields are kept as offsets
// into the line (a record is a fifth the size of twenty views), read through field().
struct GameRecord {
  std::string_view line;  // CP932, the whole game line without its line end
  int serial = 0;         // position among the game lines of the text, from 1
  int matchday = 0;
  int fieldCount = 0;       // fields after the PK insertion, at most kGameFieldCount
  bool pkInserted = false;  // the line had no PK text: field 7 is kPkPlaceholder
  // A played game the tables as of an earlier matchday do not count yet: it reads as one still
  // to be played (score "VS", the PK placeholder, no attendance), its line untouched.
  bool heldBack = false;
  // Where each field of the line begins; a field ends one byte (its tab) before the next one
  // begins, the last one before the entry after it.
  std::array<std::uint32_t, kGameFieldCount + 1> fieldStarts{};

  // Field k (0..19) after the PK insertion; empty beyond the last field of the line.
  std::string_view field(int k) const {
    if (k < 0 || k >= fieldCount) return {};
    if (heldBack) {
      if (k == kScoreField) return kNotPlayedScore;
      if (k == kPkField) return kPkPlaceholder;
      if (k == kAttendanceField) return {};
    }
    if (pkInserted && k >= kPkField) {
      if (k == kPkField) return kPkPlaceholder;
      --k;
    }
    const auto i = static_cast<size_t>(k);
    return line.substr(fieldStarts[i], fieldStarts[i + 1] - 1 - fieldStarts[i]);
  }
};

// matchday ascending, then serial ascending (a total order: serials are unique).
inline int compareGameOrder(const GameRecord& a, const GameRecord& b) {
  if (a.matchday != b.matchday) return a.matchday < b.matchday ? -1 : 1;
  if (a.serial != b.serial) return a.serial < b.serial ? -1 : 1;
  return 0;
}

}  // namespace talvernix
