// talvernix-tables: reads a game data file and prints a view as the tab-separated text that
// "表のCOPY" puts on the clipboard, for scripts and for checking tables without a window.
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
// after windows.h, which it needs
#include <shellapi.h>
#endif

#include "matchdata/FanText.h"
#include "platform/FileStore.h"
#include "platform/MessageSink.h"
#include "platform/Text.h"
#include "platform/TextMeasure.h"
#include "presentation/TableImage.h"
#include "season/SeasonOnShow.h"
#include "views/ViewFrame.h"
#include "views/ViewTable.h"

namespace {

using namespace talvernix;

// Scripts tell the outcomes apart by these numbers, and the help text spells them out, so a change
// here needs the same change there.
constexpr int kExitData = 1;
constexpr int kExitUsage = 2;

// Goes to standard error after a usage problem and heads the --help text on standard output. An
// option listed here also needs its branch or slot in parseArguments.
constexpr std::string_view kUsage =
    "usage: talvernix-tables [--category J1|J2J3] [--view CODE] [--group K] [--titles]\n"
    "                        [--as-of N] [--club NAME] [--encoding utf8|cp932]\n"
    "                        [--format text|svg] FILE\n"
    "       talvernix-tables --list-views\n";

// Ends in "one of" because helpText puts the generated list of views directly behind it.
constexpr std::string_view kHelpHead =
    "Prints a table of a Talvernix game data file (such as GameData.J23) as the tab-separated\n"
    "text that the window's \"表のCOPY\" puts on the clipboard: every cell followed by a TAB,\n"
    "every row ended by CR LF, the first line break inside a cell turned into a blank.\n"
    "\n"
    "Options:\n"
    "  --category J1|J2J3     the category to show (default J2J3), in any letter case\n"
    "  --view CODE            the view (default 10), one of\n";
// Then the list of views and the J1 fallbacks, from the view table; then:
constexpr std::string_view kHelpGroup =
    "  --group K              print only group K's table: 1 EAST, 2 WEST for J1;\n"
    "                         1 EAST-A, 2 EAST-B, 3 WEST-A, 4 WEST-B for J2J3.\n"
    "                         Views @ have one table across the groups and take no group.\n"
    "  --as-of N              the tables as they stood when round N ended (N from 1 to 18): a\n"
    "                         game counts when it was played, its matchday is N or lower and it\n"
    "                         was played no later than the day round N ended in its group. A\n"
    "                         game played on or after the middle date (of two, the earlier) of\n"
    "                         the category's played games of the next matchday was put off: it\n"
    "                         does not end its round, and it counts from the first round that\n"
    "                         ended after it. Round N ends in a group on the date of its last\n"
    "                         game of matchday N not put off (without one, that of the\n"
    "                         category's other groups; without any, when round N - 1 ended), and\n"
    "                         never before round N - 1 ended; so a club's games and points never\n"
    "                         go down from one matchday to the next. Every other game shows as\n"
    "                         still to be played. With --titles each title ends in\n"
    "                         \"（第N節終了時）\".\n"
    "  --club NAME            my club, as the window keeps it: its rows are marked in the SVG\n"
    "                         image and its line drawn over the others, and view 15 shows its\n"
    "                         season. NAME is a club of the category's groups, as the data\n"
    "                         spells it (UTF-8).\n"
    "  --titles               a line with the group's name (EAST-A, J1 EAST, ...) before each\n"
    "                         table; for views 11 and 92 the title of their one table. Off by\n"
    "                         default, so the text is what \"表のCOPY\" gives.\n"
    "  --encoding utf8|cp932  the encoding of the tables and messages (default utf8)\n"
    "  --format text|svg      text (the default) or an SVG image of the tables or charts as the\n"
    "                         window paints them, under each group's name and a band that\n"
    "                         names the competition, the category, the group (with --group),\n"
    "                         the view, and the matchday of --as-of or the data's date; the\n"
    "                         image and the messages are UTF-8 whatever --encoding says\n"
    "  --list-views           the code of every view, one a line, and nothing else\n"
    "  --help                 this text\n"
    "\n"
    "Without --group every group's table is printed in panel order, separated by one empty line.\n"
    "Views @ print their one table across all groups of the category.\n"
    "\n"
    "FILE is read as the window reads it: Shift_JIS (CP932), UTF-8 with or without a BOM, or\n"
    "UTF-16 with a BOM, with any line ends; the results list as copied from the browser is\n"
    "read as a paste reads it.\n"
    "\n"
    "Exit status: 0 done; 1 the file cannot be read (missing, not permitted, not a regular\n"
    "file, larger than @MB MB, UTF-32, or a NUL inside the text), it holds fewer than two\n"
    "games, or the text could not be written to standard output (a message naming the file\n"
    "and the reason goes to standard error); 2 an unknown option or value.\n"
    "Other messages of the parse (an unknown group, a group without clubs) go to standard\n"
    "error and the table is printed all the same.\n";

// The defaults hold for every option not given. In group and asOf, 0 can stand for "not chosen"
// because parseArguments accepts numbers from 1 up only.
struct Options {
  int category = kCategoryJ2J3;
  int view = kViewLatest;
  int group = 0;  // 0: all groups
  int asOf = 0;   // 0: the latest tables
  bool cp932Output = false;
  bool titles = false;
  bool svg = false;
  std::string club;  // UTF-8, as given
  std::filesystem::path file;
};

// Names the encoding of the bytes handed to writeStream, which does not convert them for a file or
// a pipe.
enum class Encoding { Utf8, Cp932 };

#ifdef _WIN32
// The console shows characters, not bytes: it would read the bytes in its own code page.
bool writeConsole(HANDLE console, std::string_view utf8Text) {
  const int size = static_cast<int>(utf8Text.size());
  // The first call has no buffer and only returns the number of UTF-16 units needed; the second
  // fills a string of that size. The length is passed explicitly, so no terminator is counted. An
  // empty text gives 0 units, skips the loop below and counts as written.
  const int units = MultiByteToWideChar(CP_UTF8, 0, utf8Text.data(), size, nullptr, 0);
  std::wstring wide(static_cast<size_t>(units), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8Text.data(), size, wide.data(), units);
  for (size_t at = 0; at < wide.size();) {
    DWORD written = 0;
    // At most 8192 units go into one call: a text of 20000 units is offered as 8192, 8192 and 3616
    // when the console takes each chunk whole.
    const auto chunk = static_cast<DWORD>(std::min<size_t>(wide.size() - at, 8192));
    // A call that succeeds but writes nothing counts as a failure too, since the loop would
    // otherwise never advance.
    if (!WriteConsoleW(console, wide.data() + at, chunk, &written, nullptr) || written == 0)
      return false;
    // Advances by what the console took, which may be less than the chunk; the rest is offered
    // again.
    at += written;
  }
  return true;
}
#endif

// Bytes as they are into a file or a pipe, so a script gets what it asked for; on a Windows
// console, the characters they stand for.
bool writeStream(std::FILE* stream, std::string_view bytes, Encoding encoding) {
#ifdef _WIN32
  const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
  DWORD mode = 0;
  // GetConsoleMode succeeds for a console handle only, so output redirected to a file or a pipe
  // falls through to fwrite.
  if (handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode)) {
    // WriteConsoleW goes around the stdio buffer, so bytes still waiting there must leave first to
    // keep their place.
    std::fflush(stream);
    return writeConsole(handle, encoding == Encoding::Cp932 ? utf8(bytes) : std::string(bytes));
  }
#else
  (void)encoding;
#endif
  // Cleared so that a caller finding errno set after a failed write does not take an older value
  // for the reason.
  errno = 0;
  // Success means only that stdio accepted the bytes. A full disk may show no earlier than the
  // flush, which is why finish and printed flush and check again.
  return std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size() &&
         std::ferror(stream) == 0;
}

