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
// the file on disk as a .bak. shown is the data file's text as this window last showed it
// (nullopt: it showed none). When the file on disk is that text, it replaces the .bak (a link
// there is replaced, never written through); when it is anything else, it is another window's
// paste, kept in a .bak of its own ("GameData.J23.bak" when free, else "GameData.J23-2.bak", ...)
// so that no paste a window called read is lost. Both steps run under the folder's lock, which is
// tried, never waited for: while another instance holds it nothing is written and the fault is
// FileErrc::Busy, and the caller may try again. On a fault nothing more is written.
std::optional<StoreFault> storeGameData(const std::filesystem::path& dataFile,
                                        std::string_view text,
                                        const std::optional<std::string>& shown);

}  // namespace talvernix
