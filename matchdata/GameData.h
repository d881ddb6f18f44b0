// The game data file: loading it as the game text, and storing a paste as it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace talvernix {

// The status line text when the data file cannot be opened (UTF-8).
const std::string& noDataStatusText();

// A season is under 100 KB; a file or a paste this large is not one, and would only keep the
// window busy for seconds.
constexpr int kGameDataLimitMb = 16;
constexpr std::uintmax_t kGameDataLimit = std::uintmax_t{kGameDataLimitMb} * 1024 * 1024;

enum class GameDataErrc { TooLarge = 1, Utf32 };
const std::error_category& gameDataErrorCategory();
std::error_code make_error_code(GameDataErrc e);

// Reads the whole file as the game text (CP932). A file that starts with a byte-order mark of
// UTF-8 or UTF-16 is converted; one of UTF-32 is refused. The text ends at its first NUL.
// nullopt, with the reason in error, when it is no regular file, is larger than kGameDataLimit
// (GameDataErrc::TooLarge), is UTF-32 (GameDataErrc::Utf32) or cannot be read.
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

template <>
struct std::is_error_code_enum<talvernix::GameDataErrc> : std::true_type {};
