// The screen capture: the picture's size and content, its file name and folder, and the
// category box restored whatever happens.
#include <QComboBox>
#include <QImageReader>

#include "AppFormFixture.h"
#include "platform/qt/FileDialog.h"
#include "presentation/qt/Capture.h"

namespace talvernix {
namespace {

namespace fs = std::filesystem;

// Answers the open dialog at once with the path it was built with, ignoring the parent and the
// request, so a test can run the open command with no user at hand.
class ChosenFile : public FileDialog {
 public:
  explicit ChosenFile(fs::path file) : file_(std::move(file)) {}
  std::optional<fs::path> chooseOpenFile(QWidget*, const OpenFileRequest&) override {
    return file_;
  }

 private:
  fs::path file_;
};

class CaptureTest : public AppFormTest {
 protected:
  // The clock is replaced after the start and fixed to 15 March 2026 at the given time, so file
  // names can be written out in the tests. The lambda holds its own copy of the time and stays
  // valid after the argument is gone.
  TForm1& startAt(const QTime& time) {
    TForm1& f = startWithSeason();
    f.setClock([time] { return QDateTime(QDate(2026, 3, 15), time); });
    return f;
  }
  // The format check is a non-fatal expectation: a missing or unreadable file fails it, and the
  // caller then gets an invalid size, which fails its comparison too.
  static QSize jpegSize(const fs::path& path) {
    QImageReader reader(QString::fromStdString(path.string()));
    EXPECT_EQ(reader.format(), QByteArray("jpeg"));
    return reader.size();
  }
};

TEST(Capture, ClientAreaAtTheTopLeftOfTheOuterSize) {
  QWidget client;
  client.resize(100, 50);
  client.setAutoFillBackground(true);
  QPalette p = client.palette();
  p.setColor(QPalette::Window, Qt::red);
  client.setPalette(p);
  // The client is 20 pixels narrower and 30 lower than the outer size. Pixel (99, 49) is the
  // client's last corner; x from 100 or y from 50 must show the fill colour.
  const QImage image = captureWindow(client, QSize(120, 80), Qt::blue);
  EXPECT_EQ(image.size(), QSize(120, 80));
  EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::red));
  EXPECT_EQ(image.pixelColor(99, 49), QColor(Qt::red));
  EXPECT_EQ(image.pixelColor(110, 10), QColor(Qt::blue));
  EXPECT_EQ(image.pixelColor(10, 70), QColor(Qt::blue));
  EXPECT_EQ(captureFileName("20260315_50709"), "Form20260315_50709.jpg");

  // Under a band, the window's picture is as it was, lower by the band's height.
  TableImage heading;
  heading.title = "x";
  const QImage banded = captureWindow(client, QSize(120, 80), Qt::blue, heading);
  EXPECT_EQ(banded.height(), 52 + 80);
  // The height is exact, 52 for the band plus 80 for the window, but the width has just a lower
  // bound, which lets a heading wider than the window widen the picture.
  EXPECT_GE(banded.width(), 120);
  EXPECT_EQ(banded.pixelColor(1, 1), QColor(230, 230, 240));
  EXPECT_EQ(banded.pixelColor(5, 52 + 5), QColor(Qt::red));
  EXPECT_EQ(banded.pixelColor(99, 52 + 49), QColor(Qt::red));
  EXPECT_EQ(banded.pixelColor(10, 52 + 70), QColor(Qt::blue));
}

// The band over a capture names the view on show, and the group when its panel is shown alone.
TEST_F(CaptureTest, TheBandNamesTheViewAndTheGroupShownAlone) {
  TForm1& f = startAt(QTime(14, 5, 9));
  TableImage heading = f.captureHeading();
  EXPECT_EQ(utf8(heading.title), "最新順位");
  EXPECT_EQ(utf8(heading.band.competition), "2026特別 百年構想リーグ J2･J3");
  EXPECT_EQ(utf8(heading.band.when), text(label("Label9")));
  EXPECT_EQ(heading.band.group, "");
  // Switching off boxes 0, 2 and 3 leaves the second group alone on show; with all four shown, the
  // group name above was empty.
  for (int k : {0, 2, 3}) groupChecks()[k]->click();
  trigger("N3");
  heading = f.captureHeading();
  EXPECT_EQ(utf8(heading.title), "勝敗一覧");
  EXPECT_EQ(heading.band.group, "EAST-B");
}

