// The browser page's entry into the core: one season on show, driven by plain C calls from the
// page's JavaScript. Texts cross as UTF-8 (the data itself as its stored CP932 bytes); answers
// that carry more than one value are JSON. A returned text stays valid until the next call.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "matchdata/FanText.h"
#include "platform/GridGeometry.h"
#include "platform/MessageSink.h"
#include "platform/SvgCanvas.h"
#include "platform/Text.h"
#include "platform/TextMeasure.h"
#include "presentation/CellRenderer.h"
#include "presentation/ChartPainter.h"
#include "presentation/TableImage.h"
#include "season/SeasonOnShow.h"
#include "standings/ChanceBytes.h"
#include "views/ViewTable.h"
#include "web/Json.h"
#include "web/PageCanvas.h"

namespace talvernix {
namespace {

// How a text given to the page came out; why it is unreadable is tx_reason's.
enum Taken : int { kTaken = 0, kNoGames = 1, kTooLarge = 2, kUnreadable = 3 };

// The page's messages, shown by the page after the call that made them.
class CollectingSink : public MessageSink {
 public:
  void messageBox(const std::string& text, const std::string&) override {
    messages_.push_back(text);
  }
  std::vector<std::string> take() { return std::exchange(messages_, {}); }

 private:
  std::vector<std::string> messages_;
};

struct Page {
  // The exporter's measure: the page draws in a font whose full-width characters are twice as
  // wide as its half-width ones, and the tables then match "表のCOPY" of the exporter exactly.
  FixedTextMeasure measure;
  SeasonOnShow season{measure};
  CollectingSink messages;
  std::unique_ptr<PageCanvas> drawing;  // the last panel painted for the page
  std::string answer;
  std::string reason;  // why the last text offered was refused (UTF-8); empty when it was read
  // The chances handed out to the page's workers: the request, and the tallies of its parts so
  // far.
  std::optional<ChanceRequest> chanceRequest;
  std::vector<ChanceTally> chanceTallies;
};

Page& page() {
  static Page p;
  return p;
}

const char* answer(std::string text) {
  page().answer = std::move(text);
  return page().answer.c_str();
}

// Bytes the page was given, through the one reader; a refusal's reason waits for tx_reason.
int takeText(std::string_view bytes, TextSource source, SeasonOnShow::Arrival arrival) {
  FanText read = readFanText(bytes, source);
  page().reason = read.reason ? read.reason.message() : std::string();
  if (read.reason == TextErrc::TooLarge) return kTooLarge;
  if (!read.gameText) return kUnreadable;
  // The page says "no games" in its own words.
  std::optional<ParsedSeason> parsed = ParsedSeason::parse(std::move(*read.gameText));
  if (!parsed) return kNoGames;
  page().season.take(std::move(*parsed), arrival, page().messages);
  return kTaken;
}

std::string_view bytesOf(const char* data, std::size_t size) {
  return size == 0 ? std::string_view() : std::string_view(data, size);
}

int panelsOnShow() {
  const SeasonOnShow& season = page().season;
  if (!season.hasGames()) return 0;
  return isOverallView(season.view()) ? 1 : season.panelCount();
}

// The core's picture of panel k, its charts chartWidth x chartHeight. Whole, it has the view's
// title and the group's name above the table, as an image saved on its own; on screen the page
// shows the name itself, and the picture is shown from the table down (below bandAbove).
TableImage panelImage(int k, int chartWidth, int chartHeight, bool whole) {
  SeasonOnShow& season = page().season;
  TableImage image =
      viewImage(season.context(), season.cache(), isOverallView(season.view()) ? 0 : k);
  image.chartWidth = std::max(chartWidth, 1);
  image.chartHeight = std::max(chartHeight, 1);
  image.highlightedClub = season.highlightedClub();
  image.state.myClub = season.myClub();
  if (!whole) {
    image.title.clear();
    for (ImagePanel& panel : image.panels) panel.name.clear();
  }
  return image;
}

// What stands above the table in a picture without title and names: the empty title band.
int bandAbove(bool whole) {
  if (whole) return 0;
  PageCanvas measure(page().measure, TableImage{}.gridFont);
  return tableImageSize(TableImage{}, measure).height;
}

std::string panelSvg(int k, int chartWidth, int chartHeight, bool whole) {
  const TableImage image = panelImage(k, chartWidth, chartHeight, whole);
  std::string svg = tableImageSvg(image, page().measure);
  const int band = bandAbove(whole);
  const std::size_t root = svg.find("<svg ");
  if (band == 0 || root == std::string::npos) return svg;
  PageCanvas measure(page().measure, image.gridFont);
  const ImageSize size = tableImageSize(image, measure);
  svg.erase(0, root);
  svg.insert(4, " y=\"" + std::to_string(-band) + "\"");
  const std::string width = std::to_string(size.width);
  const std::string height = std::to_string(size.height - band);
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + width + "\" height=\"" + height +
         "\" viewBox=\"0 0 " + width + " " + height + "\">" + svg + "</svg>";
}

// How far from the left the leading columns of panel k reach (the grid's line after them
// included), which stay in sight while a narrow screen scrolls the table sideways: the rank and
// club, or a game's round, category, date and clubs; 0 for a chart.
int leadingWidth(const TableImage& image) {
  if (image.panels.empty() || image.panels.front().grid == nullptr ||
      image.panels.front().chart != nullptr)
    return 0;
  GridGeometry g = GridGeometry::fromModel(*image.panels.front().grid);
  g.setLeftCol(g.cols().fixedCount());
  const int leading = std::min(page().season.view() == kViewGameChances ? 5 : 1, g.cols().count());
  int width = 0;
  for (int c = 0; c < leading; ++c)
    if (g.cols().size(c) > 0) width = g.cols().start(c) + g.cols().size(c) + 1;
  return width;
}

// The view's own name, which tells apart the views under one title (勝点一覧 and its variants):
// its name in the exporter's list, else its menu caption, else its title.
std::string viewName(int view) {
  const ViewRow* row = findView(view);
  if (row != nullptr && *row->helpName != '\0') return row->helpName;
  if (row != nullptr && *row->menu.caption != '\0') return row->menu.caption;
  return viewTitle(view);
}

void writeMenuItem(Json& json, const ViewRow& row) {
  json.object();
  json.field("code", row.code);
  json.field("place", static_cast<int>(row.menu.place));
  json.field("name", row.menu.objectName);
  json.field("caption", row.menu.caption);
  json.field("shortcut", row.menu.shortcut);
  json.field("switchesVariant", row.menu.switchesVariant);
  const char* popupName = popupItemName(row);
  json.field("inPopup", popupName != nullptr);
  json.field("popupAlways", row.popupAlwaysEnabled);
  json.field("chart", isChartView(row.code));
  json.field("overall", row.usesOverallGrid());
  json.field("j1Fallback", static_cast<int>(row.j1Fallback));
  json.end();
}

}  // namespace
}  // namespace talvernix

