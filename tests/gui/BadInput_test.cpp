// The real window fed bad data files and bad settings files: the message it shows (or none), a
// view command still working afterwards, and no file lost, half-written or left behind.
#include <QComboBox>
#include <filesystem>
#include <string>
#include <vector>

#include "AppFormFixture.h"

namespace talvernix {
namespace {

namespace fs = std::filesystem;

const char* const kNoGames = "ゲームデータ（2026特別）がありません。\n\nWebから再取得してください";
const char* const kGroupError = "カテゴリ-orグループのエラー  ListSW()";

// A game line of the results page (UTF-8 here, CP932 in the file); fields as the page has them.
std::vector<std::string> gameFields(const std::string& group = "EAST-A",
                                    const std::string& home = "札幌",
                                    const std::string& away = "八戸") {
  return {"2026特別",   "明治安田J2･J3百年構想 " + group + "ｸﾞﾙｰﾌﾟ",
          "第3節第1日", "26/02/28(土)",
          "14:00",      home,
          "2-1",        away,
          "ｽﾀｼﾞｱﾑ",     "5,000",
          "DAZN"};
}

std::string joinLine(const std::vector<std::string>& fields) {
  std::string line;
  for (size_t k = 0; k < fields.size(); ++k) line += (k ? "\t" : "") + fields[k];
  return cp932(line + "\r\n");
}

std::string withField(size_t k, const std::string& value) {
  std::vector<std::string> f = gameFields();
  f[k] = value;
  return joinLine(f);
}

std::string withoutField(size_t k) {
  std::vector<std::string> f = gameFields();
  f.erase(f.begin() + static_cast<std::ptrdiff_t>(k));
  return joinLine(f);
}

std::string season() {
  return readWholeFile(fs::path(TALVERNIX_TEST_DATA) / "app_season.J23").value();
}

std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
  for (size_t p = text.find(from); p != std::string::npos; p = text.find(from, p + to.size()))
    text.replace(p, from.size(), to);
  return text;
}

struct DataCase {
  std::string name;
  std::string bytes;
  std::vector<std::string> messages;  // texts, in order (UTF-8)
  bool hasTables;                     // the view command shows its table
};

std::vector<DataCase> dataCases() {
  const std::string s = season();
  const std::string header = cp932("ｼｰｽﾞﾝ\t大会\t節\r\n");
  std::string binary;
  for (int i = 0; i < 4096; ++i) binary += static_cast<char>((i * 37 + 11) % 256);
  // Five clubs a side in each of the six groups, over and over.
  const std::string competitions[] = {"J2･J3百年構想 EAST-A", "J2･J3百年構想 EAST-B",
                                      "J2･J3百年構想 WEST-A", "J2･J3百年構想 WEST-B",
                                      "J1百年構想 EAST",      "J1百年構想 WEST"};
  std::string manyGames = cp932("試合日程\r\n") + header;
  for (int i = 0; i < 100000; ++i) {
    const std::string g = std::to_string(i % 6);
    manyGames += joinLine({"2026特別", "明治安田" + competitions[i % 6] + "ｸﾞﾙｰﾌﾟ",
                           "第" + std::to_string(i / 6 % 18 + 1) + "節", "26/02/28(土)", "14:00",
                           "H" + g + std::to_string(i % 5), "1-0", "A" + g + std::to_string(i % 5),
                           "S", "1,000", "DAZN"});
  }
  const size_t headerEnd = s.find('\n', s.find(cp932("ｼｰｽﾞﾝ"))) + 1;

  std::vector<DataCase> cases = {
      {"empty", "", {kNoGames}, false},
      {"binary", binary, {kNoGames}, false},
      {"nul after the header",
       s.substr(0, headerEnd) + '\0' + s.substr(headerEnd),
       {kNoGames},
       false},
      {"header only", s.substr(0, headerEnd), {kNoGames}, false},
      {"LF line ends", replaceAll(s, "\r\n", "\n"), {}, true},
      {"CR line ends", replaceAll(s, "\r\n", "\r"), {kNoGames}, false},
      {"a 10 MB line", s + std::string(10 * 1024 * 1024, 'x') + "\r\n", {}, true},
      {"100,000 game lines", manyGames, {}, true},
      {"matchday 0", s + withField(2, "第0節"), {}, true},
      {"matchday 19", s + withField(2, "第19節"), {}, true},
      {"matchday -1", s + withField(2, "第-1節"), {}, true},
      {"matchday 99999999999", s + withField(2, "第99999999999節"), {}, true},
      {"score x-y", s + withField(6, "x-y"), {}, true},
      {"score 3-", s + withField(6, "3-"), {}, true},
      {"score -1-2", s + withField(6, "-1-2"), {}, true},
      {"score 99999999999-0", s + withField(6, "99999999999-0"), {}, true},
      {"attendance -5", s + withField(9, "-5"), {}, true},
      {"attendance 1,2,3,4,5,6,7,8,9,0", s + withField(9, "1,2,3,4,5,6,7,8,9,0"), {}, true},
      {"60-byte club names",
       s + withField(5, std::string(60, 'H')) + withField(7, std::string(60, 'A')),
       {},
       true},
      {"empty club name", s + withField(5, ""), {}, true},
      {"unknown group", s + joinLine(gameFields("NORTH")), {kGroupError}, true},
      {"club in two groups", s + joinLine(gameFields("EAST-B", "札幌", "仙台")), {}, true},
  };
  // Each field missing in turn: without the competition the matchday stands in its place.
  for (size_t k = 0; k < gameFields().size(); ++k) {
    std::vector<std::string> expected;
    if (k == 1) expected = {kGroupError};
    cases.push_back(
        {"field " + std::to_string(k) + " missing", s + withoutField(k), expected, true});
  }
  return cases;
}

class BadInputTest : public AppFormTest {
 protected:
  // Quits through the menu (which stores the settings) and checks what is left in the folder.
  void quitAndCheckFiles(const std::string& dataBytes) {
    trigger("Q1");
    EXPECT_EQ(readWholeFile(folder() / "GameData.J23").value_or("<none>"), dataBytes);
    const std::string ini = settingsText();
    EXPECT_EQ(std::count(ini.begin(), ini.end(), '\n'), 12) << ini;
    EXPECT_TRUE(ini.ends_with("\r\n"));
    for (const auto& entry : fs::directory_iterator(folder())) {
      const std::string name = entry.path().filename().string();
      EXPECT_TRUE(name == "GameData.J23" || name == "Talvernix.ini") << name;
    }
  }
};

TEST_F(BadInputTest, BadDataFiles) {
  for (const DataCase& c : dataCases()) {
    SCOPED_TRACE(c.name);
    form.reset();
    sink.messages.clear();
    for (const auto& entry : fs::directory_iterator(folder())) fs::remove(entry.path());
    {
      std::ofstream out(folder() / "GameData.J23", std::ios::binary);
      out.write(c.bytes.data(), static_cast<std::streamsize>(c.bytes.size()));
    }
    writeSettingsText("");
    start();
    std::vector<std::string> shown;
    for (const RecordedMessage& m : sink.messages) shown.push_back(m.text);
    EXPECT_EQ(shown, c.messages);

    sink.messages.clear();
    trigger("N3");
    EXPECT_TRUE(sink.messages.empty());
    if (c.hasTables) {
      EXPECT_EQ(text(label("LblDispCont")), "勝敗一覧");
      EXPECT_FALSE(cell(grid("SG001"), 0, 1).empty());
    }
    quitAndCheckFiles(c.bytes);
  }
}

struct SettingsCase {
  std::string name;
  std::string bytes;
};

TEST_F(BadInputTest, BadSettingsFiles) {
  std::string everyKeyTwice;
  for (const char* key : {"P001=0", "P002=1", "P003=0", "P004=1", "Categ=0", "Web=http://a/",
                          "RB1=0", "RB2=1", "TOP=10", "LEFT=20", "WID=900", "HI=700"})
    everyKeyTwice += std::string(key) + "\r\n" + key + "\r\n";
  const SettingsCase cases[] = {
      {"empty", ""},
      {"garbage", std::string("\x01\xff\x80=\r\n\x82\xa0==\n\x81", 11)},
      {"10,000-byte lines", std::string(10000, 'W') + "\r\nWeb=" + std::string(10000, 'h') +
                                "\r\nTOP=" + std::string(10000, '9') + "\r\n"},
      {"every key twice", everyKeyTwice},
      {"negative sizes", "TOP=-50\r\nLEFT=-70\r\nWID=-800\r\nHI=-600\r\n"},
      {"huge sizes",
       "TOP=99999999999\r\nLEFT=99999999999\r\nWID=99999999999\r\nHI=99999999999\r\n"},
      {"Categ=7", "Categ=7\r\n"},
      {"a web address that is not http", "Web=file:///etc/passwd\r\n"},
  };
  for (const SettingsCase& c : cases) {
    SCOPED_TRACE(c.name);
    form.reset();
    sink.messages.clear();
    for (const auto& entry : fs::directory_iterator(folder())) fs::remove(entry.path());
    const std::string data = season();
    std::ofstream(folder() / "GameData.J23", std::ios::binary) << data;
    writeSettingsText(c.bytes);
    start();
    // Sizes are applied without any check against the screen.
    EXPECT_TRUE(sink.messages.empty());
    trigger("N3");
    EXPECT_EQ(text(label("LblDispCont")), "勝敗一覧");
    EXPECT_TRUE(sink.messages.empty());
    quitAndCheckFiles(data);
  }
}

}  // namespace
}  // namespace talvernix
