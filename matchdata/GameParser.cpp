// Stub: filled in by the match-data author.
#include "matchdata/GameParser.h"

namespace talvernix {

int compareGameOrder(const GameRecord&, const GameRecord&) { return 0; }
std::vector<GameRecord> readGameLines(std::string_view) { return {}; }
ParseResult parseGameText(std::string_view, GroupLists&, MessageSink&) { return {}; }

}  // namespace talvernix
