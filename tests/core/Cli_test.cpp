// talvernix-tables run as a program: its usage errors, its data errors and the tables it prints
// for a small hand-checked season and for the sample season.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "matchdata/GameData.h"
#include "platform/Text.h"
#include "views/ViewTable.h"

namespace {

namespace fs = std::filesystem;

struct ToolRun {
  int exitCode = -1;
  std::string out;
  std::string err;
};

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string readAll(std::FILE* pipe) {
  std::string out;
  char buffer[4096];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
  return out;
}

std::string quoted(const std::string& s) {
  return "\"" + s + "\"";
}

#ifdef _WIN32
// cmd's exit code when it could not start the program: under wine on a busy machine a start now
// and then fails so, with the program in place.
constexpr int kCmdCouldNotStart = 9009;
#endif

ToolRun runTables(const std::string& args) {
  // Each test runs in its own process, in parallel: the name must differ between processes.
  static const std::string prefix = "cli_test_err_" + std::to_string(std::random_device{}()) + "_";
  static int serial = 0;
  const fs::path errFile = fs::temp_directory_path() / (prefix + std::to_string(++serial) + ".txt");
  const std::string command =
      quoted(TALVERNIX_TABLES_EXE) + " " + args + " 2>" + quoted(errFile.string());
  ToolRun run;
#ifdef _WIN32
  // cmd /c drops the first and the last quote of a line that starts with one. The line goes as
  // wide characters: a narrow one is read in the ANSI code page, which a club's name may not fit.
  const std::string line = quoted(command);
  const std::wstring wide = fs::path(std::u8string(line.begin(), line.end())).wstring();
  for (int attempt = 0; attempt < 3; ++attempt) {
    std::FILE* pipe = _wpopen(wide.c_str(), L"rb");
    if (pipe == nullptr) return run;
    run.out = readAll(pipe);
    run.exitCode = _pclose(pipe);
    if (run.exitCode != kCmdCouldNotStart) break;
  }
#else
  std::FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  run.out = readAll(pipe);
  const int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#endif
  run.err = readFile(errFile);
  fs::remove(errFile);
  return run;
}

const std::string kData = TALVERNIX_TEST_DATA;
const std::string kSeason = quoted(kData + "/cli_season.J23");
const std::string kSample = quoted(std::string(TALVERNIX_SAMPLES) + "/GameData.J23");

std::string expected(const std::string& name) {
  return readFile(kData + "/" + name);
}

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  size_t start = 0;
  for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    out.push_back(text.substr(start, end - start));
  return out;
}

}  // namespace

TEST(Cli, UsageErrorsExitWithTwo) {
  const std::vector<std::string> cases = {
      "",
      "--view 16 " + kSeason,
      "--view ten " + kSeason,
      "--view=0 " + kSeason,
      "--category J3 " + kSeason,
      "--encoding latin1 " + kSeason,
      "--group 3 --category J1 " + kSeason,
      "--group 0 " + kSeason,
      "--group 5 " + kSeason,
      "--group 1 --view 92 " + kSeason,
      "--format png " + kSeason,
      "--bogus " + kSeason,
      kSeason + " " + kSeason,
      kSeason + " --view",
      kSeason + " --club",
      "--club= " + kSeason,
  };
  for (const auto& args : cases) {
    const ToolRun run = runTables(args);
    EXPECT_EQ(run.exitCode, 2) << args;
    EXPECT_NE(run.err.find("usage: talvernix-tables"), std::string::npos) << args;
    EXPECT_EQ(run.out, "") << args;
  }
}

TEST(Cli, HelpDocumentsTheOptions) {
  const ToolRun run = runTables("--help");
  EXPECT_EQ(run.exitCode, 0);
  for (const char* word : {"--category", "--view", "--group", "--titles", "--encoding", "--format",
                           "--club", "92", "Exit status", "not a regular", "standard output",
                           "larger than 16 MB", "UTF-16 with a BOM"})
    EXPECT_NE(run.out.find(word), std::string::npos) << word;
  EXPECT_EQ(run.out.find("256"), std::string::npos);
}