// The program's own messages, UTF-8.
void printError(std::string_view message) {
  // The result is dropped on purpose: when standard error fails, there is no other place to report
  // it.
  writeStream(stderr, message, Encoding::Utf8);
}

// Applies --encoding at the last moment: tables arrive as CP932 and messages as UTF-8, and each is
// converted only when the chosen encoding differs. Failed table writes are remembered rather than
// reported at once; finish hands over the first of them and must be the last call, as it closes
// standard output.
class Output {
 public:
  explicit Output(bool cp932Output) : encoding_(cp932Output ? Encoding::Cp932 : Encoding::Utf8) {}

  // Tables are CP932.
  void out(const std::string& table) {
    const bool cp932Out = encoding_ == Encoding::Cp932;
    // The write comes first in the condition, so it is tried even after an earlier failure, while
    // the first error is kept. EIO stands in when the library left errno at 0, because an
    // outError_ of 0 would read as success.
    if (!writeStream(stdout, cp932Out ? table : utf8(table), encoding_) && outError_ == 0)
      outError_ = errno != 0 ? errno : EIO;
  }
  // Messages are UTF-8.
  void err(const std::string& message) const {
    const bool cp932Out = encoding_ == Encoding::Cp932;
    writeStream(stderr, cp932Out ? cp932(message) : message, encoding_);
  }

