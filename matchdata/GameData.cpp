// Stub: filled in by the match-data author.
#include "matchdata/GameData.h"

namespace talvernix {

const std::string& noDataStatusText() { static const std::string s; return s; }
std::optional<std::string> loadGameData(const std::filesystem::path&) { return std::nullopt; }

}  // namespace talvernix
