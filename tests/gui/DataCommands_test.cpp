// The data commands of the window: the results page, the paste, dated copies, opening another
// data file, the notice strip and the table copy, with the clipboard, browser, open dialog and
// clock replaced by stand-ins.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <fstream>

#include "AppFormFixture.h"
#include "platform/qt/Clipboard.h"
#include "platform/qt/FileDialog.h"
#include "platform/qt/UrlOpener.h"
#include "presentation/TableText.h"
#include "views/ViewFrame.h"

namespace talvernix {
namespace {

namespace fs = std::filesystem;

class FakeOpener : public UrlOpener {
 public:
  bool openUrl(const QString& address) override {
    opened.push_back(address.toStdString());
    return browserStarts;
  }
  std::vector<std::string> opened;
  bool browserStarts = true;
};

class FakeDialog : public FileDialog {
 public:
  std::optional<fs::path> chooseOpenFile(QWidget*, const OpenFileRequest& r) override {
    request = r;
    ++calls;
    return answer;
  }
  std::optional<fs::path> answer;
  OpenFileRequest request;
  int calls = 0;
};

std::string fileBytes(const fs::path& path) {
  return readWholeFile(path).value_or("<missing>");
}

std::string fixtureBytes(const char* name) {
  return fileBytes(fs::path(TALVERNIX_TEST_DATA) / name);
}

// A stored data file as a browser hands it out (UTF-8): full-width katakana, letters and digits
// in places, every PK result on its own line under its score.
std::string browserText(const std::string& storedCp932, const std::string& lineEnd) {
  std::string text = utf8(storedCp932);
  auto replaceAll = [&text](const std::string& from, const std::string& to) {
    for (size_t i = text.find(from); i != std::string::npos; i = text.find(from, i + to.size()))
      text.replace(i, from.size(), to);
  };
  replaceAll("\r\n", "\n");
  replaceAll(" \t(PK", "\n(PK");
  replaceAll("ｼｰｽﾞﾝ", "シーズン");
  replaceAll("ｸﾞﾙｰﾌﾟ", "グループ");
  replaceAll("(PK4-5)", "（ＰＫ４-５）");
  replaceAll("25,000", "２５,０００");
  replaceAll("\n", lineEnd);
  return text;
}

QDateTime at(int h, int m, int s) {
  return QDateTime(QDate(2026, 3, 15), QTime(h, m, s));
}

class DataCommandsTest : public AppFormTest {
 protected:
  TForm1& startWith(const char* fixture) {
    useDataFile(fixture);
    writeSettingsText("");
    TForm1& f = start();
    f.setClipboard(&clipboard);
    f.setUrlOpener(&opener);
    f.setFileDialog(&dialog);
    f.setClock([this] { return now; });
    f.webAddress = "https://example.org/results";
    return f;
  }
  bool groupHolds(int list, const char* club) const {
    for (const auto& team : form->groupLists()[list])
      if (utf8(team->clubName) == club) return true;
    return false;
  }
  std::string gridText(const StringGrid* grid) const {
    return utf8(copyGridText(grid->model(), GridRect{}));
  }