  // Flushes and closes standard output: 0, or the errno of the first write that failed.
  int finish() {
    errno = 0;
    // A short table may leave the buffer only here, so this is often the first place where a full
    // disk shows.
    if (std::fflush(stdout) != 0 && outError_ == 0) outError_ = errno != 0 ? errno : EIO;
    // Closes even when the flush failed, and can itself report a late write error.
    if (std::fclose(stdout) != 0 && outError_ == 0) outError_ = errno != 0 ? errno : EIO;
    return outError_;
  }

 private:
  Encoding encoding_;
  int outError_ = 0;
};

// Turns the parser's message boxes into lines on standard error, so standard output carries
// nothing but the table. It keeps a reference, so the Output must outlive it; main declares the
// Output first.
class PrintingSink : public MessageSink {
 public:
  explicit PrintingSink(const Output& output) : output_(output) {}
  void messageBox(const std::string& text, const std::string& caption) override {
    output_.err(caption.empty() ? text + "\n" : caption + ": " + text + "\n");
  }

 private:
  const Output& output_;
};

// "talvernix-tables: WHAT: REASON"; names are the file system's bytes, printed as they are.
int dataError(const std::string& what, const std::string& reason) {
  // Returns the exit code so that a caller can report and leave in one return statement.
  printError("talvernix-tables: " + what + ": " + reason + "\n");
  return kExitData;
}

// "11 and 92": the codes of the views that pass the test, in table order.
template <typename Test>
std::string codesOf(Test test) {
  // The codes are collected before joining because the last separator differs: three codes come
  // out as "1, 2 and 3", two as "1 and 2", one alone without a separator.
  std::vector<std::string> codes;
  for (const ViewRow& row : viewRows())
    if (test(row)) codes.push_back(std::to_string(row.code));
  std::string out;
  for (size_t i = 0; i < codes.size(); ++i)
    out += (i == 0 ? "" : i + 1 == codes.size() ? " and " : ", ") + codes[i];
  return out;
}

// Makes a single pass over the text, so a mark inside the inserted string is not replaced again.
std::string replaceAll(std::string_view text, char mark, const std::string& by) {
  std::string out;
  for (char c : text) {
    if (c == mark)
      out += by;
    else
      out += c;
  }
  return out;
}

// The views of the table, three to a line ("CODE name" each), then their J1 fallbacks.
std::string viewListHelp() {
  // Two columns further in than the option descriptions, which start at column 25.
  constexpr size_t kIndent = 27;
  constexpr size_t kPerLine = 3;
  constexpr size_t kColumnWidth = 21;  // display columns: the CP932 length
  std::string out;
  size_t column = 0;
  for (const ViewRow& row : viewRows()) {
    const std::string entry = std::to_string(row.code) + " " + row.helpName;
    if (column == 0) {
      out.append(kIndent, ' ');
    } else {
      out.append(1, ' ');
    }
    out += entry;
    // Measured in CP932, where a full-width Japanese character takes two bytes, as many as its
    // display columns; in UTF-8 it would take three and the columns would not line up.
    const size_t width = cp932(entry).size();
    if (++column == kPerLine) {
      out += "\n";
      column = 0;
    } else if (width + 1 < kColumnWidth) {
      // One blank fewer than the column needs, since the next entry brings its own: an entry 12
      // wide gets 8 here and 1 there, 21 in all. The test above also keeps this unsigned
      // subtraction from wrapping for an entry wider than 20.
      out.append(kColumnWidth - 1 - width, ' ');
    }
  }
  // A last line with fewer than three entries has no line end yet and may carry padding; a full
  // line was ended in the loop.
  if (column != 0) {
    while (!out.empty() && out.back() == ' ') out.pop_back();
    out += "\n";
  }
  for (const ViewRow& fallback : viewRows()) {
    // Gathers the views that name this one as their J1 fallback, so each fallback gets one
    // sentence; a view that none falls back to gets no line.
    const std::string codes =
        codesOf([&](const ViewRow& row) { return row.j1Fallback == fallback.code; });
    if (codes.empty()) continue;
    out += std::string(25, ' ') + "Views " + codes + " exist for J2J3 only; under J1 view " +
           std::to_string(fallback.code) + " is printed.\n";
  }
  return out;
}

