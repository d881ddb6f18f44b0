// The user's path on the desktop: the first start, the results page address from the menu, a data
// file from the command line or dropped on the window, the name of a data file on show, the about
// box and the settings saved however the window closes.
#include <QApplication>
#include <QDialogButtonBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QUrl>
#include <clocale>
#include <system_error>

#include "AppFormFixture.h"
#include "app/AddressDialog.h"
#include "platform/qt/FileDialog.h"

namespace talvernix {
namespace {

namespace fs = std::filesystem;

constexpr const char* kDesignSettings =
    "P001=1\r\nP002=1\r\nP003=1\r\nP004=1\r\nCateg=1\r\nWeb=\r\nRB1=1\r\nRB2=0\r\nTOP=0\r\n"
    "LEFT=0\r\n";

class DesktopPathTest : public AppFormTest {
 protected:
  // Runs the form's dialogs through answer; records what they were.
  void answerDialogs(std::function<int(QDialog&)> answer) {
    form->setDialogRunner([this, answer](QDialog& d) {
      ++dialogsRun;
      return answer(d);
    });
  }
  fs::path sample() const { return fs::path(TALVERNIX_SAMPLES) / "GameData.J23"; }
  bool holdsClub(const char* club) const {
    for (const auto& list : form->groupLists().lists)
      for (const auto& team : list)
        if (utf8(team->clubName) == club) return true;
    return false;
  }
  // A drag of urls entering the window, and its drop; whether each was accepted.
  std::pair<bool, bool> drag(const QList<QUrl>& urls) {
    QMimeData data;
    data.setUrls(urls);
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    enter.setAccepted(false);
    QApplication::sendEvent(form.get(), &enter);
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    drop.setAccepted(false);
    QApplication::sendEvent(form.get(), &drop);
    QApplication::processEvents();
    return {enter.isAccepted(), drop.isAccepted()};
  }
  // The caption of a menu item and of the menu that holds it.
  std::pair<std::string, std::string> menuItem(const char* name) const {
    for (QAction* m : form->menuBar()->actions())
      for (QAction* a : m->menu()->actions())
        if (a->objectName() == QString::fromUtf8(name))
          return {a->text().toStdString(), m->text().toStdString()};
    return {};
  }
  static QUrl local(const fs::path& path) {
    return QUrl::fromLocalFile(QString::fromStdString(path.string()));
  }

  int dialogsRun = 0;
};

TEST_F(DesktopPathTest, TheFirstStartWritesTheDesignSettingsWithoutABox) {
  start();
  EXPECT_TRUE(sink.messages.empty());
  EXPECT_EQ(settingsText().rfind(kDesignSettings, 0), 0u);
  // The no-data prompt also points at a saved file.
  QLabel* hint = label("LabelOpenFile");
  EXPECT_TRUE(shown(hint));
  EXPECT_NE(text(hint).find("別ファイルの読込"), std::string::npos);
  EXPECT_NE(text(hint).find("Ctrl+R"), std::string::npos);
  EXPECT_EQ(hint->x(), label("Label7")->x());
  EXPECT_GT(hint->y(), label("Label7")->y() + label("Label7")->height());
  form->webAddress = "https://example.org/results";
  trigger("Web1");  // fetching: Label7 goes, and its hint with it
  EXPECT_FALSE(shown(hint));
}

TEST_F(DesktopPathTest, AFolderThatCannotTakeTheSettingsStillSaysSo) {
  form = std::make_unique<TForm1>(folder() / "gone", 0, &sink);
  form->setSystemMetricsSource(testMetrics);
  form->setScreenAreasSource(screenAreas);
  form->show();
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].text.rfind("OPEN不可", 0), 0u);
  EXPECT_EQ(sink.messages[0].caption, (folder() / "gone" / "Talvernix.ini").string());
}

TEST_F(DesktopPathTest, TheAddressItemShowsTheAddressAndSavesItAtOnce) {
  writeSettingsText("Web=https://example.jp/\x8C\x8B\x89\xCA\r\n");  // "結果" in CP932
  TForm1& f = start();
  EXPECT_EQ(menuItem("WebAddr1"),
            std::make_pair(std::string("結果ページのアドレス…"), std::string("File(&F)")));
  QString shownAddress;
  answerDialogs([&](QDialog& d) {
    auto* edit = d.findChild<QLineEdit*>(QStringLiteral("AddressEdit"));
    shownAddress = edit->text();
    edit->setText(QStringLiteral(" https://example.jp/results?y=2026 "));
    d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    return d.result();
  });
  trigger("WebAddr1");
  EXPECT_EQ(dialogsRun, 1);
  EXPECT_EQ(shownAddress.toStdString(), "https://example.jp/結果");
  EXPECT_EQ(f.webAddress, "https://example.jp/results?y=2026");
  EXPECT_NE(settingsText().find("\r\nWeb=https://example.jp/results?y=2026\r\n"),
            std::string::npos);

  // Cancelled, or no web address: nothing changes.
  const std::string saved = settingsText();
  answerDialogs([](QDialog& d) {
    d.findChild<QLineEdit*>(QStringLiteral("AddressEdit"))->setText(QStringLiteral("ftp://x/"));
    d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();  // disabled
    return d.result();
  });
  trigger("WebAddr1");
  answerDialogs([](QDialog&) { return int(QDialog::Rejected); });
  trigger("WebAddr1");
  EXPECT_EQ(f.webAddress, "https://example.jp/results?y=2026");
  EXPECT_EQ(settingsText(), saved);
}