  FakeClipboard clipboard;
  FakeOpener opener;
  FakeDialog dialog;
  QDateTime now = at(14, 5, 9);
};

// Without a web address the address dialog comes first: the page opens with the address
// entered there; a cancelled dialog opens nothing, and the paste panel shows all the same for a
// list copied from a page opened by hand.
TEST_F(DataCommandsTest, WebOpensOnlyWebAddressesAndAsksForAMissingOne) {
  struct Case {
    const char* address;
    const char* entered;  // typed into the address dialog; nullptr: the dialog is cancelled
    const char* opened;   // nullptr: nothing opens
  };
  const std::vector<Case> cases{
      {"https://example.org/match/results", nullptr, "https://example.org/match/results"},
      {"HTTP://example.org/a?b=1&c=2", nullptr, "HTTP://example.org/a?b=1&c=2"},
      {"", nullptr, nullptr},
      {"", "https://example.org/entered", "https://example.org/entered"},
      {"file:///etc/passwd", nullptr, nullptr},
      {"javascript:alert(1)", "https://example.org/x", "https://example.org/x"},
      {"calc.exe", nullptr, nullptr},
      {"https://", nullptr, nullptr}};
  TForm1& f = startWith("app_season.J23");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    opener.opened.clear();
    sink.messages.clear();
    button("Button2")->click();
    label("Label7")->show();
    f.webAddress = cp932(c.address);
    int dialogs = 0;
    f.setDialogRunner([&](QDialog& d) {
      ++dialogs;
      auto* edit = d.findChild<QLineEdit*>();
      if (c.entered == nullptr || edit == nullptr) return int(QDialog::Rejected);
      edit->setText(QString::fromUtf8(c.entered));
      return int(QDialog::Accepted);
    });
    trigger("Web1");
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(dialogs, isWebAddress(QString::fromUtf8(c.address)) ? 0 : 1);
    EXPECT_FALSE(shown(panel("PanelBack")));
    EXPECT_TRUE(shown(panel("Panel2")));
    if (c.opened == nullptr) {
      EXPECT_TRUE(opener.opened.empty());
      EXPECT_EQ(f.webAddress, cp932(c.address));
      continue;
    }
    EXPECT_EQ(opener.opened, std::vector<std::string>{c.opened});
    EXPECT_TRUE(shown(panel("Panel2")));
    EXPECT_EQ(panel("Panel2")->pos(), QPoint(1, panel("Panel1")->height() + 1));
    EXPECT_TRUE(shown(label("LabelWeb")));
    EXPECT_FALSE(shown(label("Label7")));
    EXPECT_EQ(f.focusWidget(), button("Button1"));
    if (c.entered != nullptr) {
      EXPECT_EQ(f.webAddress, c.entered);
      EXPECT_NE(settingsText().find(std::string("Web=") + c.entered), std::string::npos);
    }
  }
}

// Line breaks pasted into the address would write settings lines of their own.
TEST_F(DataCommandsTest, AnAddressWithControlCharactersIsRefused) {
  TForm1& f = startWith("app_season.J23");
  f.webAddress.clear();
  const QString attack =
      QStringLiteral("https://example.com/a\r\nFontStep=40\r\nP001=0\r\nCateg=0");
  f.setDialogRunner([&](QDialog& d) {
    auto* edit = d.findChild<QLineEdit*>();
    edit->setText(attack);
    // OK stays off, with a hint; Enter does not accept.
    EXPECT_FALSE(d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->isEnabled());
    EXPECT_TRUE(d.findChild<QLabel*>(QStringLiteral("AddressHint"))->text().contains(
        QStringLiteral("制御文字")));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(edit, &enter);
    EXPECT_EQ(d.result(), int(QDialog::Rejected));
    return int(QDialog::Accepted);  // as if it had been accepted all the same
  });
  trigger("WebAddr1");
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_NE(sink.messages[0].text.find("制御文字"), std::string::npos);
  EXPECT_EQ(f.webAddress, "");
  f.close();
  EXPECT_EQ(settingsText().find("FontStep=40"), std::string::npos);
  EXPECT_NE(settingsText().find("\r\nWeb=\r\n"), std::string::npos);
}

// A browser that cannot be started: the message gives the address, and the paste panel stays
// for a page opened by hand.
TEST_F(DataCommandsTest, NoBrowserSaysSoWithTheAddress) {
  startWith("app_season.J23");
  opener.browserStarts = false;
  trigger("Web1");
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_NE(sink.messages[0].text.find("ブラウザを起動できませんでした"), std::string::npos);
  EXPECT_NE(sink.messages[0].text.find("https://example.org/results"), std::string::npos);
  EXPECT_TRUE(shown(panel("Panel2")));
}

TEST_F(DataCommandsTest, EnterOnThePasteButtonPastes) {
  TForm1& f = startWith("app_season.J23");
  clipboard.in = browserText(fixtureBytes("cli_season.J23"), "\r\n");
  trigger("Web1");
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(f.focusWidget(), &enter);
  EXPECT_EQ(fileBytes(folder() / "GameData.J23"), fixtureBytes("cli_season.J23"));
  EXPECT_FALSE(shown(panel("Panel2")));
}

// Through the system clipboard (Qt's offscreen one): CR LF and bare LF give the same file.
TEST_F(DataCommandsTest, PasteStoresTheNormalisedTextAndShowsItsTables) {
  for (const char* lineEnd : {"\r\n", "\n"}) {
    SCOPED_TRACE(lineEnd[0] == '\r' ? "crlf" : "lf");
    TForm1& f = startWith("app_season.J23");
    f.setClipboard(nullptr);
    QGuiApplication::clipboard()->setText(
        QString::fromStdString(browserText(fixtureBytes("cli_season.J23"), lineEnd)));
    trigger("Web1");
    button("Button1")->click();
    EXPECT_EQ(fileBytes(folder() / "GameData.J23"), fixtureBytes("cli_season.J23"));
    EXPECT_TRUE(shown(panel("PanelBack")));
    EXPECT_FALSE(shown(panel("Panel2")));
    EXPECT_NE(gridText(grid("SG001")).find("栃木SC"), std::string::npos);
    EXPECT_TRUE(sink.messages.empty());
    // The notice strip says what came in, up to which date.
    ASSERT_GT(f.season().games().size(), 0u);
    EXPECT_EQ(text(label("Label6")), std::to_string(f.season().games().size()) +
                                         "試合を読み込みました（" + f.season().dateText() + "）");
    EXPECT_TRUE(shown(panel("Panel3")));
    EXPECT_GE(panel("Panel3")->width(), label("Label6")->x() + label("Label6")->width());
    // A paste updates the records in place; clubs of the old data stay.
    EXPECT_TRUE(groupHolds(0, "札幌"));
    EXPECT_EQ(f.currentDataPath, folder() / "GameData.J23");
    form.reset();
    fs::remove(folder() / "GameData.J23");
  }
}

TEST_F(DataCommandsTest, ClipboardWithoutTextChangesNothing) {
  startWith("app_season.J23");
  const std::string before = gridText(grid("SG001"));
  trigger("Web1");
  button("Button1")->click();
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].text, "クリップボードに貼り付けるテキストがありません");
  EXPECT_EQ(sink.messages[0].caption, "");  // the application's title
  EXPECT_EQ(fileBytes(folder() / "GameData.J23"), fixtureBytes("app_season.J23"));
  EXPECT_EQ(gridText(grid("SG001")), before);
  EXPECT_TRUE(shown(panel("PanelBack")));
  EXPECT_FALSE(shown(panel("Panel2")));
}