// Every file of the reader's fixtures prints the season's tables, or names why it cannot.
TEST(Cli, EveryEncodingAndLineEndPrintsTheSameTables) {
  const fs::path folder = fs::path(kData) / "reader";
  const ToolRun season = runTables("--view 11 " + quoted((folder / "season.J23").string()));
  ASSERT_EQ(season.exitCode, 0);
  std::ifstream cases(folder / "cases.tsv");
  for (std::string line; std::getline(cases, line);) {
    if (line.empty() || line[0] == '#') continue;
    const std::string file = (folder / line.substr(0, line.find('\t'))).string();
    const bool readable = line.ends_with("\tseason.J23");
    const ToolRun run = runTables("--view 11 " + quoted(file));
    EXPECT_EQ(run.exitCode, readable ? 0 : 1) << file;
    EXPECT_EQ(run.out, readable ? season.out : "") << file;
    if (!readable) {
      EXPECT_TRUE(run.err.starts_with("talvernix-tables: " + file + ": ")) << run.err;
      EXPECT_EQ(run.err.find("games"), std::string::npos) << run.err;
    }
  }
}

#ifndef _WIN32
// What cannot be read is named with the system's reason; nothing is waited on or read forever.
TEST(Cli, AnInputThatCannotBeReadIsNamedWithItsReason) {
  const fs::path dir =
      fs::temp_directory_path() / ("cli_test_inputs_" + std::to_string(std::random_device{}()));
  fs::create_directories(dir / "folder");
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  // Sparse: one byte over the limit costs no disk.
  std::ofstream(dir / "huge.J23").put('x');
  fs::resize_file(dir / "huge.J23", talvernix::kGameDataLimit + 1);
  struct Case {
    std::string file;
    std::string reason;
  };
  std::vector<Case> cases = {
      {(dir / "no_such_file.J23").string(), "No such file or directory"},
      {(dir / "folder").string(), "not a regular file"},
      {(dir / "fifo").string(), "not a regular file"},
      {"/dev/zero", "not a regular file"},
      {(dir / "huge.J23").string(), "16 MB（試合データの上限）を超えています"},
  };
  if (::geteuid() != 0) {
    std::ofstream(dir / "secret.J23") << "x";
    fs::permissions(dir / "secret.J23", fs::perms::none);
    cases.push_back({(dir / "secret.J23").string(), "Permission denied"});
  }
  for (const Case& c : cases) {
    const ToolRun run = runTables(quoted(c.file));
    EXPECT_EQ(run.exitCode, 1) << c.file;
    EXPECT_EQ(run.err, "talvernix-tables: " + c.file + ": " + c.reason + "\n");
    EXPECT_EQ(run.out, "") << c.file;
  }
  fs::remove_all(dir);
}

TEST(Cli, AFailedWriteOfTheHelpOrTheViewListIsAnError) {
  for (const char* option : {"--help", "--list-views"}) {
    const std::string command = quoted(TALVERNIX_TABLES_EXE) + " " + option + " >/dev/full 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1) << option;
  }
}

TEST(Cli, AFailedWriteOfTheTableIsAnError) {
  const fs::path errFile =
      fs::temp_directory_path() / ("cli_test_full_" + std::to_string(std::random_device{}()));
  const std::string command = quoted(TALVERNIX_TABLES_EXE) + " --view 20 " + kSeason +
                              " >/dev/full 2>" + quoted(errFile.string());
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  // After the parse's own messages about the groups the small season leaves empty.
  EXPECT_TRUE(
      readFile(errFile).ends_with("\ntalvernix-tables: standard output: No space left on device\n"))
      << readFile(errFile);
  fs::remove(errFile);
}
#endif

TEST(Cli, TextWithOneGameExitsWithOneAndSaysSo) {
  const std::string file = kData + "/cli_nogames.J23";
  const ToolRun run = runTables(quoted(file));
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err, "talvernix-tables: " + file +
                         ": fewer than two games of the season; nothing to print\n");
  EXPECT_EQ(run.out, "");
}