TEST_F(DesktopPathTest, WithoutAnAddressTheWebItemAsksForOne) {
  startWithSeason();
  answerDialogs([](QDialog&) { return int(QDialog::Rejected); });
  trigger("Web1");
  EXPECT_EQ(dialogsRun, 1);
  EXPECT_TRUE(sink.messages.empty());
  EXPECT_FALSE(shown(panel("Panel2")));
}

TEST_F(DesktopPathTest, AnOpenedFileIsNamedInTheStatusStripUntilTheOwnFileIsBack) {
  TForm1& f = startWithSeason();
  QLabel* name = label("LblDataFile");
  EXPECT_FALSE(shown(name));

  ASSERT_TRUE(f.openDataFile(sample()));
  EXPECT_EQ(f.currentDataPath, sample());
  EXPECT_TRUE(shown(name));
  EXPECT_NE(text(name).find("表示中のファイル："), std::string::npos);
  EXPECT_EQ(name->toolTip().toStdString(), sample().string());
  // Inside the status line, at its right end, and the legend keeps clear of it.
  QLabel* status = label("Lmess");
  EXPECT_EQ(name->parentWidget(), status);
  EXPECT_EQ(name->geometry().right(), status->width() - 1);
  EXPECT_EQ(status->contentsMargins().right(), name->width());
  EXPECT_FALSE(text(status).empty());
  trigger("N3");  // a view's legend leaves the name alone
  EXPECT_TRUE(shown(name));
  f.resize(700, f.height());  // a narrow window: the name keeps to the right, the legend clear
  EXPECT_EQ(name->geometry().right(), status->width() - 1);
  EXPECT_EQ(status->contentsMargins().right(), name->width());
  EXPECT_LT(name->width(), 520);

  ASSERT_TRUE(f.openDataFile(folder() / "GameData.J23"));
  EXPECT_FALSE(shown(name));
  EXPECT_EQ(status->contentsMargins().right(), 0);
}

TEST_F(DesktopPathTest, AFileThatCannotBeOpenedIsReportedAndTheDataStays) {
  TForm1& f = startWithSeason();
  const auto before = f.groupLists()[0].size();
  ASSERT_FALSE(f.openDataFile(folder() / "missing.J23"));
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].text, "試合データファイルを読み込めません\n" +
                                       (folder() / "missing.J23").string() +
                                       "\nNo such file or directory");
  EXPECT_EQ(f.currentDataPath, folder() / "GameData.J23");
  EXPECT_EQ(f.groupLists()[0].size(), before);
  EXPECT_FALSE(shown(label("LblDataFile")));
}

// A system message comes in the system's own encoding (UTF-8 under a Japanese locale) and must
// reach the message box unchanged, not read as CP932.
TEST_F(DesktopPathTest, UnderAJapaneseLocaleTheReasonReadsAsTheSystemGivesIt) {
  const std::string was = std::setlocale(LC_ALL, nullptr);
  if (std::setlocale(LC_ALL, "ja_JP.UTF-8") == nullptr) GTEST_SKIP() << "no ja_JP.UTF-8 locale";
  TForm1& f = startWithSeason();
  const bool opened = f.openDataFile(folder() / "missing.J23");
  const std::string reason = std::make_error_code(std::errc::no_such_file_or_directory).message();
  std::setlocale(LC_ALL, was.c_str());
  EXPECT_FALSE(opened);
  EXPECT_EQ(reason, "そのようなファイルやディレクトリはありません");
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].text, "試合データファイルを読み込めません\n" +
                                       (folder() / "missing.J23").string() + "\n" + reason);
}