// The paste would be gone at quit: the tables stay those of the file on disk.
TEST_F(DataCommandsTest, PasteThatCannotBeStoredSaysSoAndKeepsTheOldFileAndItsTables) {
  startWith("app_season.J23");
  // A read-only data file is not replaced (even for root: its owner's write bit is off).
  fs::permissions(folder() / "GameData.J23", fs::perms(0444));
  clipboard.in = browserText(fixtureBytes("cli_season.J23"), "\r\n");
  button("Button1")->click();
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].text, "試合データファイルに書き込めません\n" +
                                       (folder() / "GameData.J23").string() +
                                       "\n読み取り専用のファイルです");
  EXPECT_EQ(fileBytes(folder() / "GameData.J23"), fixtureBytes("app_season.J23"));
  EXPECT_EQ(gridText(grid("SG001")).find("栃木SC"), std::string::npos);
  EXPECT_NE(gridText(grid("SG001")).find("札幌"), std::string::npos);
  EXPECT_TRUE(shown(panel("PanelBack")));
}

TEST_F(DataCommandsTest, DatedCopiesAreNamedByTheSecondAndGoBesideTheCurrentFile) {
  TForm1& f = startWith("app_season.J23");
  const fs::path first = folder() / "TX20260315_50709.j23";
  trigger("N7");
  EXPECT_EQ(fileBytes(first), fixtureBytes("app_season.J23"));
  // The notice names the file written; the status line its folder as well.
  EXPECT_EQ(text(label("Label6")), "File名   TX20260315_50709.j23");
  EXPECT_TRUE(shown(panel("Panel3")));
  EXPECT_EQ(text(label("Lmess")), " ◆確認◆ 出力ファイル：" + first.string());
  EXPECT_EQ(label("Lmess")->palette().color(QPalette::WindowText), QColor(255, 0, 0));

  // The same second gives the same name: the second copy takes the next free one, and the first
  // stays.
  std::ofstream(folder() / "GameData.J23", std::ios::binary | std::ios::trunc) << "changed";
  trigger("N7");
  EXPECT_EQ(fileBytes(first), fixtureBytes("app_season.J23"));
  EXPECT_EQ(fileBytes(folder() / "TX20260315_50709-2.j23"), "changed");
  EXPECT_EQ(text(label("Lmess")),
            " ◆確認◆ 出力ファイル：" + (folder() / "TX20260315_50709-2.j23").string());
  now = at(0, 0, 7);
  trigger("N7");
  EXPECT_EQ(fileBytes(folder() / "TX20260315_7.j23"), "changed");

  button("Button4")->click();
  EXPECT_FALSE(shown(panel("Panel3")));

  // After opening a file elsewhere the copy goes to that folder; a paste still writes beside
  // the program.
  fs::create_directory(folder() / "archive");
  fs::copy_file(fs::path(TALVERNIX_TEST_DATA) / "cli_season.J23", folder() / "archive/old.J23");
  dialog.answer = folder() / "archive/old.J23";
  trigger("N8");
  trigger("N7");
  EXPECT_EQ(fileBytes(folder() / "archive/TX20260315_7.j23"), fixtureBytes("cli_season.J23"));
  clipboard.in = browserText(fixtureBytes("app_season.J23"), "\r\n");
  button("Button1")->click();
  EXPECT_EQ(fileBytes(folder() / "GameData.J23"), fixtureBytes("app_season.J23"));
  EXPECT_EQ(f.currentDataPath, folder() / "archive/old.J23");
}