TEST(Cli, PrintsTheHandCheckedTables) {
  struct Case {
    std::string args;
    std::string expectedFile;
  };
  const std::vector<Case> cases = {
      {"--category J1", "cli_view10_j1.txt"},
      {"--view 10 --group 1", "cli_view10_eastA.txt"},
      {"--view 30 --group 1", "cli_view30_eastA.txt"},
      {"--view=80 --group=1 --category=J2J3", "cli_view80_eastA.txt"},
      {"--view 92", "cli_view92_j2j3.txt"},
  };
  for (const auto& c : cases) {
    const ToolRun run = runTables(c.args + " " + kSeason);
    EXPECT_EQ(run.exitCode, 0) << c.args << "\n" << run.err;
    EXPECT_EQ(run.out, expected(c.expectedFile)) << c.args;
  }
}

TEST(Cli, GroupOptionPicksOneGridAndCp932IsTheClipboardBytes) {
  const std::string both = expected("cli_view10_j1.txt");
  const size_t gap = both.find("\r\n\r\n");
  ASSERT_NE(gap, std::string::npos);
  EXPECT_EQ(runTables("--category J1 --group 1 " + kSeason).out, both.substr(0, gap + 2));
  EXPECT_EQ(runTables("--category J1 --group 2 " + kSeason).out, both.substr(gap + 4));

  const ToolRun run = runTables("--view 30 --group 1 --encoding cp932 " + kSeason);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, talvernix::cp932(expected("cli_view30_eastA.txt")));
}

TEST(Cli, TheCategoryTakesAnyLetterCase) {
  const std::string j1 = expected("cli_view10_j1.txt");
  for (const char* spelling : {"j1", "J1", "--category=j1"}) {
    const std::string arg = spelling[0] == '-' ? spelling : std::string("--category ") + spelling;
    EXPECT_EQ(runTables(arg + " " + kSeason).out, j1) << spelling;
  }
  const std::string j2j3 = runTables("--category J2J3 " + kSample).out;
  for (const char* spelling : {"j2j3", "J2j3", "j2J3"})
    EXPECT_EQ(runTables(std::string("--category ") + spelling + " " + kSample).out, j2j3)
        << spelling;
}

// With --titles each table is the same text as without, after a line with its group's name.
TEST(Cli, TitlesNameEachGroupOnALineBeforeItsTable) {
  const std::string j1 = expected("cli_view10_j1.txt");
  const size_t gap = j1.find("\r\n\r\n");
  ASSERT_NE(gap, std::string::npos);
  EXPECT_EQ(runTables("--titles --category J1 " + kSeason).out,
            "J1 EAST\r\n" + j1.substr(0, gap + 2) + "\r\nJ1 WEST\r\n" + j1.substr(gap + 4));
  EXPECT_EQ(runTables("--titles --group 3 " + kSample).out,
            "WEST-A\r\n" + runTables("--group 3 " + kSample).out);
  // The one table across the groups has the title the window shows above it.
  const std::string overall = runTables("--titles --view 92 " + kSeason).out;
  EXPECT_EQ(overall.substr(overall.find("\r\n") + 2), expected("cli_view92_j2j3.txt"));
  EXPECT_EQ(overall.substr(0, overall.find("\r\n")), "総合入場者数");
  // With a matchday chosen every title says so.
  EXPECT_EQ(runTables("--titles --group 3 --as-of 5 " + kSample).out,
            "WEST-A（第5節終了時）\r\n" + runTables("--group 3 --as-of 5 " + kSample).out);
  const std::string asOf = runTables("--titles --view 11 --as-of 10 " + kSample).out;
  EXPECT_EQ(asOf.substr(0, asOf.find("\r\n")), "総合順位（第10節終了時）");
}

