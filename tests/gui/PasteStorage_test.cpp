// Where a paste is stored when other Talvernix windows use the same folder: a folder another
// instance is saving into is waited for a little, with the window answering, and then the paste
// is refused and kept for another try; the window closed meanwhile goes only once the paste is
// stored; another window's paste on disk is kept in a .bak of its own.
#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTimer>

#include "AppFormFixture.h"
#include "matchdata/GameData.h"
#include "platform/Text.h"

namespace talvernix {
namespace {

namespace fs = std::filesystem;

std::string fileBytes(const fs::path& path) {
  return readWholeFile(path).value_or("<missing>");
}

std::string fixtureBytes(const char* name) {
  return fileBytes(fs::path(TALVERNIX_TEST_DATA) / name);
}

// Runs the event loop until done() or the time is up; whether done() came true.
template <typename Done>
bool waitFor(Done done, int milliseconds) {
  QElapsedTimer waited;
  waited.start();
  while (!done() && waited.elapsed() < milliseconds)
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
  return done();
}

class PasteStorageTest : public AppFormTest {
 protected:
  TForm1& startWithClipboard() {
    useDataFile("app_season.J23");
    writeSettingsText("");
    TForm1& f = start();
    f.setClipboard(&clipboard);
    clipboard.in = utf8(fixtureBytes("cli_season.J23"));  // the clipboard gives Unicode
    return f;
  }

  // The paste, then the window closed while the paste waits for the folder: not yet.
  void pasteAndClose(TForm1& f) {
    button("Button1")->click();
    EXPECT_FALSE(f.close());
    EXPECT_TRUE(f.isVisible());
  }

  FakeClipboard clipboard;
};

// Another process holds the folder's lock (as a second Talvernix saving would) for as long as the
// test keeps it running (flock --close: the command it runs holds no lock of its own).
class FolderLockHolder {
 public:
  explicit FolderLockHolder(const fs::path& folder) {
    holder_.start(QStringLiteral("flock"),
                  {QStringLiteral("--close"), QString::fromStdString(folder.string()), QStringLiteral("-c"),
                   QStringLiteral("echo held; exec sleep 60")});
    holder_.waitForReadyRead(10000);
  }
  ~FolderLockHolder() { release(); }
  FolderLockHolder(const FolderLockHolder&) = delete;
  FolderLockHolder& operator=(const FolderLockHolder&) = delete;
  bool held() { return holder_.readAll().startsWith("held"); }
  void release() {
    holder_.kill();
    holder_.waitForFinished(10000);
  }

 private:
  QProcess holder_;
};

TEST_F(PasteStorageTest, APasteIntoAFolderAnotherInstanceSavesIntoIsRefusedAndKeptForARetry) {
  startWithClipboard();
  FolderLockHolder other(folder());
  ASSERT_TRUE(other.held());

  QElapsedTimer clicked;
  clicked.start();
  button("Button1")->click();
  // The click returns at once: the wait runs from a timer while the window answers.
  EXPECT_LT(clicked.elapsed(), 1000);
  EXPECT_TRUE(sink.messages.empty());
  int ticks = 0;
  QTimer painter;
  QObject::connect(&painter, &QTimer::timeout, [&] { ++ticks; });
  painter.start(50);
  ASSERT_TRUE(waitFor([&] { return !sink.messages.empty(); }, 10000));
  EXPECT_GE(clicked.elapsed(), 1500);
  EXPECT_GE(ticks, 10);  // the event loop ran all along

  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_NE(sink.messages[0].text.find("別のTalvernixが試合データを保存中"), std::string::npos);
  EXPECT_EQ(fileBytes(folder() / "GameData.J23"), fixtureBytes("app_season.J23"));
  EXPECT_FALSE(fs::exists(folder() / "GameData.J23.bak"));
  EXPECT_TRUE(shown(panel("Panel2")));
  EXPECT_TRUE(shown(panel("PanelBack")));
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);

  // Once the other instance is done, the same paste goes in.
  other.release();
  sink.messages.clear();
  button("Button1")->click();
  EXPECT_TRUE(sink.messages.empty());
  EXPECT_EQ(fileBytes(folder() / "GameData.J23"), fixtureBytes("cli_season.J23"));
  EXPECT_EQ(fileBytes(folder() / "GameData.J23.bak"), fixtureBytes("app_season.J23"));
  EXPECT_FALSE(shown(panel("Panel2")));
}

// Closing the window while a paste waits for the folder does not drop the paste: the window
// closes once it is stored, and stays to say why when the folder is still busy at the end of the
// wait; closed again then, it goes.
TEST_F(PasteStorageTest, ClosingTheWindowWhileAPasteWaitsForTheFolderStoresItFirst) {
  TForm1& f = startWithClipboard();
  FolderLockHolder other(folder());
  ASSERT_TRUE(other.held());
  pasteAndClose(f);
  QTimer::singleShot(300, [&] { other.release(); });
  ASSERT_TRUE(waitFor([&] { return !f.isVisible(); }, 10000));
  EXPECT_TRUE(sink.messages.empty());
  EXPECT_EQ(fileBytes(folder() / "GameData.J23"), fixtureBytes("cli_season.J23"));
}

TEST_F(PasteStorageTest, ClosingTheWindowWhileTheFolderStaysBusyKeepsItOpenToSayWhy) {
  TForm1& f = startWithClipboard();
  FolderLockHolder other(folder());
  ASSERT_TRUE(other.held());
  pasteAndClose(f);
  ASSERT_TRUE(waitFor([&] { return !sink.messages.empty(); }, 10000));
  EXPECT_TRUE(f.isVisible());
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_NE(sink.messages[0].text.find("別のTalvernixが試合データを保存中"), std::string::npos);
  EXPECT_EQ(fileBytes(folder() / "GameData.J23"), fixtureBytes("app_season.J23"));
  EXPECT_TRUE(shown(panel("Panel2")));
  EXPECT_TRUE(f.close());
}

// Another window pasted after this one loaded the file: its paste is kept beside the .bak it
// made, and this window's next paste over its own keeps the one .bak.
TEST_F(PasteStorageTest, AnotherWindowsPasteOnDiskIsKeptInABakOfItsOwn) {
  startWithClipboard();
  const fs::path data = folder() / "GameData.J23";
  const std::string season = fixtureBytes("app_season.J23");
  const std::string otherPaste = season + "\r\n";  // any text other than the one shown
  ASSERT_FALSE(storeGameData(data, otherPaste, season));

  button("Button1")->click();
  EXPECT_TRUE(sink.messages.empty());
  EXPECT_EQ(fileBytes(data), fixtureBytes("cli_season.J23"));
  EXPECT_EQ(fileBytes(folder() / "GameData.J23.bak"), season);
  EXPECT_EQ(fileBytes(folder() / "GameData.J23-2.bak"), otherPaste);

  clipboard.in = utf8(season);
  button("Button1")->click();
  EXPECT_EQ(fileBytes(data), season);
  EXPECT_EQ(fileBytes(folder() / "GameData.J23.bak"), fixtureBytes("cli_season.J23"));
  EXPECT_EQ(fileBytes(folder() / "GameData.J23-2.bak"), otherPaste);
  EXPECT_FALSE(fs::exists(folder() / "GameData.J23-3.bak"));
}

}  // namespace
}  // namespace talvernix
