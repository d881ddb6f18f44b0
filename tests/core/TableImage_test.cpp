// Tables and charts as SVG: every view of the sample in both categories parses as XML and holds
// every shown cell's text, a chart holds one line per club, texts are escaped, and the picture
// has the grid's size under its title and name. Qt's XML reader checks the documents.
#include "presentation/TableImage.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>
#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "matchdata/ClubDirectory.h"
#include "matchdata/GameData.h"
#include "matchdata/GameParser.h"
#include "platform/MessageSink.h"
#include "platform/SvgCanvas.h"
#include "platform/Text.h"
#include "platform/TextMeasure.h"
#include "season/SeasonOnShow.h"
#include "standings/Accumulation.h"
#include "tests/core/TestChanceSeasons.h"
#include "views/ViewBuilder.h"
#include "views/ViewTable.h"

namespace talvernix {
namespace {

struct Svg {
  std::string error;  // empty when the document is well-formed
  int width = 0;
  int height = 0;
  std::multiset<std::string> texts;  // UTF-8
  std::map<std::string, double> topTextY;  // UTF-8 text -> its least y (baseline)
  int polylines = 0;
  int dots = 0;
};

Svg readSvg(const std::string& document) {
  Svg svg;
  QXmlStreamReader xml(QByteArray::fromStdString(document));
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const auto name = xml.name();
    if (name == QStringLiteral("svg")) {
      svg.width = xml.attributes().value(QStringLiteral("width")).toInt();
      svg.height = xml.attributes().value(QStringLiteral("height")).toInt();
    } else if (name == QStringLiteral("text")) {
      const double y = xml.attributes().value(QStringLiteral("y")).toDouble();
      const std::string text = xml.readElementText().toStdString();
      svg.texts.insert(text);
      double& top = svg.topTextY.try_emplace(text, y).first->second;
      top = std::min(top, y);
    } else if (name == QStringLiteral("polyline")) {
      ++svg.polylines;
    } else if (name == QStringLiteral("circle")) {
      ++svg.dots;
    }
  }
  if (xml.hasError()) svg.error = xml.errorString().toStdString();
  return svg;
}

// The lines of a cell's text as the window writes them (a two-line header, one line each).
std::vector<std::string> linesOf(const std::string& cp932Text) {
  std::vector<std::string> lines;
  const std::string text = utf8(cp932Text);
  size_t start = 0;
  while (start <= text.size()) {
    const size_t end = std::min(text.find('\n', start), text.size());
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

TEST(TableImage, EveryViewOfBothCategoriesAsSvgHoldsEveryCellsTextOrEveryClubsLine) {
  const std::string text =
      loadGameData(std::filesystem::path(TALVERNIX_SAMPLES) / "GameData.J23").value();
  QuietMessageSink quiet;
  const GameList games = parseGameText(text, quiet);
  GroupLists groups;
  accumulateGames(games.games, groups, quiet);
  const ClubDirectory clubs;
  const FixedTextMeasure measure;
  for (int category : {kCategoryJ1, kCategoryJ2J3}) {
    for (const ViewRow& row : viewRows()) {
      SCOPED_TRACE(::testing::Message() << "category " << category << ", view " << row.code);
      ViewContext ctx(groups, clubs, measure);
      BuildCache cache;
      ctx.category = category;
      ctx.viewMode = row.code;
      ctx.games = &games.games;
      ctx.chanceSeasons = kTestChanceSeasons;
      if (std::optional<ChanceRequest> request = chanceRequestFor(ctx.season(), cache))
        takeChanceAnswer(ctx.season(), answerChances(*request), cache);
      showView(ctx, cache);
      const TableImage image = viewImage(ctx, cache, 0);
      ASSERT_FALSE(image.panels.empty());
      const Svg svg = readSvg(tableImageSvg(image, measure));
      ASSERT_EQ(svg.error, "");
      EXPECT_EQ(svg.texts.count(utf8(image.title)), 1u);
      for (const ImagePanel& panel : image.panels) {
        if (!panel.name.empty()) {
          EXPECT_GE(svg.texts.count(utf8(panel.name)), 1u);
        }
        if (panel.chart != nullptr) continue;
        const GridModel& grid = *panel.grid;
        for (int r = 0; r < grid.rowCount(); ++r) {
          for (int c = 0; c < grid.colCount(); ++c) {
            if (grid.colWidth(c) <= 0 || grid.rowHeight(r) <= 0) continue;
            for (const std::string& line : linesOf(grid.cell(c, r)))
              EXPECT_GE(svg.texts.count(line), 1u) << "cell " << c << "," << r << ": " << line;
          }
        }
      }
      if (isChartView(row.code)) {
        int lines = 0;
        for (const ImagePanel& panel : image.panels) {
          for (const RaceLine& l : panel.chart->lines) {
            lines += 1;
            EXPECT_GE(svg.texts.count(utf8(l.clubName)), 1u) << utf8(l.clubName);
          }
        }
        EXPECT_GT(lines, 0);
        EXPECT_EQ(svg.polylines + svg.dots, lines);
      }
    }
  }
}

// Every picture opens with a band that names the competition and category, the group, the view,
// the matchday chosen or the data's date, and the program, all inside the band (52 pixels).
TEST(TableImage, TheBandSaysWhatEveryPictureShows) {
  const FixedTextMeasure measure;
  SeasonOnShow season(measure);
  QuietMessageSink quiet;
  ASSERT_TRUE(
      season.loadFile(std::filesystem::path(TALVERNIX_SAMPLES) / "GameData.J23", quiet).loaded());
  struct Case {
    int category;
    int asOf;
    const char* competition;
    const char* group;  // of group panel 1
    const char* when;
  };
  const Case cases[] = {
      {kCategoryJ2J3, 0, "2026特別 百年構想リーグ J2･J3", "EAST-A", "26/05/16(土)現在"},
      {kCategoryJ2J3, 5, "2026特別 百年構想リーグ J2･J3", "EAST-A", "第5節終了時"},
      {kCategoryJ1, 0, "2026特別 百年構想リーグ J1", "J1 EAST", "26/05/16(土)現在"},
      {kCategoryJ1, 12, "2026特別 百年構想リーグ J1", "J1 EAST", "第12節終了時"},
  };
  for (const Case& c : cases) {
    season.setCategory(c.category);
    season.chooseMatchday(c.asOf);
    for (const ViewRow& row : viewRows()) {
      if (viewShownFor(row.code, c.category) != row.code) continue;
      SCOPED_TRACE(::testing::Message() << c.competition << " as of " << c.asOf << ", view "
                                        << row.code);
      season.setView(row.code);
      season.build();
      const bool overall = isOverallView(row.code);
      const TableImage image = viewImage(season.context(), season.cache(), overall ? 0 : 1);
      const Svg svg = readSvg(tableImageSvg(image, measure));
      ASSERT_EQ(svg.error, "");
      std::vector<std::string> band{c.competition, row.title, c.when, "Talvernix"};
      if (!overall) band.push_back(c.group);
      for (const std::string& text : band) {
        ASSERT_EQ(svg.topTextY.count(text), 1u) << text;
        EXPECT_LT(svg.topTextY.at(text), 52) << text;
      }
      // The date of the latest tables, or the matchday: never both.
      EXPECT_EQ(svg.texts.count(c.asOf > 0 ? "26/05/16(土)現在" : "第5節終了時"), 0u);
      if (overall) {
        EXPECT_EQ(svg.texts.count(c.group), 0u);
      }
    }
  }
  // A picture of every group names none in its band: each panel has its name.
  season.setView(kViewLatest);
  season.build();
  const TableImage all = viewImage(season.context(), season.cache(), 0);
  EXPECT_EQ(all.band.group, "");
  EXPECT_EQ(all.panels.size(), 2u);
}

TEST(TableImage, TextsEscapedAndThePictureTheGridsSizeUnderItsTitleAndName) {
  GridModel grid(1);
  grid.setColCount(3);
  grid.setRowCount(3);
  grid.setDefaultColWidth(60);
  grid.setColWidth(1, 120);
  grid.setDefaultRowHeight(22);
  grid.setCell(0, 1, "01 A&B");
  grid.setCell(1, 1, cp932("<script>\"x\"&'y'</script>"));
  grid.setCell(2, 1,
               std::string("a\x01"
                           "b\x1f"
                           "c"));
  TableImage image;
  image.title = cp932("最新順位 <1>");
  image.panels.push_back(ImagePanel{"EAST-A & B", &grid, nullptr});
  const FixedTextMeasure measure;
  const std::string document = tableImageSvg(image, measure);
  const Svg svg = readSvg(document);
  ASSERT_EQ(svg.error, "");
  for (const char* expected :
       {"最新順位 <1>", "EAST-A & B", "01 A&B", "<script>\"x\"&'y'</script>", "abc"})
    EXPECT_EQ(svg.texts.count(expected), 1u) << expected;
  EXPECT_EQ(document.find("<script>"), std::string::npos);
  // Three columns and rows and their lines, under the title band (52) and the name band (22).
  EXPECT_EQ(svg.width, 60 + 120 + 60 + 3);
  EXPECT_EQ(svg.height, 52 + 22 + 3 * 22 + 3);
  // The texts in the faces the window names, with their stand-ins.
  EXPECT_NE(document.find("font-family=\"&apos;ＭＳ 明朝&apos;, &apos;IPAMincho&apos;"),
            std::string::npos);
}

}  // namespace
}  // namespace talvernix
