// Little-endian words, each vector and string after its length; a reader that finds anything
// short or out of range gives up on the whole input.
#include "standings/ChanceBytes.h"

#include <cstdint>
#include <cstring>

namespace talvernix {
namespace {

// A request and a tally start with different marks, so either one handed to the other's reader is
// refused before any field is read.
constexpr std::string_view kRequestMark = "TXCR1";
constexpr std::string_view kTallyMark = "TXCT2";
// No input of a league comes near these; a larger count is a damaged input.
constexpr std::uint64_t kMostItems = 1u << 24;

// Nothing in the bytes names a field, so the order of calls here must match the Reader's calls in
// the matching FromBytes function exactly.
class Writer {
 public:
  void word(std::uint64_t v, int bytes) {
    // Shifts put the lowest byte first whatever the machine's own byte order: 258 in four bytes
    // goes out as 02 01 00 00.
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  }
  void i32(int v) { word(static_cast<std::uint32_t>(v), 4); }
  void u32(std::uint32_t v) { word(v, 4); }
  void i64(std::int64_t v) { word(static_cast<std::uint64_t>(v), 8); }
  void u64(std::uint64_t v) { word(v, 8); }
  // memcpy, not std::bit_cast: the page's compiler lacks it.
  void f64(double v) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    word(bits, 8);
  }
  void count(size_t n) { u32(static_cast<std::uint32_t>(n)); }
  void text(const std::string& s) {
    count(s.size());
    out += s;
  }
  std::string out;
};

// Once ok turns false it stays false. Later reads may still return values, but they mean nothing,
// so callers loop on ok and test done() at the end. The input is only viewed and must outlive the
// reader.
class Reader {
 public:
  explicit Reader(std::string_view in) : in_(in) {}
  std::uint64_t word(int bytes) {
    // A short word leaves at_ where it is: with three bytes left, a four-byte read fails and gives
    // 0.
    if (in_.size() - at_ < static_cast<size_t>(bytes) || at_ > in_.size()) {
      ok = false;
      return 0;
    }
    std::uint64_t v = 0;
    // Going through unsigned char matters: a byte from 0x80 up could otherwise sign-extend and set
    // all the higher bits of v.
    for (int i = 0; i < bytes; ++i)
      v |= static_cast<std::uint64_t>(static_cast<unsigned char>(in_[at_ + static_cast<size_t>(i)]))
           << (8 * i);
    at_ += static_cast<size_t>(bytes);
    return v;
  }
  int i32() { return static_cast<int>(static_cast<std::int32_t>(word(4))); }
  std::uint32_t u32() { return static_cast<std::uint32_t>(word(4)); }
  std::int64_t i64() { return static_cast<std::int64_t>(word(8)); }
  std::uint64_t u64() { return word(8); }
  double f64() {
    const std::uint64_t bits = word(8);
    double v = 0;
    std::memcpy(&v, &bits, sizeof v);
    return v;
  }
  size_t count() {
    const std::uint64_t n = word(4);
    // Every counted item takes at least one byte, so a count above the input's length cannot be
    // right: 100 bytes announcing 101 items fail here. After any failure the count is 0, which
    // keeps the caller's loop from starting.
    if (n > kMostItems || n > in_.size()) ok = false;
    return ok ? static_cast<size_t>(n) : 0;
  }
  std::string text() {
    const size_t n = count();
    if (!ok || in_.size() - at_ < n) {
      ok = false;
      return {};
    }
    std::string s(in_.substr(at_, n));
    at_ += n;
    return s;
  }
  bool mark(std::string_view m) {
    // An input shorter than the mark gives a shorter substr, which compares unequal.
    if (in_.substr(at_, m.size()) != m) ok = false;
    at_ += ok ? m.size() : 0;
    return ok;
  }
  // Bytes left over after the last field refuse the input too, not only missing ones.
  bool done() const { return ok && at_ == in_.size(); }
  bool ok = true;

 private:
  std::string_view in_;
  size_t at_ = 0;
};

// A game takes 24 bytes plus its date: five ints of four bytes, then the date's length.
void writeGames(Writer& w, const std::vector<ChanceGame>& games) {
  w.count(games.size());
  for (const ChanceGame& g : games) {
    for (const int v : {g.home, g.away, g.matchday, g.homeGoals, g.awayGoals}) w.i32(v);
    w.text(g.date);
  }
}

// Club indices are checked against clubs, so the group's clubs must be read before its games. A
// refused game stays in the vector; the caller discards the whole request.
bool readGames(Reader& r, std::vector<ChanceGame>& games, int clubs) {
  const size_t n = r.count();
  for (size_t i = 0; i < n && r.ok; ++i) {
    ChanceGame& g = games.emplace_back();
    g.home = r.i32();
    g.away = r.i32();
    g.matchday = r.i32();
    g.homeGoals = r.i32();
    g.awayGoals = r.i32();
    g.date = r.text();
    // A club index outside the group would reach outside the simulation's tables.
    if (g.home < 0 || g.home >= clubs || g.away < 0 || g.away >= clubs || g.home == g.away)
      r.ok = false;
  }
  return r.ok;
}

// The element type sets the width, so both ends need types of the same size: three four-byte
// values take 4 + 12 = 16 bytes.
template <typename T>
void writeValues(Writer& w, const std::vector<T>& values) {
  w.count(values.size());
  for (const T v : values) w.word(static_cast<std::uint64_t>(v), sizeof(T));
}

template <typename T>
void readValues(Reader& r, std::vector<T>& values) {
  const size_t n = r.count();
  // Appending one by one lets memory grow with the bytes really present, not with the count
  // announced.
  for (size_t i = 0; i < n && r.ok; ++i) values.push_back(static_cast<T>(r.word(sizeof(T))));
}

}  // namespace

