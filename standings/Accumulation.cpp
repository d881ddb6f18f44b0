// Entering the games into the season records: group, both clubs, totals, ranking.
#include "standings/Accumulation.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <string>
#include <unordered_set>

#include "platform/NumberReader.h"
#include "platform/Text.h"
#include "standings/Ranking.h"
#include "standings/TeamFinder.h"

namespace talvernix {
namespace {

struct Texts {
  std::string calledOff = cp932("中止");
  // Messages are UTF-8; the competition text in one is game data, converted when shown.
  std::string groupError = "カテゴリ-orグループのエラー  ListSW()";
  std::string noTeams = "次のグループにはチームデータがありません（表は空のままです）：";
  std::string noTeamsCaption = "チームデータエラー";
  std::string hundredYear = cp932("百年構想");
  std::string groupMark = cp932("ｸﾞﾙｰﾌﾟ");
  std::string asOf = cp932("現在");
};

const Texts& texts() {
  static const Texts t;
  return t;
}

constexpr std::string_view kNotPlayed = "VS";
constexpr std::string_view kNoPk = "(PK0-0)";
constexpr std::string_view kPkPrefix = "(PK";
constexpr std::string_view kNoDate = "0000000000";
constexpr size_t kAttendanceBytes = 19;
constexpr size_t kKnownCompetitions = 16;

struct GroupText {
  std::string_view text;
  GroupId id;
};
constexpr std::array<GroupText, 6> kGroupTexts{{{"EAST-A", kEastA},
                                                {"EAST-B", kEastB},
                                                {"WEST-A", kWestA},
                                                {"WEST-B", kWestB},
                                                {"EAST", kJ1East},
                                                {"WEST", kJ1West}}};

// Fields 0 to 8 (through the away club) must be there for a game to be entered.
constexpr int kFieldsNeeded = 9;

bool isLead(unsigned char b) {
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}
bool isDigit(char c) {
  return c >= '0' && c <= '9';
}
char foldAscii(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Case is folded for ASCII letters only, never for the trail byte of a double-byte character.
bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (isLead(static_cast<unsigned char>(a[i])) && i + 1 < a.size()) {
      if (a[i] != b[i] || a[i + 1] != b[i + 1]) return false;
      ++i;
    } else if (foldAscii(a[i]) != foldAscii(b[i])) {
      return false;
    }
  }
  return true;
}

int saturate(std::int64_t v) {
  return static_cast<int>(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX));
}
int addSat(int a, int b) {
  return saturate(std::int64_t{a} + b);
}
int subSat(int a, int b) {
  return saturate(std::int64_t{a} - b);
}

struct Score {
  int home = -1, away = -1, pkHome = -1, pkAway = -1;
  bool played() const { return home >= 0; }
};

// Nearly every played game reads "2-1" and every shoot-out "(PK4-3)": one digit each side and no
// digit after, read here as scanScore reads it, without the general reader.
bool readOneDigitPair(std::string_view text, int& a, int& b) {
  if (text.size() < 3 || !isDigit(text[0]) || text[1] != '-' || !isDigit(text[2]) ||
      (text.size() > 3 && isDigit(text[3])))
    return false;
  a = text[0] - '0';
  b = text[2] - '0';
  return true;
}

// A score or PK text that does not read as numbers counts as a game not played.
Score readScore(const GameRecord& game, const Texts& t) {
  const std::string_view scoreText = game.field(6);
  Score s;
  Score read;
  // A one-digit score is neither "VS" nor "中止".
  if (!readOneDigitPair(scoreText, read.home, read.away) &&
      (equalsIgnoringAsciiCase(scoreText, kNotPlayed) ||
       equalsIgnoringAsciiCase(scoreText, t.calledOff) ||
       !scanScore(scoreText, read.home, read.away)))
    return s;
  const std::string_view pkText = game.field(7);
  // Most games carry the placeholder the parse put in; it reads as 0-0.
  if (pkText == kNoPk) {
    read.pkHome = read.pkAway = 0;
    return read;
  }
  if (!(pkText.starts_with(kPkPrefix) &&
        readOneDigitPair(pkText.substr(kPkPrefix.size()), read.pkHome, read.pkAway)) &&
      !scanPk(pkText, read.pkHome, read.pkAway))
    return s;
  return read;
}

// The result of a played game for one side, or kNoResult when it is level on PK as well.
int resultFor(int goalsFor, int goalsAgainst, int pkFor, int pkAgainst) {
  if (goalsFor != goalsAgainst) return goalsFor > goalsAgainst ? kWin : kLoss;
  if (pkFor != pkAgainst) return pkFor > pkAgainst ? kPkWin : kPkLoss;
  return kNoResult;
}