#ifndef _WIN32
// A link planted under the name of the next dated copy is left alone: the copy takes the next
// free name instead of writing the file the link leads to.
TEST_F(DataCommandsTest, ADatedCopyNeverWritesThroughAPlantedLink) {
  startWith("app_season.J23");
  std::ofstream(folder() / "victim") << "victim";
  fs::create_symlink(folder() / "victim", folder() / "TX20260315_50709.j23");
  trigger("N7");
  EXPECT_EQ(fileBytes(folder() / "victim"), "victim");
  EXPECT_TRUE(fs::is_symlink(folder() / "TX20260315_50709.j23"));
  EXPECT_EQ(fileBytes(folder() / "TX20260315_50709-2.j23"), fixtureBytes("app_season.J23"));
}
#endif

TEST_F(DataCommandsTest, DatedCopyOfAMissingFileSaysSo) {
  startWith("app_season.J23");
  fs::remove(folder() / "GameData.J23");
  trigger("N7");
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].text, "入力ファイルor出力ファイルがOPENできません");
  EXPECT_EQ(sink.messages[0].caption, "File Open Error");
  EXPECT_TRUE(shown(panel("Panel3")));
  EXPECT_FALSE(fs::exists(folder() / "TX20260315_50709.j23"));
}

TEST_F(DataCommandsTest, OpeningAnotherFileReplacesTheRecordsOrKeepsThemWhenUnreadable) {
  TForm1& f = startWith("app_season.J23");
  trigger("N8");  // cancelled
  EXPECT_EQ(dialog.calls, 1);
  EXPECT_EQ(dialog.request.title.toStdString(), "読込む結果Fileを指定");
  EXPECT_EQ(dialog.request.filter.toStdString(), "試合結果|*.J23|全てのファイル|*.*");
  EXPECT_EQ(dialog.request.filterIndex, 1);
  EXPECT_EQ(
      qtNameFilters(dialog.request.filter),
      (QStringList{QStringLiteral("試合結果 (*.J23)"), QStringLiteral("全てのファイル (*)")}));
  EXPECT_TRUE(groupHolds(0, "札幌"));

  const std::string before = gridText(grid("SG001"));
  const std::string status = text(label("Lmess"));
  for (const fs::path& unreadable : {folder() / "none.J23", folder()}) {
    SCOPED_TRACE(unreadable.string());
    dialog.answer = unreadable;
    trigger("N8");
    EXPECT_EQ(text(label("Lmess")), " ◆試合データがないのでWebから取得する");
    EXPECT_EQ(gridText(grid("SG001")), before);
    EXPECT_TRUE(groupHolds(0, "札幌"));
    EXPECT_TRUE(shown(panel("PanelBack")));
    EXPECT_EQ(f.currentDataPath, folder() / "GameData.J23");
  }

  std::ofstream(folder() / "other.txt", std::ios::binary) << fixtureBytes("cli_season.J23");
  dialog.answer = folder() / "other.txt";
  trigger("N8");
  EXPECT_EQ(f.currentDataPath, folder() / "other.txt");
  EXPECT_FALSE(groupHolds(0, "札幌"));
  EXPECT_NE(gridText(grid("SG001")).find("栃木SC"), std::string::npos);
}

