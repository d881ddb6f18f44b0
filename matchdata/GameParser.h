// The game text format: header lines, game lines, their tab-separated fields.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "matchdata/GameRecord.h"
#include "platform/MessageSink.h"

namespace talvernix {

// What a parse hands to accumulation (standings/Accumulation.h, accumulateGames).
struct GameList {
  std::vector<GameRecord> games;  // in compareGameOrder; views into the parsed text
  bool hasGames = false;          // at least two game lines; otherwise the message box was shown
  std::string statusText;         // " 行数 N" (CP932), for the status line; empty without games
};

// The game lines of a text, split into fields, numbered and sorted. With fewer than two of them
// the error message of the parse goes to messages and hasGames is false. The records view the
// text, which must outlive them.
GameList parseGameText(std::string_view gameText, MessageSink& messages);

// The parse's message for a text with fewer than two game lines.
void reportNoGames(MessageSink& messages);

// Whether a text holds the two game lines a parse needs; no message.
bool holdsGames(std::string_view gameText);

}  // namespace talvernix
