// The game text format: header lines, game lines, their tab-separated fields.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/MessageSink.h"
#include "standings/TeamRecord.h"

namespace talvernix {

constexpr int kGameFieldCount = 20;

// A game line that owns its text: one copy of the line, its fields as views into that copy, so
// a record costs one allocation however many fields it has. Copies keep their views on their
// own text.
struct GameRecord {
  GameRecord() = default;
  GameRecord(const GameRecord& other) { *this = other; }
  GameRecord(GameRecord&& other) noexcept { *this = std::move(other); }
  GameRecord& operator=(const GameRecord& other);
  GameRecord& operator=(GameRecord&& other) noexcept;
  ~GameRecord() = default;

  std::string line;                                        // CP932, the whole game line
  std::array<std::string_view, kGameFieldCount> fields{};  // PK field filled in when missing
  int fieldCount = 0;  // fields actually present on the line (after PK insertion)
  int serial = 0;
  int matchday = 0;
};

// A game line's fields as views into the text it was read from, so a parse copies nothing.
// The views are valid as long as that text is.
struct GameLine {
  std::array<std::string_view, kGameFieldCount> fields{};  // inserted PK field: "(PK0-0)"
  int fieldCount = 0;
  int serial = 0;
  int matchday = 0;
};

int compareGameOrder(const GameRecord& a, const GameRecord& b);
int compareGameOrder(const GameLine& a, const GameLine& b);

// The game lines of a text as views into it, numbered and sorted (no accumulation).
std::vector<GameLine> scanGameLines(std::string_view gameText);

// The game lines of a text, split into fields, numbered and sorted (no accumulation).
std::vector<GameRecord> readGameLines(std::string_view gameText);

struct ParseResult {
  bool hasGames = false;  // false: fewer than two game lines; the message box was shown
  int gameCount = 0;
  std::string statusText;  // " 行数 N" (CP932), for the status line
  std::string dateLabel;   // latest played date followed by "現在" (CP932), for Label9
};

// parseGameText followed by accumulation and ranking into groups (which a paste updates in
// place, a load clears first). Message boxes of the parse and accumulation go to messages.
ParseResult parseGameText(std::string_view gameText, GroupLists& groups, MessageSink& messages);

}  // namespace talvernix
