// Reading and replacing the user's files: what is read, what is refused, and the bytes, mode
// and link of every file before and after a replacement, including one that fails midway.
#include "platform/FileStore.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <thread>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>

#include "tests/FileSizeLimit.h"
#endif

namespace talvernix {
namespace {

namespace fs = std::filesystem;

// Gives each test a folder of its own, so names() can compare the complete contents afterwards and
// a stray temporary file shows up.
class FileStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The random number and the test name keep test processes running side by side out of each
    // other's folders.
    dir = fs::temp_directory_path() /
          ("filestore_test_" + std::to_string(std::random_device{}()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  static void write(const fs::path& p, const std::string& bytes) {
    // The unnamed stream is closed at the end of the statement, so the bytes are in the file
    // before the next step. It writes through links, unlike some of the functions under test.
    std::ofstream(p, std::ios::binary) << bytes;
  }
  static std::string read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // status() follows links, so asking for a link gives the mode of its target.
  static fs::perms mode(const fs::path& p) { return fs::status(p).permissions(); }
  // Names directly in the folder, including links and subfolders but not what lies inside them.
  std::set<std::string> names() const {
    std::set<std::string> out;
    for (const auto& e : fs::directory_iterator(dir)) out.insert(e.path().filename().string());
    return out;
  }

  fs::path dir;
};

// Every step in folders whose names the ANSI code page of a Japanese Windows holds, and does not
// hold, and on files whose names neither does.
TEST_F(FileStoreTest, EveryStepWorksInFoldersWithJapaneseAndOtherNames) {
  // A path made from char8_t is read as UTF-8 on every system, while plain char would go through
  // the code page on Windows. The cast below is only for the trace message.
  for (const char8_t* folder : {u8"試合データ", u8"한국어 Ελληνικά 😀"}) {
    const fs::path sub = dir / fs::path(folder);
    SCOPED_TRACE(reinterpret_cast<const char*>(folder));
    ASSERT_TRUE(fs::create_directory(sub));
    const fs::path data = sub / "GameData.J23";
    // replaceFile returns an error code, so false means success. The first call creates the file
    // and the second replaces it.
    EXPECT_FALSE(replaceFile(data, "first"));
    EXPECT_FALSE(replaceFile(data, "second"));
    std::error_code error;
    EXPECT_EQ(readRegularFile(data, 100, error), "second");
    EXPECT_FALSE(error);
    // "second" has 6 bytes, one more than this limit.
    EXPECT_FALSE(readRegularFile(data, 5, error));
    EXPECT_EQ(error, FileErrc::TooLarge);
    EXPECT_FALSE(readRegularFile(sub, 100, error));
    EXPECT_EQ(error, FileErrc::NotRegular);
    EXPECT_FALSE(readRegularFile(sub / "missing", 100, error));
    EXPECT_EQ(error, std::errc::no_such_file_or_directory);
    EXPECT_EQ(checkReplaceable(sub), FileErrc::NotRegular);

    const fs::path named = sub / fs::path(u8"表😀.J23");
    // The returned path is the one really written. When the name is taken, the number goes before
    // the extension and the existing file stays as it is.
    EXPECT_EQ(writeNewFile(named, "copy", error), named);
    EXPECT_EQ(writeNewFile(named, "copy 2", error), sub / fs::path(u8"表😀-2.J23"));
    EXPECT_EQ(read(sub / fs::path(u8"表😀-2.J23")), "copy 2");
    {
      // Try returns at once instead of waiting. The lock excludes a second holder within the same
      // process as well, and busy() tells that case apart. Leaving the block releases it, which
      // the next attempt relies on.
      const DataFileLock lock(data, DataFileLock::Wait::Try);
      EXPECT_TRUE(lock.held());
      const DataFileLock second(data, DataFileLock::Wait::Try);
      EXPECT_FALSE(second.held());
      EXPECT_TRUE(second.busy());
    }
    const DataFileLock again(data, DataFileLock::Wait::Try);
    EXPECT_TRUE(again.held());
    EXPECT_FALSE(again.busy());
    for (const auto& entry : fs::directory_iterator(sub))
      EXPECT_FALSE(isTemporaryName(entry.path().filename().string()));
  }
}

TEST_F(FileStoreTest, AReadOnlyFileIsNotReplaced) {
  write(dir / "readonly", "old");
  // Takes the write bit from everyone, not just the owner, so the file counts as read-only on each
  // platform.
  fs::permissions(dir / "readonly", fs::perms::owner_write | fs::perms::group_write |
                                        fs::perms::others_write, fs::perm_options::remove);
  EXPECT_EQ(checkReplaceable(dir / "readonly"), FileErrc::ReadOnly);
  EXPECT_EQ(replaceFile(dir / "readonly", "new"), FileErrc::ReadOnly);
  EXPECT_EQ(read(dir / "readonly"), "old");
  // Write permission is given back before TearDown removes the folder, since Windows can refuse to
  // delete a read-only file.
  fs::permissions(dir / "readonly", fs::perms::owner_write, fs::perm_options::add);
}

TEST(FileReasons, TheProgramsOwnReasonsAreEnglishOrJapanese) {
  struct Case {
    FileErrc code;
    const char* english;
    const char* japanese;
  };
  const std::vector<Case> cases = {
      {FileErrc::NotRegular, "not a regular file", "通常のファイルではありません"},
      {FileErrc::TooLarge, "too large", "大きすぎます"},
      {FileErrc::Busy, "another Talvernix is saving into this folder",
       "別のTalvernixがこのフォルダに保存中です"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(reasonText(c.code), c.english);
    EXPECT_EQ(japaneseReasonText(c.code), c.japanese);
  }
  // Kept out of the table because its English text is the system's own wording, "Permission
  // denied", checked with the refusals further down.
  EXPECT_EQ(japaneseReasonText(FileErrc::ReadOnly), "読み取り専用のファイルです");
  // The system's own reasons stay the system's.
  const std::error_code missing = std::make_error_code(std::errc::no_such_file_or_directory);
  EXPECT_EQ(japaneseReasonText(missing), reasonText(missing));
}

#ifndef _WIN32

TEST_F(FileStoreTest, ReadsOnlyRegularFilesUpToTheLimit) {
  write(dir / "ten", "0123456789");
  fs::create_directory(dir / "folder");
  // Opening a FIFO for reading normally blocks until a writer appears, and none ever does here, so
  // a reader that opened it plainly would hang the test.
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  struct Case {
    fs::path path;
    std::uintmax_t limit;
    std::error_code expected;
  };
  // The limit is inclusive: ten bytes pass with a limit of 10 and are refused with 9.
  const Case cases[] = {
      {dir / "ten", 10, {}},
      {dir / "ten", 9, FileErrc::TooLarge},
      {dir / "missing", 10, std::make_error_code(std::errc::no_such_file_or_directory)},
      {dir / "folder", 10, FileErrc::NotRegular},
      // Neither is waited on nor read without end.
      {dir / "fifo", 10, FileErrc::NotRegular},
      {"/dev/zero", 10, FileErrc::NotRegular},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.string() + " limit " + std::to_string(c.limit));
    std::error_code error;
    const auto bytes = readRegularFile(c.path, c.limit, error);
    EXPECT_EQ(error, c.expected) << error.message();
    EXPECT_EQ(bytes.has_value(), !c.expected);
    if (bytes) {
      EXPECT_EQ(*bytes, "0123456789");
    }
  }
  // A file longer than its stated size (procfs says 0) is read to its end, and still bounded.
  std::error_code error;
  const auto maps = readRegularFile("/proc/self/maps", 1 << 20, error);
  ASSERT_TRUE(maps.has_value()) << error.message();
  // More than 4096 bytes and a line end as the last byte show that reading went on to the end
  // instead of stopping at the stated size or after a first short read.
  EXPECT_GT(maps->size(), 4096u);
  EXPECT_EQ(maps->back(), '\n');
  EXPECT_FALSE(readRegularFile("/proc/self/maps", 100, error).has_value());
  EXPECT_EQ(error, FileErrc::TooLarge);
}

TEST_F(FileStoreTest, AnUnreadableFileGivesTheSystemsReason) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads a file of mode 0000";
  write(dir / "secret", "x");
  // TearDown can still remove this file, because deleting depends on the permissions of the
  // folder, not of the file.
  fs::permissions(dir / "secret", fs::perms::none);
  std::error_code error;
  EXPECT_FALSE(readRegularFile(dir / "secret", 10, error));
  EXPECT_EQ(error, std::errc::permission_denied);
}

TEST_F(FileStoreTest, ReplacingKeepsModeAndLinkAndLeavesNoTemporaryFile) {
  write(dir / "plain", "old");
  // 0640 here and 0604 below differ from the usual 0644, so a replacement that merely created a
  // file with the default mode would be noticed.
  fs::permissions(dir / "plain", fs::perms(0640));
  fs::create_directory(dir / "real");
  write(dir / "real" / "target", "old target");
  fs::permissions(dir / "real" / "target", fs::perms(0604));
  // The link's target is relative to the folder of the link, so following it has to start from
  // there and not from the working directory.
  fs::create_symlink(fs::path("real") / "target", dir / "link");

  EXPECT_FALSE(replaceFile(dir / "plain", "new"));
  EXPECT_EQ(read(dir / "plain"), "new");
  EXPECT_EQ(mode(dir / "plain"), fs::perms(0640));

  EXPECT_FALSE(replaceFile(dir / "link", "new target"));
  // Without a further argument replaceFile writes to the file behind the link: the link stays a
  // link, and the target gets the bytes and keeps its mode.
  EXPECT_TRUE(fs::is_symlink(dir / "link"));
  EXPECT_EQ(read(dir / "real" / "target"), "new target");
  EXPECT_EQ(mode(dir / "real" / "target"), fs::perms(0604));

  // A new file gets the usual mode of a new file.
  const mode_t mask = ::umask(022);
  EXPECT_FALSE(replaceFile(dir / "fresh", ""));
  ::umask(mask);
  // A new file starts from 0666, and the umask 022 set above leaves 0644. Setting it makes the
  // result independent of the umask the tests were started with.
  EXPECT_EQ(mode(dir / "fresh"), fs::perms(0644));
  EXPECT_EQ(names(), (std::set<std::string>{"plain", "real", "link", "fresh"}));
  EXPECT_EQ(fs::directory_iterator(dir / "real")->path().filename(), "target");
}

TEST_F(FileStoreTest, RefusesWhatItMustNotReplace) {
  // A file without its owner's write bit is refused even for root, whom the system lets write.
  write(dir / "readonly", "keep");
  fs::permissions(dir / "readonly", fs::perms(0444));
  fs::create_directory(dir / "folder");
  struct Case {
    fs::path path;
    // The two can differ: a missing parent folder passes checkReplaceable and only shows when the
    // file is written, so a caller must still look at the result of replaceFile.
    std::error_code check;  // known before anything is written
    std::error_code write;
  };
  const std::error_code missing = std::make_error_code(std::errc::no_such_file_or_directory);
  const Case cases[] = {
      {dir / "readonly", FileErrc::ReadOnly, FileErrc::ReadOnly},
      {dir / "folder", FileErrc::NotRegular, FileErrc::NotRegular},
      {dir / "no folder" / "file", {}, missing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.string());
    EXPECT_EQ(checkReplaceable(c.path), c.check);
    EXPECT_EQ(replaceFile(c.path, "new"), c.write);
  }
  EXPECT_EQ(read(dir / "readonly"), "keep");
  EXPECT_EQ(mode(dir / "readonly"), fs::perms(0444));
  // The program's own read-only code reads the same in English as the system's refusal.
  EXPECT_EQ(reasonText(FileErrc::ReadOnly), "Permission denied");
  EXPECT_EQ(names(), (std::set<std::string>{"readonly", "folder"}));
}

TEST_F(FileStoreTest, APlantedTemporaryNameIsNeverFollowed) {
  // The old fixed temporary name, planted as a link to another file of the user.
  write(dir / "victim", "victim");
  write(dir / "data", "old");
  fs::create_symlink(dir / "victim", dir / "data.tmp");
  EXPECT_FALSE(replaceFile(dir / "data", "new"));
  EXPECT_EQ(read(dir / "data"), "new");
  EXPECT_EQ(read(dir / "victim"), "victim");
}

TEST_F(FileStoreTest, AWriteThatFailsMidwayLeavesTheOldFileAndNoTemporaryFile) {
  write(dir / "data", "old bytes");
  std::error_code error;
  {
    // The limit lasts only for this block, so the checks below run without it. Of the 100000 bytes
    // only the first 1024 fit, so the failure comes after writing has begun.
    const test::FileSizeLimit limit(1024);
    error = replaceFile(dir / "data", std::string(100000, 'x'));
  }
  // The system's own error comes through here, not FileErrc::TooLarge, which belongs to the read
  // limit.
  EXPECT_EQ(error, std::errc::file_too_large);
  EXPECT_EQ(read(dir / "data"), "old bytes");
  EXPECT_EQ(names(), std::set<std::string>{"data"});
}

TEST_F(FileStoreTest, LeftoversOfAKilledWriteAreRemovedAtStart) {
  // Age decides whether a temporary file is left over: the one set back five minutes goes, while
  // the fresh zzzzzz one stays, as another instance may still be writing it.
  const auto old = fs::file_time_type::clock::now() - std::chrono::minutes(5);
  write(dir / "GameData.J23.tvx-a1b2c3.tmp", "killed");
  fs::last_write_time(dir / "GameData.J23.tvx-a1b2c3.tmp", old);
  write(dir / "Talvernix.ini.tvx-zzzzzz.tmp", "being written by another instance");
  write(dir / "victim", "victim");
  // This link is new, yet it's absent from the names expected below, so a link with a temporary
  // name goes whatever its age. Only the link is removed; the file it points to stays.
  fs::create_symlink(dir / "victim", dir / "GameData.J23.tvx-000000.tmp");
  // Near misses of the temporary name: text after .tmp, capitals, and three characters instead of
  // six. They're made old as well, so only the name can be what saves them.
  for (const char* keep : {"notes.tvx-a1b2c3.tmp.txt", "x.tvx-ABCDEF.tmp", "x.tvx-abc.tmp"}) {
    write(dir / keep, "user");
    fs::last_write_time(dir / keep, old);
  }
  removeTemporaryLeftovers(dir);
  EXPECT_EQ(names(), (std::set<std::string>{"Talvernix.ini.tvx-zzzzzz.tmp", "victim",
                                            "notes.tvx-a1b2c3.tmp.txt", "x.tvx-ABCDEF.tmp",
                                            "x.tvx-abc.tmp"}));
  EXPECT_EQ(read(dir / "victim"), "victim");
}

TEST_F(FileStoreTest, AFileOfTheProgramsOwnNameReplacesALinkInsteadOfWritingThroughIt) {
  write(dir / "victim", "victim");
  fs::permissions(dir / "victim", fs::perms(0644));
  fs::create_symlink(dir / "victim", dir / "data.bak");
  fs::create_symlink(dir / "nowhere", dir / "dangling.bak");
  fs::create_directory(dir / "folder.bak");
  // ReplaceLink puts a regular file where the link was. The mode passed in applies to that new
  // file, so data.bak becomes 0600 while victim keeps 0644.
  EXPECT_FALSE(replaceFile(dir / "data.bak", "kept", fs::perms(0600), AtLink::ReplaceLink));
  EXPECT_FALSE(replaceFile(dir / "dangling.bak", "kept", std::nullopt, AtLink::ReplaceLink));
  // ReplaceLink covers links only; a folder of that name is still refused.
  EXPECT_EQ(replaceFile(dir / "folder.bak", "kept", std::nullopt, AtLink::ReplaceLink),
            FileErrc::NotRegular);
  EXPECT_EQ(read(dir / "victim"), "victim");
  EXPECT_EQ(mode(dir / "victim"), fs::perms(0644));
  for (const char* name : {"data.bak", "dangling.bak"}) {
    // symlink_status doesn't follow links, so a link left in place would be reported as a link
    // even if its target were a regular file.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir / name))) << name;
    EXPECT_EQ(read(dir / name), "kept") << name;
  }
  EXPECT_EQ(mode(dir / "data.bak"), fs::perms(0600));
  // Writing through the dangling link would have created this file.
  EXPECT_FALSE(fs::exists(dir / "nowhere"));
}

TEST_F(FileStoreTest, ANewFileTakesTheNextFreeNameAndNeverWritesThroughALink) {
  write(dir / "victim", "victim");
  // A link to a file, a link to nothing and a folder each count as a taken name, so TX1, TX1-2 and
  // TX1-3 are passed over and the copy lands in TX1-4.j23.
  fs::create_symlink(dir / "victim", dir / "TX1.j23");
  fs::create_symlink(dir / "nowhere", dir / "TX1-2.j23");
  fs::create_directory(dir / "TX1-3.j23");
  std::error_code error;
  EXPECT_EQ(writeNewFile(dir / "TX1.j23", "copy", error), dir / "TX1-4.j23");
  EXPECT_FALSE(error);
  EXPECT_EQ(writeNewFile(dir / "Form.jpg", "picture", error), dir / "Form.jpg");
  EXPECT_EQ(read(dir / "TX1-4.j23"), "copy");
  EXPECT_EQ(read(dir / "Form.jpg"), "picture");
  EXPECT_EQ(read(dir / "victim"), "victim");
  EXPECT_FALSE(fs::exists(dir / "nowhere"));
  // A missing folder isn't a taken name: the call gives up with the system's reason instead of
  // trying further numbers.
  EXPECT_FALSE(writeNewFile(dir / "no folder" / "x.j23", "copy", error));
  EXPECT_EQ(error, std::errc::no_such_file_or_directory);
}

TEST_F(FileStoreTest, TheDataFileLockIsHeldByOneAtATime) {
  std::atomic<bool> taken{false};
  // Declared outside the block so that it's joined after the lock is released. Joining inside
  // would wait for ever, as the thread itself waits for that lock.
  std::thread other;
  {
    const DataFileLock lock(dir / "GameData.J23");
    ASSERT_TRUE(lock.held());
    other = std::thread([&] {
      // Without Wait::Try the constructor waits until the lock is free, so taken is set only after
      // the first holder has let go.
      const DataFileLock second(dir / "GameData.J23");
      taken = second.held();
    });
    // Gives the thread time to reach the lock. If it starts late, taken is still false, so a slow
    // machine can't make the next check fail.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(taken);  // still waiting
  }
  other.join();
  EXPECT_TRUE(taken);
  EXPECT_EQ(names(), std::set<std::string>{});  // the lock adds no file
}

#endif

}  // namespace
}  // namespace talvernix
