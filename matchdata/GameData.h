// The game data file: loading it as the game text.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace talvernix {

// The status line text when the data file cannot be opened (CP932).
const std::string& noDataStatusText();

// Reads the whole file; the text ends at its first NUL byte. nullopt when it cannot be opened.
std::optional<std::string> loadGameData(const std::filesystem::path& path);

}  // namespace talvernix
