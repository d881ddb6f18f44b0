// The game text parser: finds the game lines after the header line, splits their fields,
// reads the matchday and hands the sorted games to accumulation.
#include "matchdata/GameParser.h"

#include <algorithm>

#include "platform/HalfWidth.h"
#include "platform/NumberReader.h"
#include "platform/Text.h"
#include "standings/Accumulation.h"

namespace talvernix {
namespace {

struct Texts {
  std::string header = cp932("ｼｰｽﾞﾝ");
  std::string season = cp932("2026特別");
  std::string playoff = cp932("ﾌﾟﾚｰｵﾌﾗｳﾝﾄﾞ");
  std::string noGames =
      cp932("ゲームデータ（2026特別）がありません。\n\nWebから再取得してください");
  std::string noGamesCaption = cp932("ゲームデータエラー");
  std::string lineCount = cp932(" 行数 ");
  std::string asOf = cp932("現在");
};

const Texts& texts() {
  static const Texts t;
  return t;
}

constexpr std::string_view kPkPrefix = "(PK";
constexpr std::string_view kPkPlaceholder = "(PK0-0)";
constexpr int kPkField = 7;

bool isGameLine(std::string_view line, const Texts& t) {
  return line.starts_with(t.season) && line.find(t.playoff) == std::string_view::npos;
}

// Fields beyond the twentieth are dropped; a game without PK text gets the placeholder.
GameLine splitGameLine(std::string_view line) {
  GameLine game;
  int k = 0;
  size_t start = 0;
  const size_t n = line.size();
  for (;;) {
    // A plain loop: the fields are short, so a library search per field costs more.
    size_t tab = start;
    while (tab < n && line[tab] != '\t') ++tab;
    game.fields[static_cast<size_t>(k++)] = line.substr(start, tab - start);
    if (tab == n || k == kGameFieldCount) break;
    start = tab + 1;
    if (k == kPkField && !line.substr(start).starts_with(kPkPrefix))
      game.fields[static_cast<size_t>(k++)] = kPkPlaceholder;
  }
  game.fieldCount = k;
  return game;
}

// "第3節" -> 3: one double-byte character, then the number (full-width digits allowed).
int readMatchday(std::string_view line) {
  constexpr int kMatchdayField = 2;
  const size_t n = line.size();
  size_t start = 0;
  for (int k = 0; k < kMatchdayField; ++k) {
    while (start < n && line[start] != '\t') ++start;
    if (start == n) return 0;
    ++start;
  }
  size_t end = start;
  while (end < n && line[end] != '\t') ++end;
  const std::string half = toHalfWidth(line.substr(start, end - start));
  return half.size() > 2 ? atolInt(std::string_view(half).substr(2)) : 0;
}

// A game line found by the scan and not yet split: enough to put the games in order.
struct LineRef {
  std::string_view line;
  int serial = 0;
  int matchday = 0;
};

template <typename Game>
int compareOrder(const Game& a, const Game& b) {
  if (a.matchday != b.matchday) return a.matchday < b.matchday ? -1 : 1;
  if (a.serial != b.serial) return a.serial < b.serial ? -1 : 1;
  return 0;
}

std::vector<LineRef> findGameLines(std::string_view gameText) {
  const Texts& t = texts();
  const std::string_view text = gameText.substr(0, gameText.find('\0'));
  std::vector<LineRef> games;
  bool headerSeen = false;
  size_t lineStart = 0;
  int serial = 1;
  // The first byte is never a line end, so the first line is never taken for a header.
  for (size_t j = text.find('\n', 1); j != std::string_view::npos; j = text.find('\n', j + 1)) {
    if (!headerSeen) {
      headerSeen = text.substr(j + 1).starts_with(t.header);
    } else {
      std::string_view line = text.substr(lineStart, j - lineStart);
      if (line.ends_with('\r')) line.remove_suffix(1);
      // Anything else after the header (play-off lines, page text, blank lines) is passed over.
      if (isGameLine(line, t)) games.push_back({line, serial++, readMatchday(line)});
    }
    lineStart = j + 1;
  }
  std::sort(games.begin(), games.end(),
            [](const LineRef& a, const LineRef& b) { return compareOrder(a, b) < 0; });
  return games;
}

GameLine splitGameLine(const LineRef& ref) {
  GameLine game = splitGameLine(ref.line);
  game.serial = ref.serial;
  game.matchday = ref.matchday;
  return game;
}

}  // namespace

int compareGameOrder(const GameLine& a, const GameLine& b) {
  return compareOrder(a, b);
}
int compareGameOrder(const GameRecord& a, const GameRecord& b) {
  return compareOrder(a, b);
}

std::vector<GameLine> scanGameLines(std::string_view gameText) {
  const std::vector<LineRef> refs = findGameLines(gameText);
  std::vector<GameLine> games;
  games.reserve(refs.size());
  for (const LineRef& ref : refs) games.push_back(splitGameLine(ref));
  return games;
}

std::vector<GameRecord> readGameLines(std::string_view gameText) {
  const std::vector<GameLine> lines = scanGameLines(gameText);
  std::vector<GameRecord> records(lines.size());
  for (size_t i = 0; i < lines.size(); ++i) {
    const GameLine& line = lines[i];
    GameRecord& record = records[i];
    for (int k = 0; k < line.fieldCount; ++k)
      record.fields[static_cast<size_t>(k)] = line.fields[static_cast<size_t>(k)];
    record.fieldCount = line.fieldCount;
    record.serial = line.serial;
    record.matchday = line.matchday;
  }
  return records;
}

ParseResult parseGameText(std::string_view gameText, GroupLists& groups, MessageSink& messages) {
  const Texts& t = texts();
  ParseResult result;
  const std::vector<LineRef> games = findGameLines(gameText);
  result.gameCount = static_cast<int>(games.size());
  if (games.size() < 2) {
    messages.messageBox(t.noGames, t.noGamesCaption);
    return result;
  }
  result.hasGames = true;
  result.statusText = t.lineCount + std::to_string(games.size());
  GameAccumulator accumulator(groups, messages);
  for (const LineRef& ref : games) accumulator.enter(splitGameLine(ref));
  result.dateLabel = accumulator.finish() + t.asOf;
  return result;
}

}  // namespace talvernix
