// The data file as the game text (its size limit and its encodings) and a paste stored as it:
// its .bak, the file named when a step fails, links, and two windows pasting at once.
#include "matchdata/GameData.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <thread>

#include "platform/FileStore.h"
#include "platform/Text.h"

namespace talvernix {
namespace {

namespace fs = std::filesystem;

class GameDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("gamedata_test_" + std::to_string(std::random_device{}()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override {
    std::error_code ignored;
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(dir, ignored);
  }
  static void write(const fs::path& p, std::string_view bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
  }
  static std::string read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  fs::path dir;
};

// UTF-16 code units of a UTF-8 text (characters of the basic plane only), with a mark.
std::string utf16(std::string_view text, bool bigEndian) {
  std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    char32_t cp = b;
    size_t length = 1;
    if (b >= 0xE0) {
      cp = (b & 0x0F) << 12 | (text[i + 1] & 0x3F) << 6 | (text[i + 2] & 0x3F);
      length = 3;
    } else if (b >= 0xC0) {
      cp = (b & 0x1F) << 6 | (text[i + 1] & 0x3F);
      length = 2;
    }
    const char high = static_cast<char>(cp >> 8);
    const char low = static_cast<char>(cp & 0xFF);
    out += bigEndian ? std::string{high, low} : std::string{low, high};
    i += length;
  }
  return out;
}

TEST_F(GameDataTest, UnicodeFilesAreReadAsTheGameText) {
  const std::string text = "ｼｰｽﾞﾝ\t大会\r\n2026特別\t第1節\t柏\t1-0\t町田\r\n";
  struct Case {
    const char* name;
    std::string bytes;
  };
  const std::vector<Case> cases = {
      {"cp932", cp932(text)},
      {"utf-8 with a mark", "\xEF\xBB\xBF" + text},
      {"utf-16 little-endian", utf16(text, false)},
      {"utf-16 big-endian", utf16(text, true)},
  };
  for (const Case& c : cases) {
    write(dir / "data.J23", c.bytes);
    std::error_code error;
    EXPECT_EQ(loadGameData(dir / "data.J23", error), cp932(text)) << c.name;
    EXPECT_FALSE(error) << c.name;
  }
  // A pair of surrogates is one character; half of one is not.
  EXPECT_EQ(utf8FromUtf16(std::string("\x3D\xD8\x00\xDE\x41\x00\x00\xD8", 8), false),
            "\xF0\x9F\x98\x80"
            "A?");
}

TEST_F(GameDataTest, UnreadableEncodingsAndLargeFilesAreRefusedSayingWhy) {
  write(dir / "utf32.J23", std::string("\xFF\xFE\x00\x00\x41\x00\x00\x00", 8));
  write(dir / "utf32be.J23", std::string("\x00\x00\xFE\xFF\x00\x00\x00\x41", 8));
  // Sparse: one byte over the limit costs no disk.
  write(dir / "huge.J23", "x");
  fs::resize_file(dir / "huge.J23", kGameDataLimit + 1);
  write(dir / "largest.J23", "x");
  fs::resize_file(dir / "largest.J23", kGameDataLimit);
  struct Case {
    const char* file;
    std::error_code reason;  // none: read
  };
  const Case cases[] = {
      {"utf32.J23", TextErrc::Utf32},
      {"utf32be.J23", TextErrc::Utf32},
      {"huge.J23", TextErrc::TooLarge},
      {"largest.J23", {}},
  };
  for (const Case& c : cases) {
    std::error_code error;
    EXPECT_EQ(loadGameData(dir / c.file, error).has_value(), !c.reason) << c.file;
    EXPECT_EQ(error, c.reason) << c.file;
  }
}

#ifndef _WIN32

TEST_F(GameDataTest, APasteKeepsThePreviousFileAsTheBakWithoutWritingThroughALink) {
  const fs::path data = dir / "GameData.J23";
  write(data, "old season");
  write(dir / "victim", "victim");
  fs::create_symlink(dir / "victim", backupPathOf(data));
  EXPECT_FALSE(storeGameData(data, "new season", "old season"));
  EXPECT_EQ(read(data), "new season");
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(backupPathOf(data))));
  EXPECT_EQ(read(backupPathOf(data)), "old season");
  EXPECT_EQ(read(dir / "victim"), "victim");

