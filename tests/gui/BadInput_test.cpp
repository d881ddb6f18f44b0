// The real window fed bad data files, bad settings files and bad pastes: the message it shows
// (or none), a view command still working afterwards, and no file lost, half-written or left
// behind: the bytes, mode and link of every file before and after.
#include <QComboBox>
#include <QPushButton>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "AppFormFixture.h"
#include "matchdata/GameData.h"
#include "platform/qt/Clipboard.h"
#include "platform/qt/FileDialog.h"
#include "tests/FileSizeLimit.h"

namespace talvernix {
namespace {

namespace fs = std::filesystem;

// Drives a whole TForm1 over damaged input and compares what the user sees and what the disk holds
// afterwards. The table-driven tests share one path: destroy the last window, empty the folder,
// write the files of the case, start, check the collected messages, run the N3 command and look at
// the files again. Helpers build good CP932 game lines and spoil one field, and snapshots record a
// folder entry by entry. The window, the message sink and the folder outlive a case, so each loop
// resets them before it writes anything.
const char* const kNoGames = "ゲームデータ（2026特別）がありません。\n\nWebから再取得してください";
const char* const kGroupError = "カテゴリ-orグループのエラー  ListSW()";
// The count at the end is one match because each case that expects this text adds a single bad
// line to a good season.
const char* const kOneOutOfRange = "節が1～18の範囲にない試合は数えていません：1試合";
const char* const kPasteHasNoGames =
    "貼付けたテキストに試合データ（2026特別）がありません。\n\n"
    "GameData.J23 は置き換えていません（表示中のデータはそのままです）";
const char* const kNoDataStatus = " ◆試合データがないのでWebから取得する";

// A game line of the results page (UTF-8 here, CP932 in the file); fields as the page has them.
std::vector<std::string> gameFields(const std::string& group = "EAST-A",
                                    const std::string& home = "札幌",
                                    const std::string& away = "八戸") {
  // The cases address fields by index: 1 is the competition with its group, 2 the matchday, 5 the
  // home club, 6 the score, 7 the away club and 9 the attendance. Inserting a field here would
  // shift what withField and withoutField spoil.
  return {"2026特別",   "明治安田J2･J3百年構想 " + group + "ｸﾞﾙｰﾌﾟ",
          "第3節第1日", "26/02/28(土)",
          "14:00",      home,
          "2-1",        away,
          "ｽﾀｼﾞｱﾑ",     "5,000",
          "DAZN"};
}

// Takes UTF-8 fields and converts the joined line once, so callers must not pass text that is
// already CP932. The result ends in CRLF and can be appended straight to season().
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

// Closes the gap instead of leaving an empty field, so the later fields move one place to the
// left: without field 5 the score "2-1" stands where the home club belongs. An empty field is made
// with withField(k, "").
std::string withoutField(size_t k) {
  std::vector<std::string> f = gameFields();
  f.erase(f.begin() + static_cast<std::ptrdiff_t>(k));
  return joinLine(f);
}

// value() throws when the fixture cannot be read, so a missing file fails the test instead of
// passing for an empty season.
std::string season() {
  return readWholeFile(fs::path(TALVERNIX_TEST_DATA) / "app_season.J23").value();
}

// The search resumes behind the inserted text, so a replacement that contains the pattern is not
// replaced again. The pattern must not be empty, since that would match without end. CR and LF
// cannot be the second byte of a CP932 character, so changing line ends does not damage the text.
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

// Most cases are the good season plus one bad line, which must not cost the rest: the tables still
// appear, with or without a message. The cases without tables are those where no game can be read
// at all.
std::vector<DataCase> dataCases() {
  const std::string s = season();
  const std::string header = cp932("ｼｰｽﾞﾝ\t大会\t節\r\n");
  std::string binary;
  // 37 is odd, so 256 steps in a row hit each byte value once; the 4096 bytes run through all
  // values 16 times, NUL and line ends included.
  for (int i = 0; i < 4096; ++i) binary += static_cast<char>((i * 37 + 11) % 256);
  // Five clubs a side in each of the six groups, over and over.
  const std::string competitions[] = {"J2･J3百年構想 EAST-A", "J2･J3百年構想 EAST-B",
                                      "J2･J3百年構想 WEST-A", "J2･J3百年構想 WEST-B",
                                      "J1百年構想 EAST",      "J1百年構想 WEST"};
  std::string manyGames = cp932("試合日程\r\n") + header;
  // The group comes from i % 6, the club from i % 5 and the matchday from i / 6 % 18 + 1, which
  // stays within 1 to 18, so no message is due. For i = 7 that is group 1, matchday 2, H12 against
  // A12. As 5 and 6 share no factor, each group gets all five clubs on both sides.
  for (int i = 0; i < 100000; ++i) {
    const std::string g = std::to_string(i % 6);
    manyGames += joinLine({"2026特別", "明治安田" + competitions[i % 6] + "ｸﾞﾙｰﾌﾟ",
                           "第" + std::to_string(i / 6 % 18 + 1) + "節", "26/02/28(土)", "14:00",
                           "H" + g + std::to_string(i % 5), "1-0", "A" + g + std::to_string(i % 5),
                           "S", "1,000", "DAZN"});
  }
  // Offset just behind the line feed of the column header line, found by its first column name.
  // Cutting here keeps the header and drops the games.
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
      {"matchday 0", s + withField(2, "第0節"), {kOneOutOfRange}, true},
      {"matchday 19", s + withField(2, "第19節"), {kOneOutOfRange}, true},
      {"matchday -1", s + withField(2, "第-1節"), {kOneOutOfRange}, true},
      {"matchday 99999999999", s + withField(2, "第99999999999節"), {kOneOutOfRange}, true},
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
  // Each field missing in turn: without the competition the matchday stands in its place, and
  // without either the date does, which is no matchday.
  for (size_t k = 0; k < gameFields().size(); ++k) {
    std::vector<std::string> expected;
    // The list is compared in order, so the matchday message has to come before the group error.
    if (k == 1) expected = {kOneOutOfRange, kGroupError};
    if (k == 2) expected = {kOneOutOfRange};
    cases.push_back(
        {"field " + std::to_string(k) + " missing", s + withoutField(k), expected, true});
  }
  return cases;
}

class BadInputTest : public AppFormTest {
 protected:
  // Controls by object name, as a user's tools would find them.
  template <class T>
  T* child(const char* name) const {
    // This hides the fixture's child, which throws: here a missing control is recorded as a
    // failure and null is returned. The fixture's label() and grid() still use its own version.
    T* w = form->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  // Quits through the menu (which stores the settings) and checks what is left in the folder.
  void quitAndCheckFiles(const std::string& dataBytes) {
    // Q1 must come first, since the checks below look at the settings file it writes. The data
    // file has to hold the same bytes as before, however bad they were.
    trigger("Q1");
    EXPECT_EQ(readWholeFile(folder() / "GameData.J23").value_or("<none>"), dataBytes);
    const std::string ini = settingsText();
    // A full set of lines is written back whatever the file held before. The number equals the
    // twelve keys listed in BadSettingsFiles plus FontStep and MyClub.
    EXPECT_EQ(std::count(ini.begin(), ini.end(), '\n'), 14) << ini;
    EXPECT_TRUE(ini.ends_with("\r\n"));
    // Catches leftovers such as a temporary or backup file, which neither the message nor the data
    // check would notice.
    for (const auto& entry : fs::directory_iterator(folder())) {
      const std::string name = entry.path().filename().string();
      EXPECT_TRUE(name == "GameData.J23" || name == "Talvernix.ini") << name;
    }
  }
};

TEST_F(BadInputTest, BadDataFiles) {
  for (const DataCase& c : dataCases()) {
    SCOPED_TRACE(c.name);
    // The old window goes before its files do, and the sink is emptied so that messages of the
    // last case are not counted for this one.
    form.reset();
    sink.messages.clear();
    for (const auto& entry : fs::directory_iterator(folder())) fs::remove(entry.path());
    {
      // The inner block closes the stream, so all bytes are on disk before start() reads the file.
      std::ofstream out(folder() / "GameData.J23", std::ios::binary);
      out.write(c.bytes.data(), static_cast<std::streamsize>(c.bytes.size()));
    }
    writeSettingsText("");
    start();
    std::vector<std::string> shown;
    for (const RecordedMessage& m : sink.messages) shown.push_back(m.text);
    // The whole list is compared, so a missing, an extra or a reordered message fails the case.
    EXPECT_EQ(shown, c.messages);

    // Start-up messages are dropped here, so the next check proves that N3 itself stays silent,
    // even without data.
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
  // Both copies of a key carry the same value, so the case is about the repetition and not about
  // which copy wins.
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
    // None of these settings files is worth a message: bad values are passed over, the window
    // opens and the season is shown.
    EXPECT_TRUE(sink.messages.empty());
    trigger("N3");
    EXPECT_EQ(text(label("LblDispCont")), "勝敗一覧");
    EXPECT_TRUE(sink.messages.empty());
    quitAndCheckFiles(data);
  }
}

// What a folder holds, entry by entry: the kind, the bytes, the permission bits, a link's target.
struct Entry {
  std::string kind;  // "file", "link", "folder", "other"
  std::string bytes;
  // Stays at none for a link, whose target is recorded instead. Two snapshots therefore differ
  // when a link turns into a file, even if both lead to the same bytes.
  fs::perms mode = fs::perms::none;
  std::string target;
  bool operator==(const Entry&) const = default;
};
using Snapshot = std::map<std::string, Entry>;

Snapshot snapshot(const fs::path& folder) {
  Snapshot out;
  for (const auto& e : fs::recursive_directory_iterator(folder)) {
    Entry entry;
    // Looks at the entry itself, not at what a link leads to; with status() a link to a regular
    // file would be recorded as that file.
    const fs::file_status st = e.symlink_status();
    if (fs::is_symlink(st)) {
      entry.kind = "link";
      entry.target = fs::read_symlink(e.path()).string();
    } else if (fs::is_regular_file(st)) {
      entry.kind = "file";
      // The content is read just for regular files, so a FIFO in the folder cannot block the
      // snapshot.
      entry.bytes = readWholeFile(e.path()).value_or("<unreadable>");
      entry.mode = st.permissions();
    } else {
      entry.kind = fs::is_directory(st) ? "folder" : "other";
      entry.mode = st.permissions();
    }
    // Keys are relative names such as "real/season.J23", worked out from the text of the path
    // without resolving links. The map sorts them, so the order in which the folder is listed does
    // not matter.
    out[e.path().lexically_relative(folder).string()] = entry;
  }
  return out;
}

// Gives sizes instead of contents, because a file here can be binary or very large. The mode is
// printed in decimal: 0644 appears as 420 and 0600 as 384.
std::string describe(const Snapshot& s) {
  std::string out;
  for (const auto& [name, e] : s)
    out += name + " " + e.kind + " " + std::to_string(static_cast<int>(e.mode)) + " " +
           std::to_string(e.bytes.size()) + " bytes " + e.target + "\n";
  return out;
}

class BadPasteTest : public BadInputTest {
 protected:
  // A season on show, the settings as designed, and the folder cleared of everything else.
  void startWithSeasonOnly() {
    // Does not start a window, despite the name: the caller may still change the files and then
    // has to call start(). remove_all is needed because some cases leave folders behind.
    form.reset();
    sink.messages.clear();
    for (const auto& entry : fs::directory_iterator(folder())) fs::remove_all(entry.path());
    std::ofstream(folder() / "GameData.J23", std::ios::binary) << season();
    writeSettingsText("");
  }
  void paste(const std::optional<std::string>& text) {
    clipboard.in = text;
    form->setClipboard(&clipboard);
    form->webAddress = "https://example.org/results";
    trigger("Web1");
    // Whatever Web1 reported is dropped, so the tests see just the messages that the click on
    // Button1 causes.
    sink.messages.clear();
    child<QPushButton>("Button1")->click();
  }
  // The view command works and the tables of the season are on show.
  void expectSeasonOnShow() {
    EXPECT_TRUE(shown(child<QWidget>("PanelBack")));
    EXPECT_FALSE(shown(child<QWidget>("Panel2")));
    trigger("N3");
    EXPECT_EQ(text(child<QLabel>("LblDispCont")), "勝敗一覧");
    EXPECT_NE(cell(child<StringGrid>("SG001"), 0, 1).find("札幌"), std::string::npos);
  }

