// "表を画像で保存…": the selected table or chart alone, as PNG at twice the screen's density or as
// SVG, through a save dialog that starts in the data file's folder.
#include <QImageReader>
#include <QXmlStreamReader>

#include "AppFormFixture.h"
#include "platform/GridGeometry.h"
#include "platform/qt/FileDialog.h"
#include "presentation/qt/RaceChartView.h"

namespace talvernix {
namespace {

namespace fs = std::filesystem;

// Stands in for the dialog: each save request is recorded in asked and gets the preset answer,
// where an empty optional means the user cancelled. The record lets a test tell a cancelled dialog
// from one that never opened.
class SaveAs : public FileDialog {
 public:
  std::optional<fs::path> answer;
  std::vector<SaveFileRequest> asked;

  std::optional<fs::path> chooseOpenFile(QWidget*, const OpenFileRequest&) override {
    return std::nullopt;
  }
  std::optional<fs::path> chooseSaveFile(QWidget*, const SaveFileRequest& request) override {
    asked.push_back(request);
    return answer;
  }
};

class SaveTableImageTest : public AppFormTest {
 protected:
  TForm1& startSaving() {
    TForm1& f = startWithSeason();
    f.setFileDialog(&dialog);
    return f;
  }
  SaveAs dialog;
};

TEST_F(SaveTableImageTest, TheSelectedTableAloneAsPngAtTwiceTheDensity) {
  startSaving();
  StringGrid* sg2 = grid("SG002");
  // The click signal is what selects the table for saving; no mouse event is needed.
  emit sg2->cellClicked();
  dialog.answer = folder() / "table.png";
  trigger("SaveTableImage");
  ASSERT_EQ(dialog.asked.size(), 1u);
  EXPECT_EQ(dialog.asked[0].folder, folder());
  EXPECT_TRUE(dialog.asked[0].suggestedName.endsWith(QStringLiteral("_EAST-B.png")))
      << dialog.asked[0].suggestedName.toStdString();
  EXPECT_TRUE(dialog.asked[0].filter.contains(QStringLiteral("*.svg")));
  EXPECT_TRUE(sink.messages.empty());

  // The whole table under the picture's band (52) and the group's name (22), twice over.
  QImageReader reader(QString::fromStdString((folder() / "table.png").string()));
  EXPECT_EQ(reader.format(), QByteArray("png"));
  GridGeometry whole = GridGeometry::fromModel(sg2->model());
  // The expected size comes from the model, not from the part on screen: a table drawn to 400 by
  // 200 gives 400 x 274, so an image of 800 x 548.
  const QSize logical(whole.cols().drawnEnd(), 52 + 22 + whole.rows().drawnEnd());
  EXPECT_EQ(reader.size(), logical * 2);
  EXPECT_NE(text(label("Lmess")).find((folder() / "table.png").string()), std::string::npos);
  EXPECT_EQ(text(label("Label6")), "File名   table.png");
}

TEST_F(SaveTableImageTest, AChartAsSvgWithALinePerClub) {
  startSaving();
  trigger("RacePoints");
  auto* chart = child<RaceChartView>("Chart3");
  emit chart->clubClicked(std::string());
  // The upper-case suffix must still choose SVG, which the XML parse below proves.
  dialog.answer = folder() / "chart.SVG";
  trigger("SaveTableImage");
  ASSERT_TRUE(fs::exists(folder() / "chart.SVG"));
  QFile file(QString::fromStdString((folder() / "chart.SVG").string()));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QXmlStreamReader xml(&file);
  int lines = 0;
  QStringList texts;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    // Either element counts as one club's line, so the total matches the race only while axes and
    // other decoration use other elements.
    if (xml.name() == QStringLiteral("polyline") || xml.name() == QStringLiteral("circle")) ++lines;
    // This stays last in the loop, since reading the text moves the reader on to the closing tag.
    if (xml.name() == QStringLiteral("text")) texts << xml.readElementText();
  }
  // The loop also ends on malformed XML, so reaching the end alone proves nothing.
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  EXPECT_EQ(lines, static_cast<int>(chart->race().lines.size()));
  // Without this, a race with no lines would pass as 0 equals 0.
  EXPECT_GT(lines, 0);
  // Its band says what it shows.
  for (const char* said : {"2026特別 百年構想リーグ J2･J3", "WEST-A", "勝点推移", "Talvernix"})
    EXPECT_TRUE(texts.contains(QString::fromUtf8(said))) << said;
  EXPECT_TRUE(texts.contains(QString::fromStdString(text(label("Label9"))))) << text(label("Label9"));
}

TEST_F(SaveTableImageTest, NoTableSelectedACancelAndAFileThatCannotBeWritten) {
  startSaving();
  dialog.answer = folder() / "table.png";
  trigger("SaveTableImage");
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].caption, "表が未選択");
  EXPECT_TRUE(dialog.asked.empty());

  emit grid("SG001")->cellClicked();
  // An empty answer is a cancel: the dialog has been asked once, and nothing is written.
  dialog.answer.reset();
  trigger("SaveTableImage");
  EXPECT_EQ(dialog.asked.size(), 1u);
  EXPECT_FALSE(fs::exists(folder() / "table.png"));

  // The gone folder is never created, so the write fails. The count of two messages also shows
  // that the cancel above reported nothing.
  dialog.answer = folder() / "gone" / "table.png";
  trigger("SaveTableImage");
  ASSERT_EQ(sink.messages.size(), 2u);
  EXPECT_EQ(sink.messages[1].text,
            "表の画像を保存できません\n" + (folder() / "gone" / "table.png").string());
}

}  // namespace
}  // namespace talvernix