  // The first paste has nothing to keep.
  EXPECT_FALSE(storeGameData(dir / "first.J23", "season", std::nullopt));
  EXPECT_FALSE(fs::exists(dir / "first.J23.bak"));
  EXPECT_EQ(storeGameData(dir / "big.J23", std::string(kGameDataLimit + 1, 'x'), std::nullopt)->error,
            TextErrc::TooLarge);
}

TEST_F(GameDataTest, AStoreThatFailsNamesTheFileAtFaultAndChangesNothing) {
  const fs::path data = dir / "GameData.J23";
  const fs::path bak = backupPathOf(data);
  struct Case {
    const char* name;
    std::function<void()> prepare;
    fs::path file;
    std::error_code error;
  };
  const std::vector<Case> cases = {
      {"a .bak that is a folder", [&] { fs::create_directory(bak); }, bak, FileErrc::NotRegular},
      {"a read-only .bak",
       [&] {
         write(bak, "older");
         fs::permissions(bak, fs::perms(0444));
       },
       bak, FileErrc::ReadOnly},
      {"a read-only data file", [&] { fs::permissions(data, fs::perms(0444)); }, data,
       FileErrc::ReadOnly},
      {"a data file that is a folder",
       [&] {
         fs::remove(data);
         fs::create_directory(data);
       },
       data, FileErrc::NotRegular},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(data);
    fs::remove_all(bak);
    write(data, "old season");
    c.prepare();
    const std::optional<StoreFault> fault = storeGameData(data, "new season", "old season");
    ASSERT_TRUE(fault.has_value());
    EXPECT_EQ(fault->file, c.file);
    EXPECT_EQ(fault->error, c.error);
    if (fs::is_regular_file(data)) {
      EXPECT_EQ(read(data), "old season");
    }
    fs::permissions(data, fs::perms(0644));
    if (fs::is_regular_file(bak)) fs::permissions(bak, fs::perms(0644));
  }
}

#endif

// A paste while another instance saves into the folder is refused as busy, at once and without
// writing; once the lock is free it is stored.
TEST_F(GameDataTest, APasteWhileAnotherSavesIsRefusedAsBusyAndWritesNothing) {
  const fs::path data = dir / "GameData.J23";
  write(data, "original");
  {
    const DataFileLock otherWindow(data);
    const std::optional<StoreFault> fault = storeGameData(data, "paste", "original");
    ASSERT_TRUE(fault.has_value());
    EXPECT_EQ(fault->error, FileErrc::Busy);
    EXPECT_EQ(read(data), "original");
    EXPECT_FALSE(fs::exists(backupPathOf(data)));
  }
  EXPECT_FALSE(storeGameData(data, "paste", "original"));
  EXPECT_EQ(read(data), "paste");
  EXPECT_EQ(read(backupPathOf(data)), "original");
}

// Three windows that all showed the same season paste one after another: each paste another
// window replaced is kept in a .bak of its own, while a window pasting over its own paste keeps
// the one .bak.
TEST_F(GameDataTest, WindowsPastingIntoOneFolderLoseNoPaste) {
  const fs::path data = dir / "GameData.J23";
  const fs::path folder = dir;
  write(data, "season");
  EXPECT_FALSE(storeGameData(data, "paste A", "season"));
  EXPECT_FALSE(storeGameData(data, "paste B", "season"));
  EXPECT_FALSE(storeGameData(data, "paste C", "season"));
  EXPECT_EQ(read(data), "paste C");
  EXPECT_EQ(read(folder / "GameData.J23.bak"), "season");
  EXPECT_EQ(read(folder / "GameData.J23-2.bak"), "paste A");
  EXPECT_EQ(read(folder / "GameData.J23-3.bak"), "paste B");

  // Window C again, over its own paste: the usual .bak.
  EXPECT_FALSE(storeGameData(data, "paste C2", "paste C"));
  EXPECT_EQ(read(folder / "GameData.J23.bak"), "paste C");
  EXPECT_FALSE(fs::exists(folder / "GameData.J23-4.bak"));
  // A window that showed no data file keeps the one another window wrote.
  EXPECT_FALSE(storeGameData(data, "paste D", std::nullopt));
  EXPECT_EQ(read(folder / "GameData.J23-4.bak"), "paste C2");
}

}  // namespace
}  // namespace talvernix
