// Loading the game data file as the game text.
#include "matchdata/GameData.h"

#include "platform/FileStore.h"
#include "platform/Text.h"

namespace talvernix {

const std::string& noDataStatusText() {
  static const std::string kNoData = " ◆試合データがないのでWebから取得する";
  return kNoData;
}

std::optional<std::string> loadGameData(const std::filesystem::path& path, std::error_code& error) {
  std::optional<std::string> text = readRegularFile(path, kGameDataLimit, error);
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

}  // namespace talvernix