// The reader's fixtures, opened and (those of a clipboard's Unicode) pasted: each gives the same
// season, or a message that names why it cannot be read, never one that says it has no games.
TEST_F(DataCommandsTest, EveryEncodingAndLineEndGivesTheSameSeasonOrSaysWhyNot) {
  const fs::path fixtures = fs::path(TALVERNIX_TEST_DATA) / "reader";
  const std::string season = fileBytes(fixtures / "season.J23");
  TForm1& f = startWith("cli_season.J23");
  std::ifstream cases(fixtures / "cases.tsv");
  for (std::string line; std::getline(cases, line);) {
    if (line.empty() || line[0] == '#') continue;
    const std::string name = line.substr(0, line.find('\t'));
    SCOPED_TRACE(name);
    const bool readable = line.ends_with("\tseason.J23");
    sink.messages.clear();
    dialog.answer = fixtures / name;
    trigger("N8");
    if (readable) {
      EXPECT_EQ(f.season().gameText(), season);
      EXPECT_TRUE(sink.messages.empty());
    } else {
      ASSERT_EQ(sink.messages.size(), 1u);
      EXPECT_TRUE(sink.messages[0].text.starts_with("試合データファイルを読み込めません\n" +
                                                    dialog.answer->string() + "\n"))
          << sink.messages[0].text;
      EXPECT_EQ(sink.messages[0].text.find("ありません"), std::string::npos);
    }
    if (!name.starts_with("utf8_")) continue;
    sink.messages.clear();
    clipboard.in = fileBytes(fixtures / name);
    trigger("Web1");
    button("Button1")->click();
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(fileBytes(folder() / "GameData.J23"), season);
  }
}

// Only new data shapes the grids once more after the build: a paste drops the widths that view 50
// fitted to its marks, a category switch keeps them.
TEST_F(DataCommandsTest, NewDataReshapesTheGridsWhereACategorySwitchKeepsTheFittedWidths) {
  TForm1& f = startWith("app_season.J23");
  trigger("HomeAway1");
  const GridModel& sg001 = grid("SG001")->model();
  const int fitted = sg001.colWidth(4);
  const int designed = 20 * digitWidth(f.viewContext());
  ASSERT_NE(fitted, designed);

  comboBox("ComboBox1")->setCurrentIndex(1);
  emit comboBox("ComboBox1")->activated(1);
  EXPECT_EQ(sg001.colWidth(4), fitted);

  clipboard.in = browserText(fixtureBytes("app_season.J23"), "\r\n");
  button("Button1")->click();
  EXPECT_EQ(f.viewMode(), 50);
  EXPECT_EQ(sg001.colWidth(4), designed);
  EXPECT_TRUE(shown(grid("SG001")));
}

