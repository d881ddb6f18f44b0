// The season on show: the data text and its one parse, the category, the matchday chosen and the
// matchdays offered, the groups as of that matchday, the view and its grids, the build cache. The
// window, the exporter and the browser page are faces over it: they turn user events into calls
// here and put what it builds on screen.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "matchdata/ClubDirectory.h"
#include "matchdata/GameParser.h"
#include "platform/GridModel.h"
#include "platform/MessageSink.h"
#include "platform/TextMeasure.h"
#include "standings/TeamRecord.h"
#include "views/RaceChart.h"
#include "views/ViewContext.h"

namespace talvernix {

// A game text read and parsed, not yet on show: a paste is stored as the data file between the
// two steps, and only a stored paste replaces the season.
class ParsedSeason {
 public:
  // nullopt when the text holds fewer than two games; the face words that message (a load
  // shows the parse's own, reportNoGames).
  static std::optional<ParsedSeason> parse(std::string gameText);

  const std::string& text() const { return *text_; }
  const GameList& games() const { return games_; }

 private:
  ParsedSeason() = default;
  std::unique_ptr<const std::string> text_;  // the records view it; a move keeps it in place
  GameList games_;
};

// How a data file came in.
struct FileLoad {
  enum class Status { Loaded, Unreadable, NoGames };
  Status status = Status::Unreadable;
  std::error_code error;  // why the file could not be read (Unreadable)
  bool loaded() const { return status == Status::Loaded; }
};

class SeasonOnShow {
 public:
  // measure sizes the columns a builder fits to its texts: the window's grid font, or fixed.
  explicit SeasonOnShow(const TextMeasure& measure);
  SeasonOnShow(const SeasonOnShow&) = delete;
  SeasonOnShow& operator=(const SeasonOnShow&) = delete;
  ~SeasonOnShow();

  // --- The data ---
  // A paste enters the games into the club records in place, which the tied orders have always
  // depended on; a load starts from empty groups.
  enum class Arrival { Load, Paste };
  // Replaces the season on show; messages of entering the games (an unknown group) go to messages.
  void take(ParsedSeason season, Arrival arrival, MessageSink& messages);
  // Reads a data file and takes it; a file that cannot be read or holds no games replaces
  // nothing and shows no message.
  FileLoad loadFile(const std::filesystem::path& path, MessageSink& messages);
  bool hasGames() const { return season_.has_value(); }
  const std::string& gameText() const;           // CP932; empty without games
  const std::vector<GameRecord>& games() const;  // the parse, in game order
  std::string statusText() const;                // " 行数 N" (UTF-8); empty without games
  const std::string& dateText() const { return dateText_; }  // "26/05/16(土)現在" (UTF-8)
  const GroupLists& groups() const { return groups_; }
  const ClubDirectory& clubs() const { return clubs_; }

  // --- Category and matchday ---
  int category() const { return view_.category; }
  // Offers the category's matchdays; a view that does not exist under it gives way to its
  // fallback. Does not build.
  void setCategory(int category);
  // The matchday the tables are shown after; 0 for the latest tables.
  int asOfMatchday() const { return asOfMatchday_; }
  // The matchdays of the category with a played game, ascending.
  const std::vector<int>& offeredMatchdays() const { return offered_; }
  // Any matchday 0..18 (the exporter takes any; the window offers offeredMatchdays()). New data
  // or another category turns a matchday no longer offered into the latest one offered before
  // it, or the latest tables. Does not build.
  void chooseMatchday(int matchday);

  // --- The view ---
  int view() const { return view_.viewMode; }
  void setView(int code) { view_.viewMode = code; }
  // The view a menu item leads to from the one on show; false (nothing changes) when the item is
  // a variant switch and the view on show has no such variant.
  bool chooseViewItem(ViewModeCode item);
  // Builds the view on show whole: its grids, its charts and the outcome. A view whose chances
  // are not kept shows "計算中…" (outcome.chancesPending) until they are taken.
  void build();

  // --- The chances (views 13, 14 and the race for first) ---
  // What the view on show wants simulated and the cache lacks; nullopt when nothing. Plain values:
  // answer it anywhere (answerChances, or parts of it over threads or workers), then take it.
  std::optional<ChanceRequest> chanceRequest() const;
  // Keeps an answer while its key still names the state on show (the same data, category,
  // matchday and seasons); an answer for an older state is dropped (false). Does not build.
  bool takeChances(ChanceAnswer answer);
  // Answers chanceRequest() on this thread and takes the answer (the exporter, tests).
  void settleChances();
  // Whether the view on show waits for chances (a face may announce the work).
  bool buildSimulates() const { return chanceRequest().has_value(); }
  // The seasons the chances are simulated with (kChanceSeasons; fewer only where a test or a fuzz
  // target needs speed).
  void setChanceSeasons(int seasons) { view_.chanceSeasons = seasons; }
  // Shapes the grids of the view on show again without building (a new paste has always done it).
  void shapeGrids();
  void setDebugLevel(int level) { view_.debugLevel = level; }

  const ViewContext& context() const { return view_; }
  const BuildCache& cache() const { return cache_; }
  // The grid models the window's grid widgets show and resize (column widths by dragging).
  GroupGrids& gridModels() { return view_.groupGrids; }
  GridModel& overallGridModel() { return view_.overallGrid; }

  // --- My club ---
  // The club a fan follows (CP932; empty: none): its rows are marked in every table and picture,
  // the club page shows it, and the charts draw it over the others. Kept by each face in its own
  // store; any name is kept, shown where the data has it.
  const std::string& myClub() const { return view_.myClub; }
  void setMyClub(std::string cp932Name);
  // The club the charts draw over the others: my club, until a click on a chart picks another
  // (or, on my club's line again, none).
  const std::string& highlightedClub() const { return highlightedClub_; }
  void toggleHighlight(const std::string& cp932Name);

  // --- What the faces show ---
  int panelCount() const;  // the group panels of the category
  // The grid of group panel k (1..panelCount()), or the cross-group grid when the view fills it.
  const GridModel& tableGrid(int panel) const;
  // The table as "表のCOPY" copies it when one cell is selected: the whole grid (CP932).
  std::string tableText(int panel) const;
  // What stands above a table: the group panel's name, or the cross-group view's title (UTF-8).
  std::string tableTitle(int panel) const;
  // The chart of group panel k in a chart view; nullptr otherwise.
  const RaceChart* chart(int panel) const;

 private:
  void offerMatchdays();
  void prepareBuild();
  Season seasonOnShow() const;
  void enterGames(MessageSink& messages);

  GroupLists groups_;
  ClubDirectory clubs_;
  std::optional<ParsedSeason> season_;
  std::string dateText_;
  int asOfMatchday_ = 0;
  std::vector<int> offered_;
  std::string highlightedClub_;
  ViewContext view_;  // after the fields it refers to
  BuildCache cache_;
};

}  // namespace talvernix