void enterSide(TeamRecord& team, size_t m, std::string_view shortDate, std::string_view opponent,
               char homeAway, bool played, int goalsFor, int goalsAgainst, int pkFor,
               int pkAgainst) {
  team.gameDate[m] = shortDate;
  team.opponent[m] = opponent;
  team.homeAway[m] = homeAway;
  team.goalsFor[m] = goalsFor;
  team.goalsAgainst[m] = goalsAgainst;
  team.pkFor[m] = pkFor;
  team.pkAgainst[m] = pkAgainst;
  if (!played) return;
  // A level game without a shoot-out result leaves the slot as it was.
  if (int r = resultFor(goalsFor, goalsAgainst, pkFor, pkAgainst); r != kNoResult)
    team.result[m] = r;
}

// Enters the games one by one into the group lists, finding each club through its list's
// TeamFinder and classifying each competition text once.
class GameAccumulator {
 public:
  GameAccumulator(GroupLists& groups, MessageSink& messages)
      : groups_(groups), messages_(messages), latest_(kNoDate) {
    finders_.reserve(groups.lists.size());
    for (auto& list : groups.lists) finders_.emplace_back(list);
  }

  // Enters a game for its home and away club; games come in matchday order.
  void enter(const GameRecord& game) {
    const Texts& t = texts();
    if (game.fieldCount < kFieldsNeeded) return;
    const Score s = readScore(game, t);
    const std::string_view date = game.field(3);
    if (s.played() && date > std::string_view(latest_)) latest_ = date;

    const std::string_view competition = game.field(1);
    const int list = listOf(competition);
    if (list < 0) {
      // One box per unknown text: a page of 200 such lines would otherwise ask 200 clicks.
      if (reportedUnknown_.emplace(competition).second)
        messages_.messageBox(t.groupError, utf8(competition));
      return;
    }
    const std::string_view homeName = game.field(5);
    const std::string_view awayName = game.field(8);
    if (game.matchday < 1 || game.matchday > kMatchdayCount || homeName.empty() || awayName.empty())
      return;
    const auto m = static_cast<size_t>(game.matchday);
    const std::string_view shortDate = date.size() > 3 ? date.substr(3, 5) : "";

    TeamRecord* home = findOrAddTeam(list, homeName);
    TeamRecord* away = findOrAddTeam(list, awayName);
    enterSide(*home, m, shortDate, awayName, 'H', s.played(), s.home, s.away, s.pkHome, s.pkAway);
    if (s.played()) home->attendance[m] = parseAttendance(game.field(10));
    enterSide(*away, m, shortDate, homeName, 'A', s.played(), s.away, s.home, s.pkAway, s.pkHome);
    away->attendance[m] = 0;
  }

  // Totals and ranks every group. The latest date among the played games, "0000000000" if none.
  std::string finish() {
    buildGroupTables(groups_, messages_);
    return latest_;
  }

 private:
  // A club met before, with the record its list's finder gave for it.
  // Small, so that the table stays in the nearest cache: the name itself is the record's.
  struct MetClub {
    std::uint64_t prefix = 0;  // namePrefix of the name
    std::uint32_t size = 0;    // of the name
    int list = -1;
    TeamRecord* team = nullptr;
  };

  // The finder walks its list; nearly every game names clubs met before, found here in a probe
  // or two that compare most names in one step. Exact: the finder's answer for a name stays the
  // same while games are entered, and a name not met asks the finder.
  TeamRecord* findOrAddTeam(int list, std::string_view name) {
    const std::uint64_t prefix = namePrefix(name);
    const std::uint64_t key =
        prefix ^ (std::uint64_t{name.size()} << 40 | static_cast<unsigned>(list));
    size_t slot = ((key * 0x9E3779B97F4A7C15u) >> 32) % met_.size();
    // Open addressing, never filled past three quarters, so an empty slot ends every search.
    for (; met_[slot].team != nullptr; slot = (slot + 1) % met_.size()) {
      const MetClub& met = met_[slot];
      if (met.prefix == prefix && met.list == list && met.size == name.size() &&
          (name.size() <= sizeof prefix || met.team->clubName == name))
        return met.team;
    }
    TeamRecord* team = finders_[static_cast<size_t>(list)].findOrAddTeam(name);
    if (team != nullptr && metCount_ < met_.size() / 4 * 3) {
      met_[slot] = {prefix, static_cast<std::uint32_t>(name.size()), list, team};
      ++metCount_;
    }
    return team;
  }

  // A season's texts differ in their last bytes ("EAST-Aｸﾞﾙｰﾌﾟ"), so those are compared before
  // the whole text.
  int listOf(std::string_view competition) {
    const std::uint64_t tail =
        namePrefix(competition.substr(competition.size() > 8 ? competition.size() - 8 : 0));
    for (const KnownCompetition& known : knownCompetitions_)
      if (known.tail == tail && known.text == competition) return known.list;
    const int list = GroupLists::indexOf(classifyGroup(competition));
    if (knownCompetitions_.size() < kKnownCompetitions)
      knownCompetitions_.push_back({std::string(competition), tail, list});
    return list;
  }

