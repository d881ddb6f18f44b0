/*
 * Checks that readFanText turns the bytes of a paste, a file or stored data into one CP932 game
 * text with CR LF line ends, or refuses them with a reason. A table of inputs built in memory
 * covers encodings, marks, line ends and NUL bytes, with utf16() and cp932() producing the
 * variants from the same two sample texts. Further tests cover telling UTF-8 from CP932, the size
 * limit and the wording of the reasons. The last one walks a folder of fixture files, where a
 * table names the expected result for each.
 */
#include "matchdata/FanText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/Text.h"

using namespace talvernix;

namespace {

// UTF-16 of text made of characters of the basic plane.
std::string utf16(const std::string& utf8Text, bool bigEndian) {
  std::string out;
  for (size_t i = 0; i < utf8Text.size();) {
    const auto b = static_cast<unsigned char>(utf8Text[i]);
    // The lead byte gives the length, and 0x7F >> n keeps its payload bits: 0x1F for two bytes,
    // 0x0F for three. E3 81 82 thus gives 3, then 0xC1, then 0x3042, stored as 42 30 in
    // little-endian order. Four-byte sequences aren't handled, so the input must stay within the
    // basic plane.
    const int n = b < 0x80 ? 1 : b < 0xE0 ? 2 : 3;
    char32_t cp = n == 1 ? b : b & (0x7F >> n);
    for (int k = 1; k < n; ++k) cp = cp << 6 | (static_cast<unsigned char>(utf8Text[i + k]) & 0x3F);
    const char high = static_cast<char>(cp >> 8);
    const char low = static_cast<char>(cp & 0xFF);
    // Appended as a string with its own length, so the zero high byte of an ASCII character is
    // kept.
    out += bigEndian ? std::string{high, low} : std::string{low, high};
    i += static_cast<size_t>(n);
  }
  return out;
}

// Binary mode keeps the line ends as they are on disk, which the comparisons depend on. A file
// that can't be opened gives an empty string and no failure here.
std::string bytesOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// One input and its expected outcome. An empty reason means the text is accepted; the encoding is
// checked for refused input too.
struct Case {
  const char* name;
  std::string bytes;
  TextSource source;
  std::string gameText;  // UTF-8 of the expected CP932 game text; unused when refused
  std::error_code reason = {};
  TextEncoding encoding = TextEncoding::Cp932;
};

// One game line of the copied list, as a fan's browser or editor gives it, and as it is stored.
const std::string kCopied = "2026特別\tJ2・J3 EAST-Aグループ\t第1節\t柏\t1-1\n（ＰＫ４-３）\t町田\n";
// What the game text changes in the copied line: katakana and the middle dot become half-width,
// the full-width brackets, letters and digits become ASCII, and the line break inside the score
// cell becomes a space and a tab, so "1-1" and "(PK4-3)" end up on one line.
const std::string kStored = "2026特別\tJ2･J3 EAST-Aｸﾞﾙｰﾌﾟ\t第1節\t柏\t1-1 \t(PK4-3)\t町田\r\n";

TEST(FanText, EveryEncodingAndLineEndGivesTheSameGameText) {
  using enum TextEncoding;
  const std::string crlf = "a\r\nb\r\n";
  // The UTF-8 mark is a literal of its own in front of "a\nb" because the "a" would otherwise be
  // read as part of the hex escape. Inputs with NUL bytes are built with an explicit length for
  // the same kind of reason. The UTF-32LE mark begins with the UTF-16LE mark FF FE, so the longer
  // one has to win. The single "\n" added to UTF-16 text makes the byte count odd, which is the
  // cut character.
  const std::vector<Case> cases = {
      {"paste, lf", kCopied, TextSource::Paste, kStored, {}, Utf8},
      {"paste, bare cr", "a\rb\r", TextSource::Paste, crlf, {}, Utf8},
      {"paste, a mark as its first character", "\xEF\xBB\xBF" "a\nb", TextSource::Paste, crlf, {},
       Utf8Bom},
      {"paste, mixed: no line dropped", "a\r\nb\rc\nd", TextSource::Paste, "a\r\nb\r\nc\r\nd\r\n",
       {}, Utf8},
      {"paste, cr cr lf is two line ends", "a\r\r\nb", TextSource::Paste, "a\r\n\r\nb\r\n", {},
       Utf8},
      {"file, cp932 as stored", cp932(kStored), TextSource::File, kStored, {}, Cp932},
      {"file, cp932 copied list", cp932(kCopied), TextSource::File, kStored, {}, Cp932},
      {"file, utf-8 without a mark", kCopied, TextSource::File, kStored, {}, Utf8},
      {"file, utf-8 with a mark", "\xEF\xBB\xBF" + kCopied, TextSource::File, kStored, {}, Utf8Bom},
      {"file, utf-16le with a mark", "\xFF\xFE" + utf16(kCopied, false), TextSource::File, kStored,
       {}, Utf16Le},
      {"file, utf-16be with a mark", "\xFE\xFF" + utf16(kCopied, true), TextSource::File, kStored,
       {}, Utf16Be},
      {"file, utf-16le without a mark", utf16(kCopied, false), TextSource::File, kStored, {},
       Utf16Le},
      {"file, ascii", "a\nb", TextSource::File, crlf, {}, Cp932},
      // Half-width katakana that happen to pair up as UTF-8 (U+00FD): CP932, as stored files are.
      {"file, half-width kana valid as utf-8", "\xC3\xBD\n", TextSource::File, "ﾃｽ\r\n", {},
       Cp932},
      {"file, trailing nuls are padding", cp932(kStored) + std::string(3, '\0'), TextSource::File,
       kStored, {}, Cp932},
      {"file, empty", "", TextSource::File, "", {}, Cp932},
      {"stored, taken as it is", cp932("a\nb"), TextSource::Stored, "a\nb", {}, Cp932},
      {"file, utf-32le", std::string("\xFF\xFE\0\0A\0\0\0", 8), TextSource::File, "",
       TextErrc::Utf32, Utf32Le},
      {"file, utf-32be", std::string("\0\0\xFE\xFF\0\0\0A", 8), TextSource::File, "",
       TextErrc::Utf32, Utf32Be},
      {"file, utf-16 cut in a character", "\xFF\xFE" + utf16(kCopied, false) + "\n",
       TextSource::File, "", TextErrc::Utf16Cut, Utf16Le},
      {"file, nul in the middle", cp932(kStored) + std::string(1, '\0') + cp932(kStored),
       TextSource::File, "", TextErrc::NulByte, Cp932},
      {"file, nul in utf-16", "\xFF\xFE" + std::string("a\0\0\0b\0", 6), TextSource::File, "",
       TextErrc::NulByte, Utf16Le},
      {"paste, nul in the middle", std::string("a\0b", 3), TextSource::Paste, "",
       TextErrc::NulByte, Utf8},
  };
  for (const Case& c : cases) {
    const FanText read = readFanText(c.bytes, c.source);
    EXPECT_EQ(read.reason, c.reason) << c.name;
    // Text and reason exclude each other: a refused input must not hand back partial text.
    EXPECT_EQ(read.gameText.has_value(), !c.reason) << c.name;
    if (read.gameText) {
      EXPECT_EQ(utf8(*read.gameText), c.gameText) << c.name;
    }
    EXPECT_EQ(read.encoding, c.encoding) << c.name;
  }
}

// Real Japanese text both ways round: the UTF-8 of a results list is never taken for CP932, and
// its CP932 never for UTF-8.
TEST(FanText, JapaneseTextIsRecognisedInEitherEncoding) {
  // Half-width katakana are the hard part of the mix: in CP932 each is a single byte from A1 to
  // DF, a range that overlaps the continuation bytes and two-byte lead bytes of UTF-8.
  const std::string japanese =
      "試合日程・結果\n明治安田J1百年構想リーグ EASTグループ\t鹿島アントラーズ\t浦和レッズ\t"
      "ｽﾀｼﾞｱﾑ\tﾍﾞｶﾞﾙﾀ仙台\t入場者数\n";
  EXPECT_EQ(readFanText(japanese, TextSource::File).encoding, TextEncoding::Utf8);
  EXPECT_EQ(readFanText(cp932(japanese), TextSource::File).encoding, TextEncoding::Cp932);
  EXPECT_EQ(*readFanText(japanese, TextSource::File).gameText,
            *readFanText(cp932(japanese), TextSource::File).gameText);
  // Half-width katakana alone, as the program stores them.
  const std::string kana = cp932("ｽﾀｼﾞｱﾑ ﾎｰﾑ ｱｳｪｲ ｼｰｽﾞﾝ\r\n");
  // The text already has its stored form, so it must come back byte for byte. A refusal would fail
  // here too, as an empty optional equals no string.
  EXPECT_EQ(readFanText(kana, TextSource::File).gameText, kana);
}

TEST(FanText, TheLimitIsCountedOnceForEverySource) {
  // Two bytes are left for one CR LF, so the accepted text is exactly as long as the limit and a
  // single "x" more is refused. In the last check the input itself still fits, but its two LFs
  // become two CR LFs, which puts the result two bytes over.
  const std::string atLimit(kGameDataLimit - 2, 'x');
  for (TextSource source : {TextSource::Paste, TextSource::File, TextSource::Stored}) {
    EXPECT_EQ(readFanText(atLimit + "\r\n", source).reason, std::error_code());
    EXPECT_EQ(readFanText(atLimit + "\r\n" + "x", source).reason, TextErrc::TooLarge);
  }
  // The line ends a paste adds count as well.
  EXPECT_EQ(readFanText(atLimit + "\n\n", TextSource::Paste).reason, TextErrc::TooLarge);
}

TEST(FanText, ReasonsAreJapaneseAndNameTheEncoding) {
  EXPECT_EQ(std::error_code(TextErrc::TooLarge).message(),
            "16 MB（試合データの上限）を超えています");
  EXPECT_NE(std::error_code(TextErrc::Utf32).message().find("UTF-32"), std::string::npos);
  EXPECT_NE(std::error_code(TextErrc::Utf16Cut).message().find("UTF-16"), std::string::npos);
}

// The fixtures every face reads: each must give the season's game text or be refused.
TEST(FanText, TheSharedFixturesGiveWhatTheirTableSays) {
  const std::filesystem::path folder = std::filesystem::path(TALVERNIX_TEST_DATA) / "reader";
  // The fixtures are compared with these bytes directly, so season.J23 must itself be in the
  // stored form.
  const std::string season = bytesOf(folder / "season.J23");
  std::ifstream cases(folder / "cases.tsv");
  int count = 0;
  for (std::string line; std::getline(cases, line);) {
    if (line.empty() || line[0] == '#') continue;
    // Each line holds a file name, a tab and the expected result: either season.J23 or a key of
    // the reasons below. Without a tab, both parts are the whole line, which then fails as an
    // unknown key.
    const std::string file = line.substr(0, line.find('\t'));
    const std::string want = line.substr(line.find('\t') + 1);
    const FanText read = readFanText(bytesOf(folder / file), TextSource::File);
    ++count;
    if (want == "season.J23") {
      EXPECT_EQ(read.gameText, season) << file;
      continue;
    }
    const std::map<std::string, TextErrc> reasons = {
        {"utf32", TextErrc::Utf32}, {"utf16cut", TextErrc::Utf16Cut}, {"nul", TextErrc::NulByte}};
    // Stops the test with the offending line; reasons.at() would throw on an unknown key.
    ASSERT_TRUE(reasons.contains(want)) << line;
    EXPECT_EQ(read.reason, reasons.at(want)) << file;
  }
  // A missing or empty cases.tsv would otherwise pass without a single fixture read.
  EXPECT_GT(count, 0);
}

}  // namespace