using namespace talvernix;

extern "C" {

EMSCRIPTEN_KEEPALIVE std::size_t tx_text_limit() {
  return kGameDataLimit;
}

// A pasted text (UTF-8), read as the window reads its clipboard and taken as a paste. 0 taken,
// 1 no games, 2 too large, 3 unreadable (tx_reason says why); only 0 changes anything.
EMSCRIPTEN_KEEPALIVE int tx_paste(const char* text, std::size_t size) {
  return takeText(bytesOf(text, size), TextSource::Paste, SeasonOnShow::Arrival::Paste);
}

// A file's bytes, in any encoding the window and the exporter read; or, with storedBytes set,
// the page's stored game text, taken as it is. Same answers as tx_paste.
EMSCRIPTEN_KEEPALIVE int tx_load(const char* data, std::size_t size, int storedBytes) {
  return takeText(bytesOf(data, size), storedBytes != 0 ? TextSource::Stored : TextSource::File,
                  SeasonOnShow::Arrival::Load);
}

// Why the last text offered was not read (UTF-8, the same words as the window's); empty when it
// was read or had no games.
EMSCRIPTEN_KEEPALIVE const char* tx_reason() {
  return page().reason.c_str();
}

// The data on show as stored (CP932 bytes), for the page's storage.
EMSCRIPTEN_KEEPALIVE const char* tx_game_text() {
  return page().season.gameText().data();
}
EMSCRIPTEN_KEEPALIVE std::size_t tx_game_text_size() {
  return page().season.gameText().size();
}

EMSCRIPTEN_KEEPALIVE void tx_set_category(int category) {
  if (category == kCategoryJ1 || category == kCategoryJ2J3) page().season.setCategory(category);
}
EMSCRIPTEN_KEEPALIVE void tx_choose_matchday(int matchday) {
  page().season.chooseMatchday(matchday);
}
EMSCRIPTEN_KEEPALIVE int tx_choose_view_item(int code) {
  return page().season.chooseViewItem(static_cast<ViewModeCode>(code)) ? 1 : 0;
}
// Plays out here whatever chances the view waits for, then builds.
EMSCRIPTEN_KEEPALIVE void tx_build() {
  if (!page().season.hasGames()) return;
  page().season.settleChances();
  page().season.build();
}
// 1 when tx_build will play the chances' seasons out first.
EMSCRIPTEN_KEEPALIVE int tx_build_simulates() {
  return page().season.buildSimulates() ? 1 : 0;
}

// --- The chances in Web Workers ---
// Builds without playing the chances out: a view that waits for them shows "計算中…".
EMSCRIPTEN_KEEPALIVE void tx_build_waiting() {
  if (page().season.hasGames()) page().season.build();
}
// The blocks the seasons come in; a worker plays a range of them.
EMSCRIPTEN_KEEPALIVE int tx_chance_blocks() {
  return kChanceBlocks;
}
// The request of the view on show as bytes (tx_answer_size() of them; none when the view waits
// for nothing). A new request starts the tallies afresh.
EMSCRIPTEN_KEEPALIVE const char* tx_chance_request() {
  Page& p = page();
  p.chanceRequest = p.season.chanceRequest();
  p.chanceTallies.clear();
  p.answer = p.chanceRequest ? chanceRequestBytes(*p.chanceRequest) : std::string();
  return p.answer.data();
}
// Stateless, for a worker's own instance of the core: the request's bytes and blocks
// [first, end) in, the tallies' bytes out (tx_answer_size() of them; none for a damaged request).
EMSCRIPTEN_KEEPALIVE const char* tx_chance_play(const char* request, std::size_t size, int first,
                                                int end) {
  page().answer = playChanceBytes(std::string_view(request, size), first, end);
  return page().answer.data();
}
// One worker's tallies for the last request handed out: 0 taken, -1 for bytes that are not
// tallies of that request.
EMSCRIPTEN_KEEPALIVE int tx_chance_take(const char* tallies, std::size_t size) {
  Page& p = page();
  std::optional<std::vector<ChanceTally>> part = chanceTallyFromBytes(std::string_view(tallies, size));
  if (!p.chanceRequest || !part || part->size() != p.chanceRequest->inputs.size()) return -1;
  if (p.chanceTallies.empty()) p.chanceTallies.resize(part->size());
  for (size_t i = 0; i < part->size(); ++i) p.chanceTallies[i].add((*part)[i]);
  return 0;
}
// The parts taken make the answer (their tallies carry the goal means, so no fit runs here),
// which the season keeps while the state it was asked for is still on show: 1 then (build
// again), 0 when it was dropped, -1 when no request is under way.
EMSCRIPTEN_KEEPALIVE int tx_chance_settle() {
  Page& p = page();
  if (!p.chanceRequest || p.chanceTallies.size() != p.chanceRequest->inputs.size()) return -1;
  ChanceAnswer answer = chanceAnswerOf(*p.chanceRequest, p.chanceTallies);
  p.chanceRequest.reset();
  p.chanceTallies.clear();
  return p.season.takeChances(std::move(answer)) ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE std::size_t tx_answer_size() {
  return page().answer.size();
}

// The view table's rows in menu order: what the page's menus are made of.
EMSCRIPTEN_KEEPALIVE const char* tx_menu() {
  Json json;
  json.array();
  for (const ViewRow& row : viewRows()) writeMenuItem(json, row);
  json.end();
  return answer(json.take());
}

// Everything the page shows around the tables after a build, and the messages since the last
// call.
EMSCRIPTEN_KEEPALIVE const char* tx_state() {
  const SeasonOnShow& season = page().season;
  const int view = season.view();
  const bool overall = isOverallView(view);
  Json json;
  json.object();
  json.field("hasGames", season.hasGames());
  json.field("category", season.category());
  json.field("view", view);
  json.field("asOf", season.asOfMatchday());
  json.key("offered");
  json.array();
  for (int m : season.offeredMatchdays()) json.value(m);
  json.end();
  json.field("date", season.dateText());
  json.field("status", season.statusText());
  json.field("title", viewTitle(view));
  json.field("viewName", viewName(view));
  const ViewOutcome& outcome = season.context().outcome;
  json.field("legend", outcome.legendSet ? outcome.legend : std::string());
  json.field("key", viewKeyText(view));
  json.field("games", static_cast<int>(season.games().size()));
  json.field("overall", overall);
  json.field("chart", isChartView(view));
  json.field("myClub", utf8(season.myClub()));
  // Main-menu items not to be chosen now: the opponent-category view exists for J2･J3 only.
  json.key("disabledItems");
  json.array();
  if (!outcome.categoryViewEnabled || season.category() != kCategoryJ2J3) json.value(kViewCategory);
  json.end();
  json.field("panels", overall ? 1 : season.panelCount());
  json.key("titles");
  json.array();
  if (season.hasGames())
    for (int k = 1; k <= (overall ? 1 : season.panelCount()); ++k) json.value(season.tableTitle(k));
  json.end();
  json.key("groups");
  json.array();
  if (season.hasGames() && !overall)
    for (int k = 1; k <= season.panelCount(); ++k) json.value(groupPanelName(season.category(), k));
  json.end();
  json.key("popup");
  json.array();
  // As the build left them: under a J1 fallback the items of the view asked for stay enabled.
  for (const ViewRow& row : viewRows())
    if (popupItemName(row) != nullptr && popupItemEnabled(outcome.popup, row.code))
      json.value(row.code);
  json.end();
  json.key("messages");
  json.array();
  for (const std::string& message : page().messages.take()) json.value(message);
  json.end();
  json.end();
  return answer(json.take());
}

// The table of a panel (1..) as "表のCOPY" copies it, in UTF-8 as the exporter prints it.
EMSCRIPTEN_KEEPALIVE const char* tx_table_text(int panel) {
  if (panel < 1 || panel > panelsOnShow()) return answer(std::string());
  return answer(utf8(page().season.tableText(panel)));
}

// The picture of a panel as SVG (a chart view's chart chartWidth x chartHeight): from the table
// down, or whole with the view's title and the group's name for an image of its own.
EMSCRIPTEN_KEEPALIVE const char* tx_panel_svg(int panel, int chartWidth, int chartHeight,
                                              int whole) {
  if (panel < 1 || panel > panelsOnShow()) return answer(std::string());
  return answer(panelSvg(panel, chartWidth, chartHeight, whole != 0));
}

// The same picture painted as drawing commands for the page's canvas (web/PageCanvas.h): its
// size, the band above the table that the page leaves out, and where the commands and their
// texts lie in memory until the next call.
EMSCRIPTEN_KEEPALIVE const char* tx_panel_paint(int panel, int chartWidth, int chartHeight,
                                                int whole) {
  if (panel < 1 || panel > panelsOnShow()) return answer("null");
  const TableImage image = panelImage(panel, chartWidth, chartHeight, whole != 0);
  auto canvas = std::make_unique<PageCanvas>(page().measure, image.gridFont);
  const ImageSize size = tableImageSize(image, *canvas);
  page().drawing = std::make_unique<PageCanvas>(page().measure, image.gridFont);
  paintTableImage(*page().drawing, image);
  const PageCanvas& drawn = *page().drawing;
  Json json;
  json.object();
  json.field("width", size.width);
  json.field("height", size.height);
  json.field("top", bandAbove(whole != 0));
  json.field("leading", leadingWidth(image));
  json.field("commands",
             static_cast<int>(reinterpret_cast<std::uintptr_t>(drawn.commands().data())));
  json.field("count", static_cast<int>(drawn.commands().size()));
  json.field("texts", static_cast<int>(reinterpret_cast<std::uintptr_t>(drawn.texts().data())));
  json.field("textBytes", static_cast<int>(drawn.texts().size()));
  json.end();
  return answer(json.take());
}

// A click at (x, y) on the chart of a panel drawn chartWidth x chartHeight: the club there is
// marked in every chart, or no club when it was marked already or none is there. 1 when the
// mark changed.
EMSCRIPTEN_KEEPALIVE int tx_chart_click(int panel, double x, double y, int chartWidth,
                                        int chartHeight) {
  if (panel < 1 || panel > panelsOnShow()) return 0;
  const RaceChart* race = page().season.chart(panel);
  if (race == nullptr) return 0;
  const CanvasFont font = TableImage{}.gridFont;
  SvgCanvas measure(1, 1, page().measure, font);
  const RaceChartGeometry geometry =
      layoutRaceChart(*race, CellRect{0, 0, chartWidth, chartHeight}, font,
                      page().season.highlightedClub(), measure);
  const std::string club = clubAt(geometry, PointF{x, y});
  if (club.empty() && page().season.highlightedClub().empty()) return 0;
  page().season.toggleHighlight(club.empty() ? page().season.highlightedClub() : club);
  return 1;
}

// The club a row of a panel's table stands for (UTF-8), as its builder recorded it; empty for a
// row that stands for none.
EMSCRIPTEN_KEEPALIVE const char* tx_club_of_row(int panel, int row) {
  if (panel < 1 || panel > panelsOnShow()) return answer(std::string());
  return answer(utf8(page().season.tableGrid(panel).clubOfRow(row)));
}

// A tap at (x, y) on a panel's table, from the table's top-left corner at the picture's own
// scale: the club of that row, any column, becomes my club. Its name (UTF-8) for the page's
// storage; empty when the row stands for no club, and nothing changes.
EMSCRIPTEN_KEEPALIVE const char* tx_tap_club(int panel, int x, int y) {
  if (panel < 1 || panel > panelsOnShow()) return answer(std::string());
  const GridModel& grid = page().season.tableGrid(panel);
  GridGeometry geometry = GridGeometry::fromModel(grid);
  geometry.setLeftCol(geometry.cols().fixedCount());
  geometry.setTopRow(geometry.rows().fixedCount());
  const GridCell cell = geometry.hitTest(x, y);
  if (!cell.valid()) return answer(std::string());
  const std::string& club = grid.clubOfRow(cell.row);
  if (!club.empty()) page().season.setMyClub(club);
  return answer(utf8(club));
}

// My club (UTF-8), as the page's storage keeps it: empty for none. The charts draw it over the
// others and the club page (view 15) shows it.
EMSCRIPTEN_KEEPALIVE void tx_set_my_club(const char* name, std::size_t size) {
  page().season.setMyClub(cp932(bytesOf(name, size)));
}
EMSCRIPTEN_KEEPALIVE const char* tx_my_club() {
  return answer(utf8(page().season.myClub()));
}

}  // extern "C"
