// Entering the games into the season records: group, both clubs, totals, ranking.
#include "standings/Accumulation.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <cstring>
#include <unordered_map>

#include "platform/NumberReader.h"
#include "platform/Text.h"
#include "standings/Ranking.h"

namespace talvernix {
namespace {

struct Texts {
  std::string calledOff = cp932("中止");
  std::string groupError = cp932("カテゴリ-orグループのエラー  ListSW()");
  std::string noTeams = cp932("チームデータがありません。\n\n終了します");
  std::string noTeamsCaption = cp932("チームデータエラー");
  std::string hundredYear = cp932("百年構想");
  std::string groupMark = cp932("ｸﾞﾙｰﾌﾟ");
};

const Texts& texts() {
  static const Texts t;
  return t;
}

constexpr std::string_view kNotPlayed = "VS";
constexpr std::string_view kNoPk = "(PK0-0)";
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

// A score or PK text that does not read as numbers counts as a game not played.
Score readScore(const GameLine& game, const Texts& t) {
  const std::string_view scoreText = game.fields[6];
  Score s;
  if (equalsIgnoringAsciiCase(scoreText, kNotPlayed) ||
      equalsIgnoringAsciiCase(scoreText, t.calledOff))
    return s;
  Score read;
  if (!scanScore(scoreText, read.home, read.away)) return s;
  // Most games carry the placeholder the parse put in; it reads as 0-0.
  if (game.fields[7] == kNoPk) {
    read.pkHome = read.pkAway = 0;
    return read;
  }
  if (!scanPk(game.fields[7], read.pkHome, read.pkAway)) return s;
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

}  // namespace

// Finds clubs by name in one group list. The names sit together in one small array (views of the
// records' own names, which neither move nor change while games are entered), so a lookup does
// not visit every club's record; an index takes over once the list is long.
class GameAccumulator::TeamFinder {
 public:
  explicit TeamFinder(GroupList& list) : list_(&list) {}

  TeamRecord* findOrAdd(std::string_view name) {
    for (; known_.size() < list_->size();) {
      TeamRecord* team = (*list_)[known_.size()].get();
      known_.push_back({team->clubName, prefixOf(team->clubName), team});
      if (known_.size() > kLinearLimit) {
        for (; indexed_ < known_.size(); ++indexed_)
          index_.emplace(known_[indexed_].name, known_[indexed_].team);  // first of equal names
      }
    }
    if (known_.size() <= kLinearLimit) {
      const std::uint64_t prefix = prefixOf(name);
      for (const Known& k : known_) {
        if (k.prefix == prefix && k.name.size() == name.size() &&
            (name.size() <= sizeof prefix || k.name == name))
          return k.team;
      }
    } else if (auto it = index_.find(name); it != index_.end()) {
      return it->second;
    }
    if (name.empty()) return nullptr;
    list_->push_back(std::make_unique<TeamRecord>(std::string(name)));
    return findOrAdd(name);
  }

 private:
  struct Known {
    std::string_view name;
    std::uint64_t prefix;  // the first eight bytes, so most names compare in one step
    TeamRecord* team;
  };
  static std::uint64_t prefixOf(std::string_view name) {
    std::uint64_t prefix = 0;
    if (name.size() >= sizeof prefix) {
      std::memcpy(&prefix, name.data(), sizeof prefix);
    } else {
      for (size_t i = 0; i < name.size(); ++i)
        prefix |= std::uint64_t{static_cast<unsigned char>(name[i])} << (8 * i);
    }
    return prefix;
  }
  static constexpr size_t kLinearLimit = 32;
  GroupList* list_;
  std::vector<Known> known_;
  std::unordered_map<std::string_view, TeamRecord*> index_;
  size_t indexed_ = 0;
};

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

TeamRecord* findOrAddTeam(GroupList& list, std::string_view name) {
  // Names of one length mostly differ in their last byte; look there before comparing all.
  for (auto& team : list) {
    const std::string& club = team->clubName;
    if (club.size() == name.size() && (name.empty() || club.back() == name.back()) && club == name)
      return team.get();
  }
  if (name.empty()) return nullptr;
  list.push_back(std::make_unique<TeamRecord>(std::string(name)));
  return list.back().get();
}

int parseAttendance(std::string_view text) {
  std::array<char, kAttendanceBytes> digits{};
  size_t n = 0;
  for (char c : text.substr(0, kAttendanceBytes))
    if (c != ' ' && c != ',') digits[n++] = c;
  return atolInt(std::string_view(digits.data(), n));
}

void computeTotals(GroupList& list, MessageSink& messages) {
  const Texts& t = texts();
  if (list.size() < 2) messages.messageBox(t.noTeams, t.noTeamsCaption);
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
  for (auto& list : groups.lists) {
    computeTotals(list, messages);
    rankGroup(list);
  }
}

GameAccumulator::GameAccumulator(GroupLists& groups, MessageSink& messages)
    : groups_(groups), messages_(messages), latest_(kNoDate) {
  finders_.reserve(groups.lists.size());
  for (auto& list : groups.lists) finders_.emplace_back(list);
}

GameAccumulator::~GameAccumulator() = default;

int GameAccumulator::listOf(std::string_view competition) {
  for (const auto& [text, list] : knownCompetitions_)
    if (text == competition) return list;
  const int list = GroupLists::indexOf(classifyGroup(competition));
  if (knownCompetitions_.size() < kKnownCompetitions)
    knownCompetitions_.emplace_back(std::string(competition), list);
  return list;
}

void GameAccumulator::enter(const GameLine& game) {
  const Texts& t = texts();
  if (game.fieldCount < kFieldsNeeded) return;
  const Score s = readScore(game, t);
  const std::string_view date = game.fields[3];
  if (s.played() && date > std::string_view(latest_)) latest_ = date;

  const std::string_view competition = game.fields[1];
  const int list = listOf(competition);
  if (list < 0) {
    messages_.messageBox(t.groupError, std::string(competition));
    return;
  }
  const std::string_view homeName = game.fields[5];
  const std::string_view awayName = game.fields[8];
  if (game.matchday < 1 || game.matchday > kMatchdayCount || homeName.empty() || awayName.empty())
    return;
  const auto m = static_cast<size_t>(game.matchday);
  const std::string_view shortDate = date.size() > 3 ? date.substr(3, 5) : "";

  TeamFinder& finder = finders_[static_cast<size_t>(list)];
  TeamRecord* home = finder.findOrAdd(homeName);
  TeamRecord* away = finder.findOrAdd(awayName);
  enterSide(*home, m, shortDate, awayName, 'H', s.played(), s.home, s.away, s.pkHome, s.pkAway);
  if (s.played()) home->attendance[m] = game.fieldCount > 10 ? parseAttendance(game.fields[10]) : 0;
  enterSide(*away, m, shortDate, homeName, 'A', s.played(), s.away, s.home, s.pkAway, s.pkHome);
  away->attendance[m] = 0;
}

std::string GameAccumulator::finish() {
  buildGroupTables(groups_, messages_);
  return latest_;
}

std::string accumulateGames(const std::vector<GameLine>& games, GroupLists& groups,
                            MessageSink& messages) {
  GameAccumulator accumulator(groups, messages);
  for (const GameLine& game : games) accumulator.enter(game);
  return accumulator.finish();
}

}  // namespace talvernix
