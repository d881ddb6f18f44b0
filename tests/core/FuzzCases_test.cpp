// Replays the inputs the fuzz targets once failed on (tests/data/fuzz_<target>_*), and the
// seeds, through the same code as the targets, so a fixed fault stays fixed in every build.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/core/SettingsFile.h"
#include "fuzz/FuzzCases.h"

namespace talvernix {
namespace {

namespace fs = std::filesystem;

// Takes the entries directly in the folder, not those in its subfolders. The order of a
// directory_iterator is unspecified, so the sort makes runs replay the files in the same order
// everywhere.
std::vector<fs::path> filesStartingWith(const fs::path& folder, const std::string& prefix) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename().string().starts_with(prefix)) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

struct Target {
  const char* name;
  bool (*run)(std::string_view);
};

// The name is the middle part of the kept files' names: "gamedata" picks up fuzz_gamedata_*. A
// target without a row here has its kept inputs left out of the replay.
const Target kTargets[] = {
    {"gamedata", fuzz::runGameData}, {"settings", fuzz::runSettings}, {"paste", fuzz::runPaste}};

TEST(FuzzCases, KeptCrashersRunClean) {
  for (const Target& t : kTargets) {
    for (const fs::path& file :
         filesStartingWith(TALVERNIX_TEST_DATA, std::string("fuzz_") + t.name + "_")) {
      SCOPED_TRACE(file.filename().string());
      const auto bytes = readWholeFile(file);
      ASSERT_TRUE(bytes.has_value());
      EXPECT_TRUE(t.run(*bytes));
    }
  }
}

TEST(FuzzCases, SeedsRunClean) {
  std::vector<fs::path> files = filesStartingWith(TALVERNIX_TEST_DATA, "");
  files.push_back(fs::path(TALVERNIX_SAMPLES) / "GameData.J23");
  for (const fs::path& file : files) {
    // The extension is compared with its case. Each file that passes goes through all three
    // functions, so the paste and settings code also meet whole game files.
    if (file.extension() != ".J23") continue;
    SCOPED_TRACE(file.filename().string());
    const auto bytes = readWholeFile(file);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_TRUE(fuzz::runGameData(*bytes));
    EXPECT_TRUE(fuzz::runPaste(*bytes));
    EXPECT_TRUE(fuzz::runSettings(*bytes));
  }
}

}  // namespace
}  // namespace talvernix