// Shared by the help and the --group error, so both follow the view table when a view is added.
std::string overallCodes() {
  return codesOf([](const ViewRow& row) { return row.usesOverallGrid(); });
}

std::string helpText() {
  std::string group(kHelpGroup);
  const std::string_view limit = "@MB";
  // Must run before replaceAll, which turns each remaining '@' into view codes. The other way
  // round the "@MB" mark would be gone, find would return npos and replace would throw.
  group.replace(group.find(limit), limit.size(), std::to_string(kGameDataLimitMb));
  return std::string(kHelpHead) + viewListHelp() + replaceAll(group, '@', overallCodes());
}

int usageError(const std::string& problem) {
  printError("talvernix-tables: " + problem + "\n");
  printError(kUsage);
  return kExitUsage;
}

// Prints text, the whole answer of an option such as --help: 0, or 1 when it could not be
// written (a full disk, a closed pipe), which a script must be able to tell.
int printed(const std::string& text) {
  errno = 0;
  // Flushes here because these answers end the program before an Output exists to check the
  // stream. The chain stops at the first failing step, so errno still belongs to it.
  const bool written = writeStream(stdout, text, Encoding::Utf8) && std::fflush(stdout) == 0 &&
                       std::ferror(stdout) == 0;
  if (written) return EXIT_SUCCESS;
  return dataError("standard output", std::generic_category().message(errno != 0 ? errno : EIO));
}

// Accepts digits only, without sign or blanks. Four characters at most keep the value within 9999,
// so it cannot overflow: "018" gives 18, while "", "+5" and "12345" give nothing.
std::optional<int> readNumber(std::string_view text) {
  if (text.empty() || text.size() > 4) return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  // Folds ASCII letters only, independent of the locale, so "j2j3" equals "J2J3" and other bytes
  // must match exactly.
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}

// The arguments after the program's name, UTF-8 on Windows (whatever the ANSI code page, so a
// file name outside it still names its file); the bytes given elsewhere.
std::vector<std::string> argumentsOf(int argc, char** argv) {
#ifdef _WIN32
  (void)argc;
  (void)argv;
  int count = 0;
  LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> args;
  // Starts at 1 to skip the program's name. When the split failed, wide is null and the list stays
  // empty, which parseArguments reports as a missing FILE.
  for (int i = 1; wide != nullptr && i < count; ++i) {
    const int units = static_cast<int>(std::wcslen(wide[i]));
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide[i], units, nullptr, 0, nullptr, nullptr);
    std::string arg(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide[i], units, arg.data(), size, nullptr, nullptr);
    args.push_back(std::move(arg));
  }
  // The strings and their pointer array are one block, freed by this single call.
  LocalFree(wide);
  return args;
#else
  return {argv + 1, argv + argc};
#endif
}

// A path named by an argument: UTF-8 on Windows, the file system's bytes elsewhere.
std::filesystem::path pathOf(const std::string& arg) {
#ifdef _WIN32
  // The char8_t string tells path that the bytes are UTF-8; a plain std::string would be read in
  // the ANSI code page.
  return std::filesystem::path(std::u8string(arg.begin(), arg.end()));
#else
  return arg;
#endif
}

