// Loading the game data file as the game text, and storing a paste as it with its .bak.
#include "matchdata/GameData.h"

#include "platform/FileStore.h"
#include "platform/Text.h"

namespace talvernix {
namespace {

class GameDataErrorCategory : public std::error_category {
 public:
  const char* name() const noexcept override { return "talvernix-game-data"; }
  std::string message(int value) const override {
    switch (static_cast<GameDataErrc>(value)) {
      case GameDataErrc::TooLarge:
        return "larger than " + std::to_string(kGameDataLimitMb) + " MB, the limit of a data file";
      case GameDataErrc::Utf32:
        return "UTF-32 text, which is not read (save it as Shift_JIS, UTF-8 or UTF-16)";
    }
    return "game data error";
  }
};

// The bytes as CP932 game text: a byte-order mark says when they are something else.
std::optional<std::string> asGameText(std::string bytes, std::error_code& error) {
  const auto startsWith = [&](std::string_view mark) {
    return std::string_view(bytes).starts_with(mark);
  };
  using namespace std::string_view_literals;
  if (startsWith("\xEF\xBB\xBF"sv)) return cp932(std::string_view(bytes).substr(3));
  if (startsWith("\xFF\xFE\x00\x00"sv) || startsWith("\x00\x00\xFE\xFF"sv)) {
    error = GameDataErrc::Utf32;
    return std::nullopt;
  }
  if (startsWith("\xFF\xFE"sv))
    return cp932(utf8FromUtf16(std::string_view(bytes).substr(2), false));
  if (startsWith("\xFE\xFF"sv))
    return cp932(utf8FromUtf16(std::string_view(bytes).substr(2), true));
  return bytes;
}

}  // namespace

const std::error_category& gameDataErrorCategory() {
  static const GameDataErrorCategory category;
  return category;
}

std::error_code make_error_code(GameDataErrc e) {
  return {static_cast<int>(e), gameDataErrorCategory()};
}

const std::string& noDataStatusText() {
  static const std::string kNoData = " ◆試合データがないのでWebから取得する";
  return kNoData;
}

std::optional<std::string> loadGameData(const std::filesystem::path& path, std::error_code& error) {
  std::optional<std::string> bytes = readRegularFile(path, kGameDataLimit, error);
  if (!bytes) {
    if (error == FileErrc::TooLarge) error = GameDataErrc::TooLarge;
    return bytes;
  }
  std::optional<std::string> text = asGameText(std::move(*bytes), error);
  // The text ends at its first NUL, as the parse sees it.
  if (text) {
    if (size_t nul = text->find('\0'); nul != std::string::npos) text->resize(nul);
  }
  return text;
}

std::optional<std::string> loadGameData(const std::filesystem::path& path) {
  std::error_code ignored;
  return loadGameData(path, ignored);
}

std::filesystem::path backupPathOf(const std::filesystem::path& dataFile) {
  std::filesystem::path backup = dataFile;
  backup += ".bak";
  return backup;
}

std::optional<StoreFault> storeGameData(const std::filesystem::path& dataFile,
                                        std::string_view text,
                                        const std::optional<std::string>& shown) {
  if (text.size() > kGameDataLimit) return StoreFault{dataFile, GameDataErrc::TooLarge};
  const DataFileLock lock(dataFile, DataFileLock::Wait::Try);
  if (lock.busy()) return StoreFault{dataFile, FileErrc::Busy};
  if (const std::error_code error = checkReplaceable(dataFile)) return StoreFault{dataFile, error};
  // The file as it is on disk now, under the lock: another window may have pasted since this one
  // showed it.
  std::error_code readError;
  const std::optional<std::string> previous = readRegularFile(dataFile, kGameDataLimit, readError);
  if (!previous && readError != std::errc::no_such_file_or_directory) {
    if (readError == FileErrc::TooLarge) readError = GameDataErrc::TooLarge;
    return StoreFault{dataFile, readError};
  }
  if (previous) {
    const std::filesystem::path backup = backupPathOf(dataFile);
    // A new .bak is as private as the data file it keeps.
    std::error_code ignored;
    const auto mode = std::filesystem::status(dataFile, ignored).permissions();
    if (previous == shown) {
      if (const std::error_code error = replaceFile(backup, *previous, mode, AtLink::ReplaceLink))
        return StoreFault{backup, error};
    } else {
      std::error_code error;
      const std::optional<std::filesystem::path> kept = writeNewFile(backup, *previous, error);
      if (!kept) return StoreFault{backup, error};
      std::filesystem::permissions(*kept, mode, ignored);
    }
  }
  if (const std::error_code error = replaceFile(dataFile, text)) return StoreFault{dataFile, error};
  return std::nullopt;
}

}  // namespace talvernix
