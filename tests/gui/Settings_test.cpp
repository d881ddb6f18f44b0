// The settings file through the window: values applied to the controls at start, the file
// written by "終了(&Q)" and by the close box, the first run, and a round trip.
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <filesystem>
#include <fstream>

#include "AppFormFixture.h"

namespace talvernix {
namespace {

using SettingsTest = AppFormTest;

TEST_F(SettingsTest, StoredValuesAreAppliedToTheControls) {
  writeSettingsText(
      "P001=0\r\nP002=1\r\nP003=2\r\nP004=x\r\nCateg=0\r\nweb=https://example.org/a b\r\n"
      "RB1=1\r\nRB2=1\r\nTOP=30\r\nLEFT=40\r\nWID=1000\r\nHI=800\r\n");
  TForm1& f = start();
  EXPECT_FALSE(checkBox("CheckBox1")->isChecked());
  EXPECT_TRUE(checkBox("CheckBox2")->isChecked());
  EXPECT_TRUE(checkBox("CheckBox3")->isChecked());
  EXPECT_FALSE(checkBox("CheckBox4")->isChecked());
  EXPECT_EQ(comboBox("ComboBox1")->currentIndex(), 0);
  EXPECT_EQ(comboBox("ComboBox1")->currentText().toStdString(), "J1");
  EXPECT_EQ(f.webAddress, "https://example.org/a b");
  EXPECT_FALSE(radioButton("RadioButton1")->isChecked());
  EXPECT_TRUE(radioButton("RadioButton2")->isChecked());
  const SystemMetrics m = testMetrics();
  EXPECT_EQ(f.pos(), QPoint(40, 30));
  EXPECT_EQ(f.width() + 2 * m.cxFrame, 1000);
  EXPECT_EQ(f.height() + 2 * m.cyFrame + m.cyCaption, 800);
  // The settings were read: no message.
  EXPECT_TRUE(sink.messages.empty());
}

TEST_F(SettingsTest, QuitAndTheCloseBoxBothWriteTheFile) {
  const std::string stored =
      "P003=2\r\nP004=x\r\nRB2=1\r\nTOP=5\r\nLEFT=6\r\nWID=1200\r\nHI=900\r\n";
  const std::string rewritten =
      "P001=1\r\nP002=1\r\nP003=1\r\nP004=0\r\nCateg=1\r\nWeb=\r\nRB1=0\r\nRB2=1\r\n"
      "TOP=5\r\nLEFT=6\r\nWID=1200\r\nHI=900\r\nFontStep=0\r\nMyClub=\r\n";
  writeSettingsText(stored);
  TForm1& f = start();
  f.close();
  EXPECT_EQ(settingsText(), rewritten);

  form.reset();
  writeSettingsText(stored);
  TForm1& g = start();
  trigger("Q1");
  EXPECT_FALSE(g.isVisible());
  EXPECT_EQ(settingsText(), rewritten);
}

#ifndef _WIN32
// "Talvernix.ini" and "DebFile.txt" are names the program gives its own files: a link planted
// under one is replaced by the file, and what it leads to, or would create, is never written.
TEST_F(SettingsTest, ALinkUnderTheProgramsOwnNamesIsReplacedNeverWrittenThrough) {
  namespace fs = std::filesystem;
  const fs::path elsewhere = folder() / "elsewhere";
  useDataFile("app_season.J23");
  for (const bool dangling : {false, true}) {
    SCOPED_TRACE(dangling ? "dangling links" : "links to files");
    form.reset();
    fs::remove_all(elsewhere);
    fs::create_directories(elsewhere);
    for (const char* name : {"Talvernix.ini", "DebFile.txt"}) {
      fs::remove(folder() / name);
      if (!dangling) std::ofstream(elsewhere / name) << "victim";
      fs::create_symlink(elsewhere / name, folder() / name);
    }
    TForm1& f = start(1);  // the debug log starts with the data
    f.close();
    for (const char* name : {"Talvernix.ini", "DebFile.txt"}) {
      SCOPED_TRACE(name);
      EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder() / name)));
      if (dangling)
        EXPECT_FALSE(fs::exists(elsewhere / name));
      else
        EXPECT_EQ(readWholeFile(elsewhere / name), "victim");
    }
    EXPECT_TRUE(settingsText().starts_with("P001=1\r\n"));
  }
}
#endif

