// Loading the game data file as the game text, and storing a paste as it with its .bak.
#include "matchdata/GameData.h"

#include "platform/FileStore.h"

namespace talvernix {

const std::string& noDataStatusText() {
  static const std::string kNoData = " ◆試合データがないのでWebから取得する";
  return kNoData;
}

std::optional<std::string> loadGameData(const std::filesystem::path& path, std::error_code& error) {
  const std::optional<std::string> bytes = readRegularFile(path, kGameDataLimit, error);
  if (!bytes) {
    if (error == FileErrc::TooLarge) error = TextErrc::TooLarge;
    return std::nullopt;
  }
  FanText read = readFanText(*bytes, TextSource::File);
  error = read.reason;
  return std::move(read.gameText);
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
  if (text.size() > kGameDataLimit) return StoreFault{dataFile, TextErrc::TooLarge};
  const DataFileLock lock(dataFile, DataFileLock::Wait::Try);
  if (lock.busy()) return StoreFault{dataFile, FileErrc::Busy};
  if (const std::error_code error = checkReplaceable(dataFile)) return StoreFault{dataFile, error};
  // The file as it is on disk now, under the lock: another window may have pasted since this one
  // showed it.
  std::error_code readError;
  const std::optional<std::string> previous = readRegularFile(dataFile, kGameDataLimit, readError);
  if (!previous && readError != std::errc::no_such_file_or_directory) {
    if (readError == FileErrc::TooLarge) readError = TextErrc::TooLarge;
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