// A folder name outside CP932 opens, shows and is remembered byte for byte.
TEST_F(DesktopPathTest, AFolderWithCharactersOutsideCp932OpensAndIsRemembered) {
  const fs::path dir = folder() / u8"Données 📁";
  fs::create_directories(dir);
  fs::copy_file(sample(), dir / "GameData.J23");
  TForm1& f = startWithSeason();
  ASSERT_TRUE(f.openDataFile(dir / "GameData.J23"));
  EXPECT_EQ(f.currentDataPath, dir / "GameData.J23");
  EXPECT_NE(label("LblDataFile")->toolTip().toStdString().find("Données 📁"), std::string::npos);

  trigger("N7");  // the dated copy goes beside the file on show, and the notice names it
  const std::string status = text(label("Lmess"));
  EXPECT_NE(status.find((dir / "TX").string()), std::string::npos) << status;

  struct Recording : FileDialog {
    std::optional<fs::path> chooseOpenFile(QWidget*, const OpenFileRequest& request) override {
      folder = request.folder;
      return std::nullopt;
    }
    fs::path folder;
  } dialog;
  form->setFileDialog(&dialog);
  trigger("N8");
  EXPECT_EQ(dialog.folder, dir);
}

TEST_F(DesktopPathTest, AFileArgumentOpensOnTheFirstStart) {
  // As main does it: the window first, then the file.
  TForm1& f = start();
  sink.messages.clear();
  ASSERT_TRUE(f.openDataFile(sample()));
  EXPECT_TRUE(sink.messages.empty());
  EXPECT_TRUE(shown(panel("PanelBack")));
  EXPECT_FALSE(shown(label("LabelWeb")));
  EXPECT_FALSE(shown(label("LabelOpenFile")));
  EXPECT_TRUE(shown(label("LblDataFile")));
}

TEST_F(DesktopPathTest, OnlyOneLocalFileIsTakenFromADrop) {
  TForm1& f = startWithSeason();
  fs::create_directory(folder() / "seasons");
  const std::vector<std::pair<QList<QUrl>, const char*>> refused{
      {{QUrl(QStringLiteral("https://example.jp/GameData.J23"))}, "a web address"},
      {{local(folder() / "seasons")}, "a folder"},
      {{local(sample()), local(folder() / "GameData.J23")}, "two files"},
      {{local(folder() / "missing.J23")}, "no such file"},
      {{}, "nothing"}};
  for (const auto& [urls, what] : refused) {
    SCOPED_TRACE(what);
    EXPECT_EQ(drag(urls), std::make_pair(false, false));
    EXPECT_EQ(f.currentDataPath, folder() / "GameData.J23");
  }
  EXPECT_EQ(drag({local(sample())}), std::make_pair(true, true));
  EXPECT_EQ(f.currentDataPath, sample());
  EXPECT_TRUE(shown(label("LblDataFile")));
  EXPECT_TRUE(sink.messages.empty());
}

TEST_F(DesktopPathTest, TheAboutBoxNamesTheFolderOfTheFiles) {
  start();
  EXPECT_EQ(menuItem("About1"),
            std::make_pair(std::string("Talvernixについて"), std::string("Info")));
  QString title, body;
  answerDialogs([&](QDialog& d) {
    auto* box = qobject_cast<QMessageBox*>(&d);
    if (box != nullptr) body = box->text();
    title = d.windowTitle();
    return int(QDialog::Accepted);
  });
  trigger("About1");
  EXPECT_EQ(dialogsRun, 1);
  EXPECT_EQ(title.toStdString(), "Talvernixについて");
  EXPECT_TRUE(body.contains(QString::fromStdString(folder().string()))) << body.toStdString();
  EXPECT_TRUE(body.contains(QStringLiteral(QT_VERSION_STR)));
  EXPECT_TRUE(body.contains(QStringLiteral("MIT License")));
}

TEST_F(DesktopPathTest, TheCloseBoxSavesAsQuitDoesAndOnlyOnce) {
  writeSettingsText("RB2=1\r\nTOP=5\r\nLEFT=6\r\nWID=1200\r\nHI=900\r\n");
  start();
  checkBox("CheckBox4")->setChecked(false);
  form->close();
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(settingsText(),
            "P001=1\r\nP002=1\r\nP003=1\r\nP004=0\r\nCateg=1\r\nWeb=\r\nRB1=0\r\nRB2=1\r\n"
            "TOP=5\r\nLEFT=6\r\nWID=1200\r\nHI=900\r\nFontStep=0\r\nMyClub=\r\n");

  // Quitting through the menu writes once: one failure, one box.
  form.reset();
  start();
  fs::permissions(settingsFile(), fs::perms(0444));
  trigger("Q1");
  EXPECT_FALSE(form->isVisible());
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].text, "OPEN不可\n\nPermission denied");
}

TEST_F(DesktopPathTest, AWindowDestroyedOrNeverShownWritesNothing) {
  writeSettingsText("TOP=5\r\n");
  start();
  form.reset();
  EXPECT_EQ(settingsText(), "TOP=5\r\n");

  form = std::make_unique<TForm1>(folder(), 0, &sink);
  form->close();
  form.reset();
  EXPECT_EQ(settingsText(), "TOP=5\r\n");
}

}  // namespace
}  // namespace talvernix