// J1 has two groups: boxes 3 and 4 ticked in an older or edited file show no empty panels.
TEST_F(SettingsTest, J1ShowsNoPanelsForTheBoxesItDoesNotHave) {
  useDataFile("app_season.J23");
  writeSettingsText("P001=1\r\nP002=1\r\nP003=1\r\nP004=1\r\nCateg=0\r\n");
  start();
  ASSERT_TRUE(shown(panel("PanelBack")));
  EXPECT_TRUE(shown(groupPanels()[0]));
  EXPECT_TRUE(shown(groupPanels()[1]));
  EXPECT_FALSE(shown(groupPanels()[2]));
  EXPECT_FALSE(shown(groupPanels()[3]));
  // Both J1 panels share the room.
  EXPECT_GT(groupPanels()[1]->height(), panel("PanelBack")->height() / 3);
}

// An edited file with a control character in the address: the address is dropped, nothing else.
TEST_F(SettingsTest, AnAddressWithAControlCharacterIsDroppedOnReading) {
  writeSettingsText("Web=https://example.com/a\tFontStep=40\r\nCateg=0\r\n");
  TForm1& f = start();
  EXPECT_EQ(f.webAddress, "");
  EXPECT_EQ(comboBox("ComboBox1")->currentIndex(), 0);
}

TEST_F(SettingsTest, FirstRunWritesTheDesignValuesWithoutABoxAndQuitRewritesThem) {
  start();
  EXPECT_TRUE(sink.messages.empty());
  EXPECT_TRUE(std::filesystem::exists(settingsFile()));
  EXPECT_EQ(comboBox("ComboBox1")->currentIndex(), 1);
  EXPECT_TRUE(radioButton("RadioButton1")->isChecked());
  trigger("Q1");
  const std::string saved = settingsText();
  EXPECT_EQ(saved.rfind("P001=1\r\nP002=1\r\nP003=1\r\nP004=1\r\nCateg=1\r\nWeb=\r\nRB1=1\r\n"
                        "RB2=0\r\nTOP=0\r\nLEFT=0\r\n",
                        0),
            0u);
  EXPECT_FALSE(std::filesystem::exists(folder() / "Talvernix.ini.tmp"));
}

TEST_F(SettingsTest, RoundTripThroughTheControls) {
  const std::string web = "https://example.org/\x83\x65\x83\x58?q= 1";  // CP932 bytes kept
  writeSettingsText("Web=" + web + "\r\n");
  TForm1& f = start();
  checkBox("CheckBox2")->setChecked(false);
  radioButton("RadioButton2")->setChecked(true);
  f.move(12, 34);
  trigger("Q1");
  const QSize savedSize = f.size();

  form.reset();
  sink.messages.clear();
  TForm1& g = start();
  EXPECT_TRUE(sink.messages.empty());
  EXPECT_EQ(g.webAddress, web);
  EXPECT_FALSE(checkBox("CheckBox2")->isChecked());
  EXPECT_TRUE(checkBox("CheckBox1")->isChecked());
  EXPECT_TRUE(radioButton("RadioButton2")->isChecked());
  EXPECT_FALSE(radioButton("RadioButton1")->isChecked());
  EXPECT_EQ(g.pos(), QPoint(12, 34));
  EXPECT_EQ(g.size(), savedSize);
}

TEST_F(SettingsTest, AnUnknownCategoryReadsAsJ2J3) {
  writeSettingsText("Categ=0\r\nCateg=5\r\n");
  start();
  EXPECT_EQ(comboBox("ComboBox1")->currentIndex(), 1);
  trigger("Q1");
  EXPECT_NE(settingsText().find("Categ=1\r\n"), std::string::npos);
}

TEST_F(SettingsTest, NeitherLayoutButtonFallsBackTo4x1) {
  startWithSeason("RB1=0\r\nRB2=0\r\n");
  EXPECT_FALSE(radioButton("RadioButton1")->isChecked());
  EXPECT_FALSE(radioButton("RadioButton2")->isChecked());
  for (size_t k = 0; k < 4; ++k)
    EXPECT_EQ(groupPanels()[k]->geometry(), QRect(0, 240 * static_cast<int>(k), 1430, 239));
  trigger("Q1");
  EXPECT_NE(settingsText().find("RB1=0\r\nRB2=0\r\n"), std::string::npos);
}

}  // namespace
}  // namespace talvernix