  FakeClipboard clipboard;
};

#ifndef _WIN32

TEST_F(BadPasteTest, APasteNeverCostsTheSeasonOnFile) {
  const std::string data = season();
  const std::string other = readWholeFile(fs::path(TALVERNIX_TEST_DATA) / "cli_season.J23").value();
  // The season fixture up to and including its header line, followed by one good game. The table
  // expects this to be turned down like a text with no game at all.
  const std::string oneGame =
      season().substr(0, season().find('\n', season().find(cp932("ｼｰｽﾞﾝ"))) + 1) +
      joinLine(gameFields());
  const fs::path dataPath = folder() / "GameData.J23";
  const std::string unwritten = "試合データファイルに書き込めません\n" + dataPath.string() + "\n";

  struct Case {
    std::string name;
    std::function<void()> prepare;             // before the window starts
    std::optional<std::string> clipboardText;  // CP932
    std::vector<std::string> messages;
    // Edits a snapshot, not the folder. An empty function means that the paste may change nothing,
    // so not even a .bak may appear.
    std::function<void(Snapshot&)> change;  // what the paste changes in the folder
  };
  // The inner lambda copies the name and the bytes, so the change it describes does not depend on
  // the arguments still being alive. 0644 is the mode a new file gets under the common umask 022,
  // and the backup is expected to have it too.
  auto withBak = [&](const std::string& name, const std::string& bytes) {
    return [=](Snapshot& s) { s[name + ".bak"] = {"file", bytes, fs::perms(0644), ""}; };
  };
  const std::vector<Case> cases = {
      {"empty text", [] {}, "", {kPasteHasNoGames}, [](Snapshot&) {}},
      {"binary text", [] {}, std::string("\x01\xff\0x", 4), {kPasteHasNoGames}, [](Snapshot&) {}},
      {"one game", [] {}, oneGame, {kPasteHasNoGames}, [](Snapshot&) {}},
      {"a season, the old one kept as .bak",
       [] {},
       other,
       {},
       [&](Snapshot& s) {
         s["GameData.J23"].bytes = other;
         withBak("GameData.J23", data)(s);
       }},
      {"the .bak of an earlier paste is replaced",
       [&] { std::ofstream(folder() / "GameData.J23.bak") << "older"; },
       other,
       {},
       [&](Snapshot& s) {
         s["GameData.J23"].bytes = other;
         s["GameData.J23.bak"].bytes = data;
       }},
      {"the data file's mode is kept",
       [&] { fs::permissions(dataPath, fs::perms(0600)); },
       other,
       {},
       [&](Snapshot& s) {
         s["GameData.J23"].bytes = other;
         withBak("GameData.J23", data)(s);
         // withBak has just entered 0644; the backup of a 0600 file must be as private as the file
         // was.
         s["GameData.J23.bak"].mode = fs::perms(0600);
       }},
      // Refused even for root: the owner's write bit is off.
      {"a read-only data file",
       [&] { fs::permissions(dataPath, fs::perms(0444)); },
       other,
       {unwritten + "Permission denied"},
       [](Snapshot&) {}},
      {"a symlinked data file",
       [&] {
         fs::create_directory(folder() / "real");
         fs::rename(dataPath, folder() / "real" / "season.J23");
         fs::create_symlink(fs::path("real") / "season.J23", dataPath);
       },
       other,
       {},
       [&](Snapshot& s) {
         // The new bytes land in the link's target, and GameData.J23 itself stays a link because
         // its entry is not touched. The backup appears beside the link, not in the "real" folder.
         s["real/season.J23"].bytes = other;
         withBak("GameData.J23", data)(s);
       }},
      {"a planted GameData.J23.bak link is replaced, not written through",
       [&] {
         std::ofstream(folder() / "victim") << "victim";
         fs::create_symlink(folder() / "victim", folder() / "GameData.J23.bak");
       },
       other,
       {},
       [&](Snapshot& s) {
         s["GameData.J23"].bytes = other;
         // Assigning a whole Entry turns the link into a regular file with no target. "victim" is
         // not part of the change, so it must keep its bytes.
         withBak("GameData.J23", data)(s);
       }},
      {"a .bak that is a folder is named",
       [&] { fs::create_directory(folder() / "GameData.J23.bak"); },
       other,
       {"試合データファイルに書き込めません\n" + (folder() / "GameData.J23.bak").string() +
        "\nnot a regular file"},
       [](Snapshot&) {}},
      {"a read-only .bak is named",
       [&] {
         std::ofstream(folder() / "GameData.J23.bak") << "older";
         fs::permissions(folder() / "GameData.J23.bak", fs::perms(0444));
       },
       other,
       {"試合データファイルに書き込めません\n" + (folder() / "GameData.J23.bak").string() +
        "\nPermission denied"},
       [](Snapshot&) {}},
      {"a paste over 16 MB",
       [] {},
       std::string(kGameDataLimit + 1, 'x'),
       {"貼付けたテキストが大きすぎます（上限 16 MB）。\n\n"
        "GameData.J23 は置き換えていません（表示中のデータはそのままです）"},
       [](Snapshot&) {}},
      {"a planted GameData.J23.tmp link",
       [&] {
         std::ofstream(folder() / "victim") << "victim";
         fs::create_symlink(folder() / "victim", folder() / "GameData.J23.tmp");
       },
       other,
       {},
       [&](Snapshot& s) {
         // Neither the .tmp link nor "victim" is part of the change, so both must come through the
         // paste as they were.
         s["GameData.J23"].bytes = other;
         withBak("GameData.J23", data)(s);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The order matters: prepare() alters files that startWithSeasonOnly() has just made, and the
    // window must find them altered when it starts.
    startWithSeasonOnly();
    c.prepare();
    start();
    ASSERT_TRUE(sink.messages.empty());
    const std::string dateLabel = text(child<QLabel>("Label9"));
    // Taken after start(), so anything written at start-up is in both snapshots and the comparison
    // shows the effect of the paste alone.
    Snapshot expected = snapshot(folder());
    c.change(expected);

    paste(c.clipboardText);
    std::vector<std::string> shownMessages;
    for (const RecordedMessage& m : sink.messages) shownMessages.push_back(m.text);
    EXPECT_EQ(shownMessages, c.messages);
    const Snapshot after = snapshot(folder());
    EXPECT_EQ(after, expected) << describe(after) << "expected:\n" << describe(expected);
    EXPECT_TRUE(shown(child<QWidget>("PanelBack")));
    // A text without games must also leave the date label alone; after an accepted season the
    // label may change, so it is not compared there.
    if (c.messages == std::vector<std::string>{kPasteHasNoGames}) {
      EXPECT_EQ(text(child<QLabel>("Label9")), dateLabel);
    }
    sink.messages.clear();
    trigger("N3");
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(text(child<QLabel>("LblDispCont")), "勝敗一覧");
    EXPECT_FALSE(cell(child<StringGrid>("SG001"), 0, 1).empty());
    fs::permissions(dataPath, fs::perms(0644));
  }
}

TEST_F(BadPasteTest, APasteWithoutGamesBeforeAnyDataKeepsTheNoDataPrompt) {
  form.reset();
  writeSettingsText("");
  start();
  // An empty text is still a text on the clipboard, unlike an unset optional, so the no-games
  // message is due even though no season is loaded.
  paste("");
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].text, kPasteHasNoGames);
  EXPECT_FALSE(shown(child<QWidget>("PanelBack")));
  EXPECT_FALSE(shown(child<QWidget>("Panel2")));
  EXPECT_TRUE(shown(child<QLabel>("LabelWeb")));
  EXPECT_FALSE(fs::exists(folder() / "GameData.J23"));
  EXPECT_FALSE(fs::exists(folder() / "GameData.J23.bak"));
}

// A file without games opened after a season leaves no trace of the season's date.
TEST_F(BadPasteTest, OpeningAFileWithoutGamesKeepsTheSeasonOnShow) {
  startWithSeasonOnly();
  start();
  const std::string date = text(child<QLabel>("Label9"));
  ASSERT_FALSE(date.empty());
  // Answers the request with the path it was built with, so N8 opens that file without a dialog on
  // screen.
  class OneAnswer : public FileDialog {
   public:
    explicit OneAnswer(fs::path p) : path_(std::move(p)) {}
    std::optional<fs::path> chooseOpenFile(QWidget*, const OpenFileRequest&) override {
      return path_;
    }

   private:
    fs::path path_;
  } dialog(fs::path(TALVERNIX_TEST_DATA) / "app_nogames.J23");
  form->setFileDialog(&dialog);
  trigger("N8");
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].text, kNoGames);
  // The refused file must not replace the season already loaded, so its date stays, also after N3
  // has drawn the tables again.
  EXPECT_EQ(text(child<QLabel>("Label9")), date);
  sink.messages.clear();
  trigger("N3");
  EXPECT_TRUE(sink.messages.empty());
  EXPECT_EQ(text(child<QLabel>("Label9")), date);
}

// A capture that cannot be written whole (here: no file over 1 KB may be written, as on a full
// disk) is reported and leaves no picture, whole or truncated, and no temporary file.
TEST_F(BadPasteTest, ACaptureThatCannotBeWrittenLeavesNoFile) {
  startWithSeasonOnly();
  start();
  const Snapshot before = snapshot(folder());
  {
    // The limit covers the capture alone; the block ends before the checks and the later snapshots
    // run.
    const test::FileSizeLimit limit(1024);
    trigger("N12");
  }
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_TRUE(sink.messages[0].text.starts_with("画面キャプチャを保存できません\n"));
  // Compares the whole folder, so a cut-off picture or a temporary file under any name would show
  // up.
  EXPECT_EQ(snapshot(folder()), before) << describe(snapshot(folder()));
  EXPECT_TRUE(shown(child<QComboBox>("ComboBox1")));
}

// What is no regular file, or far too large, is not read: a message names it and the reason, the
// window appears all the same and goes on with what it had.
TEST_F(BadInputTest, FilesThatCannotBeReadAreNamedAndLeftAlone) {
  struct Case {
    std::string name;
    std::string file;  // "GameData.J23" or "Talvernix.ini"
    std::function<void(const fs::path&)> make;
    std::string reason;
  };
  // Opening a FIFO for reading waits for a writer and /dev/zero has no end, so a window that
  // simply read them would hang the test. An ASSERT inside these functions leaves just the
  // function, not the test.
  const std::vector<Case> cases = {
      {"a FIFO as the data file", "GameData.J23",
       [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "not a regular file"},
      {"the data file a link to /dev/zero", "GameData.J23",
       [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, "not a regular file"},
      {"a folder as the data file", "GameData.J23",
       [](const fs::path& p) { fs::create_directory(p); }, "not a regular file"},
      {"a data file over 16 MB", "GameData.J23",
       [](const fs::path& p) {
         std::ofstream(p) << "x";
         fs::resize_file(p, kGameDataLimit + 1);  // sparse
       },
       "larger than 16 MB, the limit of a data file"},
      {"a UTF-32 data file", "GameData.J23",
       [](const fs::path& p) {
         // The length of 4 keeps the two NULs, which a plain C string would lose. FF FE alone
         // starts UTF-16 text; with the two zeros it is the UTF-32 mark.
         std::ofstream(p, std::ios::binary) << std::string("\xFF\xFE\0\0", 4);
       },
       "UTF-32 text, which is not read (save it as Shift_JIS, UTF-8 or UTF-16)"},
      {"a FIFO as the settings file", "Talvernix.ini",
       [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "not a regular file"},
      {"a settings file over 1 MB", "Talvernix.ini",
       [](const fs::path& p) {
         // The first line takes 9 bytes and the filler 1,048,576, so the file is just over the
         // limit. TOP=500 stands in front so that reading even the beginning would move the
         // window, which the check on y() would reveal.
         std::ofstream(p) << "TOP=500\r\n" << std::string(1024 * 1024, '#');
       },
       "too large"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    form.reset();
    sink.messages.clear();
    for (const auto& entry : fs::directory_iterator(folder())) fs::remove_all(entry.path());
    const fs::path path = folder() / c.file;
    // The file that is not under test is made good, so the one expected message can come just from
    // the bad one.
    if (c.file != "GameData.J23") std::ofstream(folder() / "GameData.J23") << season();
    if (c.file != "Talvernix.ini") writeSettingsText("");
    c.make(path);
    // Taken before start(), so the start itself may write nothing either: an unreadable settings
    // file is not replaced with default values.
    const Snapshot before = snapshot(folder());
    start();
    ASSERT_EQ(sink.messages.size(), 1u);
    if (c.file == "GameData.J23") {
      EXPECT_EQ(sink.messages[0].text,
                "試合データファイルを読み込めません\n" + path.string() + "\n" + c.reason);
      EXPECT_EQ(text(child<QLabel>("Lmess")), kNoDataStatus);
      EXPECT_FALSE(shown(child<QWidget>("PanelBack")));
      EXPECT_TRUE(shown(child<QLabel>("LabelWeb")));
    } else {
      // For the settings file the path is in the caption, whereas the data file's message carries
      // it in the text.
      EXPECT_EQ(sink.messages[0].text, "OPEN不可\n\n" + c.reason);
      EXPECT_EQ(sink.messages[0].caption, path.string());
      EXPECT_EQ(form->y(), 0);  // the design values, not the file's
      EXPECT_TRUE(shown(child<QWidget>("PanelBack")));
    }
    sink.messages.clear();
    trigger("N3");
    EXPECT_TRUE(sink.messages.empty());
    // The window is destroyed before the second snapshot, which proves that closing it without Q1
    // does not overwrite the bad file.
    form.reset();
    const Snapshot after = snapshot(folder());
    EXPECT_EQ(after, before) << describe(after);
  }
}

#endif

// The stored values are read as ever, but the window lands wholly on a screen, at a usable size,
// and what is saved next is what was applied.
TEST_F(BadInputTest, StoredWindowPlacesStayOnTheScreen) {
  struct Case {
    std::string name;
    std::string settings;
    QRect expected;  // outer placement
  };
  // QRect takes x before y, so TOP=30 and LEFT=40 become {40, 30, ...}. The test screen is 2560 by
  // 1440: TOP=50000 with height 800 ends at 1440 - 800 = 640, and LEFT=-90000 ends at 0.
  // 99999999999 does not fit in a 32-bit int and must still act as a very large value.
  const std::vector<Case> cases = {
      {"as stored", "TOP=30\r\nLEFT=40\r\nWID=1000\r\nHI=800\r\n", {40, 30, 1000, 800}},
      {"huge sizes",
       "TOP=99999999999\r\nLEFT=99999999999\r\nWID=99999999999\r\nHI=99999999999\r\n",
       {0, 0, 2560, 1440}},
      {"no size",
       "TOP=10\r\nLEFT=20\r\nWID=0\r\nHI=0\r\n",
       {20, 10, kMinWindowWidth, kMinWindowHeight}},
      {"negative sizes",
       "TOP=-50\r\nLEFT=-70\r\nWID=-800\r\nHI=-600\r\n",
       {0, 0, kMinWindowWidth, kMinWindowHeight}},
      {"far off the screen",
       "TOP=50000\r\nLEFT=-90000\r\nWID=1000\r\nHI=800\r\n",
       {0, 640, 1000, 800}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    form.reset();
    sink.messages.clear();
    for (const auto& entry : fs::directory_iterator(folder())) fs::remove(entry.path());
    std::ofstream(folder() / "GameData.J23", std::ios::binary) << season();
    writeSettingsText(c.settings);
    start();
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(QRect(QPoint(form->x(), form->y()), form->outerSize()), c.expected);
    trigger("N3");
    EXPECT_EQ(text(child<QLabel>("LblDispCont")), "勝敗一覧");
    trigger("Q1");
    const std::string ini = settingsText();
    // Built from the fitted rectangle, not from the stored text: the case far off the screen must
    // save TOP=640 and LEFT=0, so the next start needs no correction.
    const std::string saved = "TOP=" + std::to_string(c.expected.top()) +
                              "\r\nLEFT=" + std::to_string(c.expected.left()) +
                              "\r\nWID=" + std::to_string(c.expected.width()) +
                              "\r\nHI=" + std::to_string(c.expected.height()) +
                              "\r\nFontStep=0\r\nMyClub=\r\n";
    EXPECT_TRUE(ini.ends_with(saved)) << ini;
  }
}

// Without a settings file the window takes its design size, which a laptop or a 1080p screen
// with a task bar cannot hold: it is fitted as a stored size would be, and saved so.
TEST_F(BadInputTest, TheFirstStartFitsTheDesignSizeToTheScreen) {
  // Must be set before start(), which hands this source to the window before showing it.
  screenAreas = [] { return std::vector<ScreenRect>{{0, 0, 1366, 728}}; };
  start();
  EXPECT_TRUE(sink.messages.empty());
  EXPECT_EQ(QRect(QPoint(form->x(), form->y()), form->outerSize()), QRect(0, 0, 1366, 728));
  // No Q1 was triggered, so the settings file must already have been written during the start,
  // with the fitted size in it.
  EXPECT_TRUE(settingsText().ends_with(
      "TOP=0\r\nLEFT=0\r\nWID=1366\r\nHI=728\r\nFontStep=0\r\nMyClub=\r\n"))
      << settingsText();
}

}  // namespace
}  // namespace talvernix
