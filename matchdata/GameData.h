// The game data file: loading it as the game text.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace talvernix {

// The status line text when the data file cannot be opened (UTF-8).
const std::string& noDataStatusText();

// A season is a few hundred kilobytes; anything this large is not a data file.
constexpr std::uintmax_t kGameDataLimit = 256u * 1024 * 1024;

// Reads the whole file; the text ends at its first NUL byte. nullopt, with the reason in error,
// when it is no regular file, is larger than kGameDataLimit or cannot be read.
std::optional<std::string> loadGameData(const std::filesystem::path& path, std::error_code& error);
std::optional<std::string> loadGameData(const std::filesystem::path& path);

}  // namespace talvernix