std::string chanceRequestBytes(const ChanceRequest& request) {
  Writer w;
  w.out += kRequestMark;
  w.u64(request.key);
  w.i32(request.options.seasons);
  w.f64(request.options.priorSd);
  w.f64(request.options.pkHomeShare);
  w.i32(request.options.threads);
  w.count(request.inputs.size());
  for (const std::vector<ChanceGroup>& input : request.inputs) {
    w.count(input.size());
    for (const ChanceGroup& group : input) {
      w.count(group.clubs.size());
      for (const ChanceClub& c : group.clubs)
        for (const int v : {c.points, c.goalsFor, c.goalsAgainst}) w.i32(v);
      writeGames(w, group.played);
      writeGames(w, group.left);
    }
  }
  // A member of a local is not moved by a plain return; without std::move the whole string would
  // be copied.
  return std::move(w.out);
}

std::optional<ChanceRequest> chanceRequestFromBytes(std::string_view bytes) {
  Reader r(bytes);
  ChanceRequest request;
  if (!r.mark(kRequestMark)) return std::nullopt;
  request.key = r.u64();
  request.options.seasons = r.i32();
  request.options.priorSd = r.f64();
  request.options.pkHomeShare = r.f64();
  request.options.threads = r.i32();
  // The seasons set how much work a request causes, hence the bound. A count cut short reads as 0
  // and passes here, but done() refuses it below.
  if (request.options.seasons < 0 || request.options.seasons > 10 * kChanceSeasons)
    return std::nullopt;
  const size_t inputs = r.count();
  for (size_t i = 0; i < inputs && r.ok; ++i) {
    std::vector<ChanceGroup>& input = request.inputs.emplace_back();
    const size_t groups = r.count();
    for (size_t g = 0; g < groups && r.ok; ++g) {
      ChanceGroup& group = input.emplace_back();
      const size_t clubs = r.count();
      for (size_t c = 0; c < clubs && r.ok; ++c) {
        ChanceClub& club = group.clubs.emplace_back();
        club.points = r.i32();
        club.goalsFor = r.i32();
        club.goalsAgainst = r.i32();
      }
      const int n = static_cast<int>(clubs);
      // The result can be ignored because r.ok keeps the failure; the second call then gets a
      // count of 0 and reads no game.
      readGames(r, group.played, n);
      readGames(r, group.left, n);
    }
  }
  // The one test for every failure in the loops above, so a partly filled request never gets out.
  if (!r.done()) return std::nullopt;
  return request;
}

std::string chanceTallyBytes(std::span<const ChanceTally> tallies) {
  Writer w;
  w.out += kTallyMark;
  w.count(tallies.size());
  for (const ChanceTally& t : tallies) {
    w.i32(t.seasons);
    w.count(t.groups.size());
    // A group that was not played out keeps its place with five empty vectors, 20 bytes of zero
    // counts, so that indices still match the request's groups.
    for (const ChanceTally::Group& g : t.groups) {
      writeValues(w, g.placeCounts);
      writeValues(w, g.pointSums);
      writeValues(w, g.wins);
      writeValues(w, g.levels);
      // The means go through f64 because writeValues converts to an integer and would turn 1.75
      // into 1.
      w.count(g.goalMeans.size());
      for (const double mean : g.goalMeans) w.f64(mean);
    }
  }
  return std::move(w.out);
}

// No tallies at all is valid input: the mark and a zero count, nine bytes, give an empty vector,
// not nullopt.
std::optional<std::vector<ChanceTally>> chanceTallyFromBytes(std::string_view bytes) {
  Reader r(bytes);
  std::vector<ChanceTally> tallies;
  if (!r.mark(kTallyMark)) return std::nullopt;
  const size_t n = r.count();
  for (size_t i = 0; i < n && r.ok; ++i) {
    ChanceTally& t = tallies.emplace_back();
    t.seasons = r.i32();
    const size_t groups = r.count();
    for (size_t g = 0; g < groups && r.ok; ++g) {
      ChanceTally::Group& group = t.groups.emplace_back();
      readValues(r, group.placeCounts);
      readValues(r, group.pointSums);
      readValues(r, group.wins);
      readValues(r, group.levels);
      const size_t means = r.count();
      for (size_t k = 0; k < means && r.ok; ++k) group.goalMeans.push_back(r.f64());
    }
  }
  if (!r.done()) return std::nullopt;
  return tallies;
}

// A result for a valid request starts with the tally mark, so an empty string can only mean
// refusal. Each block draws from its own stream, seeded by the input and the block number, so the
// counts add up the same however the blocks are shared among workers.
std::string playChanceBytes(std::string_view requestBytes, int firstBlock, int endBlock) {
  const std::optional<ChanceRequest> request = chanceRequestFromBytes(requestBytes);
  if (!request) return {};
  return chanceTallyBytes(playChanceRequest(*request, firstBlock, endBlock));
}

}  // namespace talvernix