TEST_F(DataCommandsTest, NewDataInACrossGroupViewKeepsTheCrossGroupGridOnShow) {
  struct Case {
    const char* name;
    std::vector<const char*> commands;
    int view;
    bool paste;
  };
  const std::vector<Case> cases{{"ranking, paste", {"AllRank"}, 11, true},
                                {"ranking, open", {"AllRank"}, 11, false},
                                {"attendance, paste", {"N6", "N13"}, 92, true},
                                {"attendance, open", {"N6", "N13"}, 92, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TForm1& f = startWith("app_season.J23");
    for (const char* command : c.commands) trigger(command);
    ASSERT_TRUE(shown(panel("Panel6")));
    if (c.paste) {
      clipboard.in = browserText(fixtureBytes("cli_season.J23"), "\r\n");
      trigger("Web1");
      button("Button1")->click();
    } else {
      fs::copy_file(fs::path(TALVERNIX_TEST_DATA) / "cli_season.J23", folder() / "new.J23",
                    fs::copy_options::overwrite_existing);
      dialog.answer = folder() / "new.J23";
      trigger("N8");
    }
    EXPECT_EQ(f.viewMode(), c.view);
    EXPECT_TRUE(shown(panel("Panel6")));
    for (QWidget* panel : {panel("P001"), panel("P002"), panel("P003"), panel("P004")})
      EXPECT_FALSE(shown(panel));
    EXPECT_NE(gridText(grid("StringGrid5")).find("栃木SC"), std::string::npos);
    form.reset();
    fs::remove(folder() / "GameData.J23");
  }
}

TEST_F(DataCommandsTest, TableCopyTakesTheClickedGridOrTheCrossGroupGrid) {
  TForm1& f = startWith("app_season.J23");
  trigger("N15");
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].text, "表をクリックしてから再実行");
  EXPECT_EQ(sink.messages[0].caption, "表が未選択");
  EXPECT_EQ(clipboard.writes, 0);

  // One selected cell copies the whole table, header row and label columns included.
  f.SG001Click(grid("SG002"));
  trigger("N15");
  const GridModel& sg002 = grid("SG002")->model();
  EXPECT_EQ(clipboard.out,
            copyGridText(sg002, GridRect{0, 0, sg002.colCount() - 1, sg002.rowCount() - 1}));
  EXPECT_EQ(utf8(clipboard.out).rfind("順.Team", 0), 0u) << utf8(clipboard.out);
  EXPECT_EQ(text(label("Lmess")), "クリップボードに貼り付けました");

  // A dragged range copies that range only.
  grid("SG002")->model().setSelection(GridRect{3, 1, 2, 2});
  trigger("N15");
  EXPECT_EQ(clipboard.out, sg002.cell(2, 1) + "\t" + sg002.cell(3, 1) + "\t\r\n" +
                               sg002.cell(2, 2) + "\t" + sg002.cell(3, 2) + "\t\r\n");

  // Two-line headers come out on one line.
  trigger("N5");
  f.SG001Click(grid("SG001"));
  trigger("N15");
  EXPECT_NE(utf8(clipboard.out).find("\t対J2  勝点\t"), std::string::npos);

  // The cross-group views copy their grid without a click.
  sink.messages.clear();
  checkBox("CheckBox1")->setChecked(false);  // clears the clicked panel
  trigger("N1");
  trigger("AllRank");
  trigger("N15");
  EXPECT_TRUE(sink.messages.empty());
  EXPECT_EQ(clipboard.out, copyGridText(grid("StringGrid5")->model(), GridRect{}));
}

}  // namespace
}  // namespace talvernix