// Returns an exit code when the command line is not to be run.
std::optional<int> parseArguments(const std::vector<std::string>& args, Options& options) {
  // Values are kept as text and checked after the loop, because the range of --group depends on
  // --category and --view, which may come later on the line. When an option is repeated, its last
  // value counts.
  std::optional<std::string> category, view, group, encoding, asOf, format, club;
  bool haveFile = false;
  bool onlyFiles = false;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string arg = args[i];
    // A lone "-" and an empty argument count as file names, and after "--" so does everything
    // else, which lets a name begin with a dash.
    if (onlyFiles || arg.empty() || arg[0] != '-' || arg == "-") {
      if (haveFile) return usageError("more than one FILE: " + arg);
      options.file = pathOf(arg);
      haveFile = true;
      continue;
    }
    if (arg == "--") {
      onlyFiles = true;
      continue;
    }
    // Answers at once: later arguments are not looked at and no FILE is needed. The same goes for
    // --help.
    if (arg == "--list-views") {
      std::string list;
      for (const ViewRow& row : viewRows()) list += std::to_string(row.code) + "\n";
      return printed(list);
    }
    if (arg == "--titles") {
      options.titles = true;
      continue;
    }
    if (arg == "--help" || arg == "-h") {
      return printed(std::string(kUsage) + "\n" + helpText());
    }
    std::string name = arg;
    std::optional<std::string> value;
    // Splits at the first '=', so a value may contain more of them: "--view=15" gives "--view" and
    // "15". An empty value, as in "--club=", is still a value and does not take the next argument.
    if (const auto eq = arg.find('='); eq != std::string::npos) {
      name = arg.substr(0, eq);
      value = arg.substr(eq + 1);
    }
    // Points at the variable to fill, so both spellings, "--view 15" and "--view=15", end in the
    // same assignment. A new option with a value needs an entry here.
    std::optional<std::string>* slot = name == "--category"   ? &category
                                       : name == "--view"     ? &view
                                       : name == "--group"    ? &group
                                       : name == "--encoding" ? &encoding
                                       : name == "--as-of"    ? &asOf
                                       : name == "--format"   ? &format
                                       : name == "--club"     ? &club
                                                              : nullptr;
    if (slot == nullptr) return usageError("unknown option " + name);
    if (!value) {
      if (i + 1 >= args.size()) return usageError(name + " needs a value");
      // Takes the next argument even if it begins with a dash, and moves i on so the loop does not
      // read it a second time.
      value = args[++i];
    }
    *slot = *value;
  }
  if (!haveFile) return usageError("no FILE given");

  // Settled before --group, whose range comes from the category.
  if (category) {
    if (equalsIgnoringCase(*category, "J1"))
      options.category = kCategoryJ1;
    else if (equalsIgnoringCase(*category, "J2J3"))
      options.category = kCategoryJ2J3;
    else
      return usageError("unknown category " + *category + " (J1 or J2J3)");
  }
  if (encoding) {
    if (*encoding == "utf8")
      options.cp932Output = false;
    else if (*encoding == "cp932")
      options.cp932Output = true;
    else
      return usageError("unknown encoding " + *encoding + " (utf8 or cp932)");
  }
  // Comes after --encoding so that svg has the last word over cp932.
  if (format) {
    if (*format == "svg") {
      options.svg = true;
      options.cp932Output = false;  // XML says its encoding, UTF-8
    } else if (*format != "text") {
      return usageError("unknown format " + *format + " (text or svg)");
    }
  }
  if (view) {
    const auto code = readNumber(*view);
    if (!code || !isKnownView(*code)) return usageError("unknown view " + *view);
    options.view = *code;
  }
  if (group) {
    // Category and view hold their final values by now: group 3 passes for J2J3 with its four
    // groups and is refused for J1 with its two.
    const int groups = groupCount(options.category);
    const auto k = readNumber(*group);
    if (!k || *k < 1 || *k > groups)
      return usageError("group " + *group + " out of range (1 to " + std::to_string(groups) + ")");
    if (isOverallView(options.view))
      return usageError("views " + overallCodes() +
                        " have one table across the groups; drop --group");
    options.group = *k;
  }
  if (asOf) {
    const auto n = readNumber(*asOf);
    if (!n || *n < 1 || *n > kMatchdayCount)
      return usageError("matchday " + *asOf + " out of range (1 to 18)");
    options.asOf = *n;
  }
  if (club) {
    // An empty options.club means that no club was asked for, so an empty name is refused here
    // instead of being passed over. Whether the club exists is checked in main, once the data is
    // loaded.
    if (club->empty()) return usageError("--club needs a club's name");
    options.club = *club;
  }
  return std::nullopt;
}

