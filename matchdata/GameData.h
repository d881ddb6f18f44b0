// The game data file: loading it as the game text, and storing a paste as it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "matchdata/FanText.h"

namespace talvernix {

// The status line text when the data file cannot be opened (UTF-8).
const std::string& noDataStatusText();

// Reads the whole file as the game text (CP932), through the one reader (readFanText).
// nullopt, with the reason in error, when it is no regular file, cannot be read, is larger than
// kGameDataLimit (TextErrc::TooLarge) or the reader refuses its text (a TextErrc).
std::optional<std::string> loadGameData(const std::filesystem::path& path, std::error_code& error);
std::optional<std::string> loadGameData(const std::filesystem::path& path);

// The name the file a paste replaces is kept under: dataFile + ".bak".
std::filesystem::path backupPathOf(const std::filesystem::path& dataFile);

// The file a store could not write, and why.
struct StoreFault {
  std::filesystem::path file;
  std::error_code error;
};

// Stores a paste's text as the data file (through a link, the file it leads to), first keeping
// the file on disk as the .bak, which replaces whatever has its name (a link is replaced, never
// written through). Both steps run under the data file's lock, so each paste's predecessor is
// kept even when two windows paste into one folder. On a fault nothing more is written.
std::optional<StoreFault> storeGameData(const std::filesystem::path& dataFile,
                                        std::string_view text);

}  // namespace talvernix
