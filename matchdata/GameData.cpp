// Loading the game data file as the game text.
#include "matchdata/GameData.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/Text.h"

namespace talvernix {

const std::string& noDataStatusText() {
  static const std::string kNoData = cp932(" ◆試合データがないのでWebから取得する");
  return kNoData;
}

std::optional<std::string> loadGameData(const std::filesystem::path& path) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text;
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  in.seekg(0, std::ios::beg);
  if (size > 0) {
    text.resize(static_cast<size_t>(size));
    in.read(text.data(), size);
    text.resize(static_cast<size_t>(in.gcount()));
  } else {
    // No size to be had (a pipe or device): read what comes.
    in.clear();
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // The text ends at its first NUL, as the parse sees it.
  if (size_t nul = text.find('\0'); nul != std::string::npos) text.resize(nul);
  return text;
}

}  // namespace talvernix