// Compares byte for byte with the names in the data, so the name must already be CP932. Only the
// groups of the season's current category are searched, and a panel without a group list is
// skipped.
bool hasClub(const SeasonOnShow& season, const std::string& cp932Name) {
  for (int k = 1; k <= season.panelCount(); ++k)
    if (const GroupList* list = groupListOf(season.groups(), season.category(), k))
      for (const auto& team : *list)
        if (team->clubName == cp932Name) return true;
  return false;
}

}  // namespace

// Runs in one direction: arguments, file, choices, build, then the whole output as one CP932
// string that Output converts. Each failure returns early with its exit code, so nothing reaches
// standard output unless the file was loaded and the club found.
int main(int argc, char** argv) {
#ifdef _WIN32
  // Lines end as the tables end them, CR LF, and messages in LF, as on every other system.
  _setmode(_fileno(stdout), _O_BINARY);
  // In text mode the runtime would write each LF as CR LF and so turn a table's CR LF into CR CR
  // LF.
  _setmode(_fileno(stderr), _O_BINARY);
#endif
  Options options;
  // Also the way out after --help and --list-views, with 0 when their text was written.
  if (const auto exitCode = parseArguments(argumentsOf(argc, argv), options)) return *exitCode;

  Output output(options.cp932Output);
  PrintingSink messages(output);

  const FixedTextMeasure measure;
  SeasonOnShow season(measure);
  // Set before hasClub and panelCount are asked, as both go by the season's category.
  season.setCategory(options.category);
  const FileLoad load = season.loadFile(options.file, messages);
  if (load.status == FileLoad::Status::Unreadable)
    return dataError(options.file.string(), reasonText(load.error));
  // The file could be read but did not give enough games, so the message differs from that of an
  // unreadable file while the exit status is the same.
  if (!load.loaded())
    return dataError(options.file.string(), "fewer than two games of the season; nothing to print");
  // Can be checked only now, as the valid names come from the data. An unknown club is still a
  // usage error, status 2, and not a data error.
  if (!options.club.empty()) {
    const std::string name = cp932(options.club);
    if (!hasClub(season, name))
      return usageError("no club " + options.club + " in the " +
                        (options.category == kCategoryJ1 ? "J1" : "J2J3") + " groups of " +
                        options.file.string());
    season.setMyClub(name);
  }
  season.chooseMatchday(options.asOf);
  season.setView(options.view);
  season.settleChances();  // the exporter waits for the chances on its one thread
  // Follows all the choices above, so the tables and the image taken below reflect them.
  season.build();

  // Goes by the season's view, not the one in the options, because under J1 a view that exists for
  // J2J3 only gives way to its fallback.
  const int panels = isOverallView(season.view()) ? 1 : season.panelCount();
  std::string text;
  // The SVG text as CP932, which the output turns back into UTF-8.
  if (options.svg) {
    TableImage image = viewImage(season.context(), season.cache(), options.group);
    image.state.myClub = season.myClub();
    image.highlightedClub = season.highlightedClub();
    text = cp932(tableImageSvg(image, measure));
  }
  for (int k = 1; k <= panels && !options.svg; ++k) {
    if (options.group != 0 && k != options.group) continue;
    // Tests the text rather than k, so the empty line comes only between tables: with --group 3
    // the first table printed is k = 3 and nothing precedes it.
    if (!text.empty()) text += "\r\n";
    if (options.titles) text += cp932(season.tableTitle(k)) + "\r\n";
    text += season.tableText(k);
  }
  output.out(text);
  // Without this check a table cut short by a full disk or a closed pipe would still end with
  // status 0.
  if (const int error = output.finish())
    return dataError("standard output", std::generic_category().message(error));
  return EXIT_SUCCESS;
}
