// The settings file through the window: values applied to the controls at start, the file
// written by "終了(&Q)" and by the close box, the first run, and a round trip.
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

#include "AppFormFixture.h"

namespace talvernix {
namespace {

using SettingsTest = AppFormTest;

TEST_F(SettingsTest, StoredValuesAreAppliedToTheControls) {
  // A check box takes 1 and 2 as checked, and 0 and x as unchecked. The lower-case web key is
  // accepted, and its value keeps the space.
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
  // Both buttons are stored as 1, but they exclude each other, and the second one ends up checked.
  EXPECT_FALSE(radioButton("RadioButton1")->isChecked());
  EXPECT_TRUE(radioButton("RadioButton2")->isChecked());
  const SystemMetrics m = testMetrics();
  EXPECT_EQ(f.pos(), QPoint(40, 30));
  // WID and HI are outer sizes: the frame comes off on both sides, and the caption off the height
  // once more.
  EXPECT_EQ(f.width() + 2 * m.cxFrame, 1000);
  EXPECT_EQ(f.height() + 2 * m.cyFrame + m.cyCaption, 800);
  // The settings were read: no message.
  EXPECT_TRUE(sink.messages.empty());
}

TEST_F(SettingsTest, QuitAndTheCloseBoxBothWriteTheFile) {
  const std::string stored =
      "P003=2\r\nP004=x\r\nRB2=1\r\nTOP=5\r\nLEFT=6\r\nWID=1200\r\nHI=900\r\n";
  // Keys absent from the stored text come back with their defaults, such as P001=1 and Categ=1,
  // and odd values are normalised: P003=2 becomes 1 and P004=x becomes 0. The order of the lines
  // is part of the comparison.
  const std::string rewritten =
      "P001=1\r\nP002=1\r\nP003=1\r\nP004=0\r\nCateg=1\r\nWeb=\r\nRB1=0\r\nRB2=1\r\n"
      "TOP=5\r\nLEFT=6\r\nWID=1200\r\nHI=900\r\nFontStep=0\r\nMyClub=\r\n";
  writeSettingsText(stored);
  TForm1& f = start();
  f.close();
  EXPECT_EQ(settingsText(), rewritten);

  // The first window goes before the stored text is put back, so both ways of closing start from
  // the same file.
  form.reset();
  writeSettingsText(stored);
  TForm1& g = start();
  trigger("Q1");
  EXPECT_FALSE(g.isVisible());
  EXPECT_EQ(settingsText(), rewritten);
}

TEST_F(SettingsTest, FirstRunWritesTheDesignValuesWithoutABoxAndQuitRewritesThem) {
  start();
  EXPECT_TRUE(sink.messages.empty());
  EXPECT_TRUE(std::filesystem::exists(settingsFile()));
  EXPECT_EQ(comboBox("ComboBox1")->currentIndex(), 1);
  EXPECT_TRUE(radioButton("RadioButton1")->isChecked());
  trigger("Q1");
  const std::string saved = settingsText();
  // Searching backwards from position 0 can match only at the start, so this is a prefix test; the
  // window size and later keys are left open.
  EXPECT_EQ(saved.rfind("P001=1\r\nP002=1\r\nP003=1\r\nP004=1\r\nCateg=1\r\nWeb=\r\nRB1=1\r\n"
                        "RB2=0\r\nTOP=0\r\nLEFT=0\r\n",
                        0),
            0u);
  EXPECT_FALSE(std::filesystem::exists(folder() / "Talvernix.ini.tmp"));
}

TEST_F(SettingsTest, RoundTripThroughTheControls) {
  // The equals sign inside the value must not split the line again.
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
  // Had the first line counted, the index would be 0; the later 5 replaces it and falls back to 1,
  // which is also what gets saved.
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
  // The panels stack at y = 0, 240, 480 and 720, each 239 high, which leaves one pixel between
  // them.
  for (size_t k = 0; k < 4; ++k)
    EXPECT_EQ(groupPanels()[k]->geometry(), QRect(0, 240 * static_cast<int>(k), 1430, 239));
  trigger("Q1");
  // The fallback shapes the layout only: both buttons are still saved as 0.
  EXPECT_NE(settingsText().find("RB1=0\r\nRB2=0\r\n"), std::string::npos);
}

}  // namespace
}  // namespace talvernix