TEST_F(CaptureTest, SavesTheWindowAsJpegNamedByTheSecond) {
  TForm1& f = startAt(QTime(14, 5, 9));
  // The number after the underscore is the second of the day: 14 × 3600 + 5 × 60 + 9 = 50709.
  const fs::path file = folder() / "Form20260315_50709.jpg";
  trigger("N12");
  ASSERT_TRUE(fs::exists(file));
  const QSize banded = f.outerSize() + QSize(0, 52);  // the band above the window
  EXPECT_EQ(jpegSize(file), banded);
  // The notice names the file written, and the status line its folder as well.
  EXPECT_EQ(text(label("Label6")), "File名   Form20260315_50709.jpg");
  EXPECT_EQ(text(label("Lmess")), " ◆確認◆ 出力ファイル：" + file.string());
  EXPECT_TRUE(shown(panel("Panel3")));
  EXPECT_FALSE(shown(label("L123")));
  EXPECT_TRUE(shown(comboBox("ComboBox1")));
  EXPECT_TRUE(sink.messages.empty());

  // Within the same second the second capture takes the next free name; the first stays.
  fs::resize_file(file, 10);
  // The first capture has just been cut to 10 bytes, so writing to it again would change that
  // size.
  trigger("N12");
  EXPECT_EQ(fs::file_size(file), 10u);
  EXPECT_EQ(jpegSize(folder() / "Form20260315_50709-2.jpg"), banded);
  EXPECT_EQ(text(label("Label6")), "File名   Form20260315_50709-2.jpg");
  // Two captures and two files from the start make four; a temporary file left behind by the
  // saving would make five.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder()), fs::directory_iterator()), 4);
}

#ifndef _WIN32
TEST_F(CaptureTest, NeverWritesThroughAPlantedLink) {
  TForm1& f = startAt(QTime(14, 5, 9));
  // The temporary stream closes at the end of the statement, so the 6 bytes are on disk before the
  // capture runs.
  std::ofstream(folder() / "victim") << "victim";
  fs::create_symlink(folder() / "victim", folder() / "Form20260315_50709.jpg");
  trigger("N12");
  EXPECT_TRUE(sink.messages.empty());
  EXPECT_EQ(fs::file_size(folder() / "victim"), 6u);
  // A link counts as a taken name, so the picture goes to the "-2" name and both the link and its
  // target stay as they were.
  EXPECT_TRUE(fs::is_symlink(folder() / "Form20260315_50709.jpg"));
  EXPECT_EQ(jpegSize(folder() / "Form20260315_50709-2.jpg"), f.outerSize() + QSize(0, 52));
}
#endif

TEST_F(CaptureTest, GoesToTheFolderOfTheOpenedFile) {
  TForm1& f = startAt(QTime(0, 0, 42));
  fs::create_directory(folder() / "archive");
  fs::copy_file(fs::path(TALVERNIX_TEST_DATA) / "app_season.J23", folder() / "archive/old.J23");
  // The form is given a pointer to this dialog, which must therefore outlive the N8 command below.
  ChosenFile dialog(folder() / "archive/old.J23");
  f.setFileDialog(&dialog);
  trigger("N8");
  trigger("N12");
  // Forty-two seconds after midnight gives plain "42": the number is not padded with zeros.
  EXPECT_TRUE(fs::exists(folder() / "archive/Form20260315_42.jpg"));
  EXPECT_FALSE(fs::exists(folder() / "Form20260315_42.jpg"));
}

TEST_F(CaptureTest, AFileThatCannotBeWrittenIsReportedAndTheCategoryBoxComesBack) {
  TForm1& f = startAt(QTime(0, 0, 1));
  // The capture's folder comes from the current data path, and "gone" was not created, so opening
  // the picture file fails.
  f.currentDataPath = folder() / "gone" / "GameData.J23";
  trigger("N12");
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].text,
            "画面キャプチャを保存できません\n" + (folder() / "gone/Form20260315_1.jpg").string());
  EXPECT_FALSE(shown(label("L123")));
  EXPECT_TRUE(shown(comboBox("ComboBox1")));
}

}  // namespace
}  // namespace talvernix