  GroupLists& groups_;
  MessageSink& messages_;
  std::unordered_set<std::string> reportedUnknown_;
  std::string latest_;
  std::vector<TeamFinder> finders_;
  std::array<MetClub, 128> met_{};
  size_t metCount_ = 0;
  // The few competition texts of a season, with their list, so each is classified once.
  struct KnownCompetition {
    std::string text;
    std::uint64_t tail;  // namePrefix of the last eight bytes
    int list;
  };
  std::vector<KnownCompetition> knownCompetitions_;
};

}  // namespace

bool isPlayed(const GameRecord& game) {
  return readScore(game, texts()).played();
}

GroupId classifyGroup(std::string_view competition) {
  const Texts& t = texts();
  const size_t q = competition.find(t.groupMark);
  if (q == std::string_view::npos) return kGroupNone;
  const size_t p = competition.substr(0, q).rfind(t.hundredYear);
  if (p == std::string_view::npos) return kGroupNone;
  // Past "百年構想" and the one byte after it.
  const size_t start = p + t.hundredYear.size() + 1;
  const std::string_view group = start <= q ? competition.substr(start, q - start) : "";
  for (const GroupText& g : kGroupTexts)
    if (group == g.text) return g.id;
  return kGroupNone;
}

int parseAttendance(std::string_view text) {
  text = text.substr(0, std::min(text.size(), kAttendanceBytes));
  // Digits with commas, as the page writes them, are read in one pass; anything else (a sign,
  // other white space, more digits than fit without the overflow test) takes the general way.
  int value = 0;
  int digitCount = 0;
  for (char c : text) {
    if (c == ' ' || c == ',') continue;
    if (!isDigit(c)) break;
    if (++digitCount > 9) break;
    value = value * 10 + (c - '0');
  }
  if (digitCount >= 1 && digitCount <= 9) return value;
  std::array<char, kAttendanceBytes> kept{};
  size_t n = 0;
  for (char c : text)
    if (c != ' ' && c != ',') kept[n++] = c;
  return atolInt(std::string_view(kept.data(), n));
}

void computeTotals(GroupList& list) {
  for (auto& team : list) {
    TeamRecord& r = *team;
    std::int64_t sum = 0;
    int count = 0;
    if (r.result[1] >= 0) {
      r.points[1] = r.result[1];
      r.goalsForTotal[1] = r.goalsFor[1];
      r.goalsAgainstTotal[1] = r.goalsAgainst[1];
      sum = r.attendance[1];
      count = r.attendance[1] > 0 ? 1 : 0;
    } else {
      r.points[1] = r.goalsForTotal[1] = r.goalsAgainstTotal[1] = 0;
    }
    r.goalDifference[1] = subSat(r.goalsForTotal[1], r.goalsAgainstTotal[1]);
    for (size_t m = 2; m <= kMatchdayCount; ++m) {
      if (r.result[m] < 0) {
        r.points[m] = r.points[m - 1];
        r.goalsForTotal[m] = r.goalsForTotal[m - 1];
        r.goalsAgainstTotal[m] = r.goalsAgainstTotal[m - 1];
        r.goalDifference[m] = r.goalDifference[m - 1];
        continue;
      }
      r.points[m] = addSat(r.points[m - 1], r.result[m]);
      r.goalsForTotal[m] = addSat(r.goalsForTotal[m - 1], r.goalsFor[m]);
      r.goalsAgainstTotal[m] = addSat(r.goalsAgainstTotal[m - 1], r.goalsAgainst[m]);
      r.goalDifference[m] = subSat(r.goalsForTotal[m], r.goalsAgainstTotal[m]);
      sum += r.attendance[m];
      if (r.attendance[m] > 0) ++count;
    }
    r.attendance[0] = sum >= 1 && count != 0 ? saturate(sum / count) : 0;
  }
}

void buildGroupTables(GroupLists& groups, MessageSink& messages) {
  // The lists' names in GroupLists order, for the one message that names the empty ones.
  constexpr std::array<std::string_view, 6> kListNames{"EAST-A", "EAST-B", "WEST-A",
                                                       "WEST-B", "J1 EAST", "J1 WEST"};
  std::string empty;
  for (size_t k = 0; k < groups.lists.size(); ++k) {
    GroupList& list = groups.lists[k];
    if (list.size() < 2) empty += (empty.empty() ? "" : "、") + std::string(kListNames[k]);
    computeTotals(list);
    rankGroup(list);
  }
  // Data of one category, or of some groups only, is fine to show: it is said once, and
  // nothing ends.
  if (!empty.empty()) messages.messageBox(texts().noTeams + empty, texts().noTeamsCaption);
}

std::string accumulateGames(const std::vector<GameRecord>& games, GroupLists& groups,
                            MessageSink& messages) {
  GameAccumulator accumulator(groups, messages);
  for (const GameRecord& game : games) accumulator.enter(game);
  return dateLabel(accumulator.finish());
}

std::string dateLabel(std::string_view date) {
  return std::string(date.empty() ? kNoDate : date) + texts().asOf;
}

}  // namespace talvernix