// The image itself is checked by the TableImage tests; here: the option reaches it, with the
// group, the view and the UTF-8 that XML declares whatever the encoding asked.
TEST(Cli, FormatSvgWritesTheViewAsAnImage) {
  for (const char* encoding : {"utf8", "cp932"}) {
    const ToolRun table =
        runTables(std::string("--format svg --encoding ") + encoding + " --group 3 " + kSample);
    EXPECT_EQ(table.exitCode, 0);
    EXPECT_TRUE(table.out.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")) << encoding;
    EXPECT_NE(table.out.find(">最新順位</text>"), std::string::npos) << encoding;
    EXPECT_NE(table.out.find(">WEST-A</text>"), std::string::npos) << encoding;
    EXPECT_EQ(table.out.find(">EAST-A</text>"), std::string::npos) << encoding;
    EXPECT_TRUE(table.out.ends_with("</svg>\n")) << encoding;
  }
  const ToolRun charts = runTables("--format svg --view 24 " + kSample);
  EXPECT_EQ(charts.exitCode, 0);
  size_t lines = 0;
  for (size_t at = charts.out.find("<polyline"); at != std::string::npos;
       at = charts.out.find("<polyline", at + 1))
    ++lines;
  EXPECT_EQ(lines, 40u);  // the sample's forty clubs in four groups
  EXPECT_EQ(runTables("--format text " + kSample).out, runTables(kSample).out);

  // The band: the latest tables say the data's date, a chosen matchday says the matchday.
  const std::string latest = runTables("--format svg --category J1 --view 30 " + kSample).out;
  const std::string asOf = runTables("--format svg --view 11 --as-of 5 " + kSample).out;
  for (const char* said : {">2026特別 百年構想リーグ J1</text>", ">勝敗一覧</text>",
                           ">26/05/16(土)現在</text>", ">Talvernix</text>"})
    EXPECT_NE(latest.find(said), std::string::npos) << said;
  for (const char* said : {">2026特別 百年構想リーグ J2･J3</text>", ">総合順位</text>",
                           ">第5節終了時</text>", ">Talvernix</text>"})
    EXPECT_NE(asOf.find(said), std::string::npos) << said;
  EXPECT_EQ(asOf.find("現在</text>"), std::string::npos);
}

// My club: the club page prints it, the picture marks its rows; a name the data lacks is refused.
TEST(Cli, ClubNamesMyClub) {
  const std::string clubData = quoted(kData + "/club_page.J23");
  const ToolRun page = runTables("--view 15 --club 秋田 " + clubData);
  EXPECT_EQ(page.exitCode, 0) << page.err;
  const std::vector<std::string> rows = lines(page.out);
  ASSERT_GE(rows.size(), 9u);
  EXPECT_EQ(rows[0].substr(0, rows[0].find("\t\t")), "秋田\tEAST-A");
  EXPECT_TRUE(rows[8].starts_with("1\t03/07\tA\t札幌\t1-1(PK3-4)\t▲\t1\t2\t")) << rows[8];

  const ToolRun picture = runTables("--format svg --club 札幌 " + clubData);
  EXPECT_EQ(picture.exitCode, 0);
  EXPECT_NE(picture.out.find("#ffff96"), std::string::npos);  // the marked row's fill
  EXPECT_EQ(runTables("--format svg " + clubData).out.find("#ffff96"), std::string::npos);

  for (const std::string& args :
       {"--club 浦和 " + clubData, "--category J1 --club 秋田 " + clubData}) {
    const ToolRun unknown = runTables(args);
    EXPECT_EQ(unknown.exitCode, 2) << args;
    EXPECT_NE(unknown.err.find("no club "), std::string::npos) << unknown.err;
    EXPECT_EQ(unknown.out, "");
  }
  const ToolRun none = runTables("--view 15 " + clubData);
  EXPECT_EQ(none.exitCode, 0);
  EXPECT_NE(none.out.find("マイクラブがありません"), std::string::npos) << none.out;
}

// A group of sixteen clubs prints sixteen rows under the header, as text and in the image.
TEST(Cli, ALargeGroupPrintsEveryClub) {
  const std::string bigGroup = quoted(kData + "/big_group.J23");
  for (const char* view : {"20", "30", "80", "90"}) {
    const ToolRun text = runTables(std::string("--view ") + view + " --group 1 " + bigGroup);
    EXPECT_EQ(std::count(text.out.begin(), text.out.end(), '\n'), 17) << view;
    EXPECT_NE(text.out.find("\r\n16 "), std::string::npos) << view;
    const ToolRun svg =
        runTables(std::string("--format svg --view ") + view + " --group 1 " + bigGroup);
    EXPECT_NE(svg.out.find(">16 "), std::string::npos) << view;
  }
}

// The J2･J3 groups other than EAST-A hold no club in the small season: said once, and the
// table is printed.
TEST(Cli, MessagesOfTheParseGoToStandardErrorWithoutStopping) {
  const ToolRun run = runTables("--view 10 --group 1 " + kSeason);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_NE(run.out, "");
  EXPECT_EQ(run.err,
            "チームデータエラー: 次のグループにはチームデータがありません（表は空のままです）："
            "EAST-B、WEST-A、WEST-B\n");
}

TEST(Cli, GamesOutsideTheMatchdaysAreCountedOnStandardError) {
  const fs::path file =
      fs::temp_directory_path() / ("cli_test_md19_" + std::to_string(std::random_device{}()));
  std::string text = readFile(kData + "/cli_season.J23");
  const std::string first = talvernix::cp932("第1節第1日");
  text.replace(text.find(first), first.size(), talvernix::cp932("第19節"));
  std::ofstream(file, std::ios::binary) << text;
  const ToolRun run = runTables("--view 10 --category J1 " + quoted(file.string()));
  fs::remove(file);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_NE(run.err.find("ゲームデータ: 節が1～18の範囲にない試合は数えていません：1試合\n"),
            std::string::npos)
      << run.err;
}

TEST(Cli, J1FallsBackToView10ForTheCategoryViews) {
  const std::string view10 = runTables("--category J1 " + kSeason).out;
  EXPECT_EQ(runTables("--category J1 --view 60 " + kSeason).out, view10);
  EXPECT_EQ(runTables("--category J1 --view 61 " + kSeason).out, view10);
}

TEST(Cli, SampleSeasonGivesEveryViewOfBothCategories) {
  for (const char* category : {"J1", "J2J3"}) {
    const size_t groups = std::string(category) == "J1" ? 2 : 4;
    for (const talvernix::ViewRow& row : talvernix::viewRows()) {
      const int view = row.code;
#ifdef TALVERNIX_TEST_SKIP_SIMULATED_VIEWS
      // Each would play 40,000 seasons under the sanitizers' slowdown; they run in the other build.
      if (row.chances != talvernix::ViewChances::None) continue;
#endif
      const std::string args =
          std::string("--category ") + category + " --view " + std::to_string(view) + " " + kSample;
      const ToolRun run = runTables(args);
      ASSERT_EQ(run.exitCode, 0) << args << "\n" << run.err;
      EXPECT_EQ(run.err, "") << args;
      const auto rows = lines(run.out);
      size_t blank = 0;
      for (const auto& row : rows) blank += row.empty() ? 1 : 0;
      const bool overall = row.usesOverallGrid();
      EXPECT_EQ(blank, overall ? 0 : groups - 1) << args;
      // A row per game left, not per club; one club's page.
      if (view == talvernix::kViewGameChances || view == talvernix::kViewClub) continue;
      const size_t clubs = overall ? groups * 10 : 10;
      EXPECT_EQ(rows.size(), overall ? clubs + 1 : groups * 11 + groups - 1) << args;
    }
  }
}

TEST(Cli, SampleStandingsListTheFortyDirectoryClubs) {
  const ToolRun run = runTables("--view 11 " + kSample);
  ASSERT_EQ(run.exitCode, 0);
  const auto rows = lines(run.out);
  ASSERT_EQ(rows.size(), 41u);
  std::set<std::string> clubs;
  int division2 = 0;
  for (size_t r = 1; r < rows.size(); ++r) {
    std::istringstream cells(rows[r]);
    std::string label, division;
    std::getline(cells, label, '\t');
    std::getline(cells, division, '\t');
    char number[24];
    std::snprintf(number, sizeof number, "%02zu", r);
    EXPECT_EQ(label.substr(0, 3), std::string(number) + " ") << rows[r];
    clubs.insert(label.substr(3));
    EXPECT_TRUE(division == "2" || division == "3") << rows[r];
    division2 += division == "2" ? 1 : 0;
  }
  EXPECT_EQ(clubs.size(), 40u);
  EXPECT_EQ(division2, 20);
}
