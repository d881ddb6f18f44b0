// Tables and charts as SVG: every view of the sample in both categories parses as XML and holds
// every shown cell's text, a chart holds one line per club, texts are escaped, and the picture
// has the grid's size under its title and name. Qt's XML reader checks the documents.
#include "presentation/TableImage.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>
#include <filesystem>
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
#include "standings/Accumulation.h"
#include "views/ViewBuilder.h"
#include "views/ViewTable.h"

namespace talvernix {
namespace {

struct Svg {
  std::string error;  // empty when the document is well-formed
  int width = 0;
  int height = 0;
  std::multiset<std::string> texts;  // UTF-8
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
      svg.texts.insert(xml.readElementText().toStdString());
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
  // Three columns and rows and their lines, under the title band (34) and the name band (22).
  EXPECT_EQ(svg.width, 60 + 120 + 60 + 3);
  EXPECT_EQ(svg.height, 34 + 22 + 3 * 22 + 3);
  // The texts in the faces the window names, with their stand-ins.
  EXPECT_NE(document.find("font-family=\"&apos;ＭＳ 明朝&apos;, &apos;IPAMincho&apos;"),
            std::string::npos);
}

}  // namespace
}  // namespace talvernix
