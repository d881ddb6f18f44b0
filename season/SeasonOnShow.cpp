// The season on show, shared by the window, the exporter and the browser page.
#include "season/SeasonOnShow.h"

#include <utility>

#include "matchdata/GameData.h"
#include "platform/Text.h"
#include "presentation/TableImage.h"
#include "presentation/TableText.h"
#include "standings/GamesAsOf.h"
#include "views/ViewBuilder.h"
#include "views/ViewFrame.h"
#include "views/ViewTable.h"

namespace talvernix {

std::optional<ParsedSeason> ParsedSeason::parse(std::string gameText) {
  ParsedSeason season;
  season.text_ = std::make_unique<const std::string>(std::move(gameText));
  QuietMessageSink quiet;  // its one message, no games, is the face's to word
  season.games_ = parseGameText(*season.text_, quiet);
  if (!season.games_.hasGames) return std::nullopt;
  return season;
}

SeasonOnShow::SeasonOnShow(const TextMeasure& measure) : view_(groups_, clubs_, measure) {}

SeasonOnShow::~SeasonOnShow() = default;

void SeasonOnShow::take(ParsedSeason season, Arrival arrival, MessageSink& messages) {
  season_ = std::move(season);
  reportOutsideMatchdays(season_->games(), messages);
  offerMatchdays();
  // Games left out before the matchday would otherwise keep their results from earlier data.
  if (arrival == Arrival::Load || asOfMatchday_ > 0) groups_.clear();
  enterGames(messages);
}

FileLoad SeasonOnShow::loadFile(const std::filesystem::path& path, MessageSink& messages) {
  FileLoad load;
  std::optional<std::string> text = loadGameData(path, load.error);
  if (!text) return load;
  std::optional<ParsedSeason> season = ParsedSeason::parse(std::move(*text));
  if (!season) {
    load.status = FileLoad::Status::NoGames;
    return load;
  }
  take(std::move(*season), Arrival::Load, messages);
  load.status = FileLoad::Status::Loaded;
  return load;
}

const std::string& SeasonOnShow::gameText() const {
  static const std::string kNone;
  return season_ ? season_->text() : kNone;
}

const std::vector<GameRecord>& SeasonOnShow::games() const {
  static const std::vector<GameRecord> kNone;
  return season_ ? season_->games().games : kNone;
}

std::string SeasonOnShow::statusText() const {
  return season_ ? utf8(season_->games().statusText) : std::string();
}

void SeasonOnShow::setCategory(int category) {
  view_.category = category;
  if (category == kCategoryJ1 && view_.viewMode == kViewCategory)
    view_.viewMode = viewShownFor(kViewCategory, kCategoryJ1);
  const int asOf = asOfMatchday_;
  offerMatchdays();
  // The date of a chosen matchday is the category's.
  if ((asOfMatchday_ != asOf || asOfMatchday_ > 0) && hasGames()) {
    groups_.clear();
    QuietMessageSink quiet;  // an unknown group was reported when the data came in
    enterGames(quiet);
  }
}

void SeasonOnShow::chooseMatchday(int matchday) {
  if (matchday < 0 || matchday > kMatchdayCount || matchday == asOfMatchday_ || !hasGames()) return;
  asOfMatchday_ = matchday;
  groups_.clear();
  QuietMessageSink quiet;  // an unknown group was reported when the data came in
  enterGames(quiet);
}

void SeasonOnShow::offerMatchdays() {
  offered_ =
      hasGames() ? playedMatchdays(games(), leagueCategoryOf(view_.category)) : std::vector<int>();
  int chosen = 0;
  for (int m : offered_)
    if (m <= asOfMatchday_) chosen = m;
  asOfMatchday_ = asOfMatchday_ > 0 ? chosen : 0;
}

void SeasonOnShow::enterGames(MessageSink& messages) {
  dateText_ = utf8(
      enterGamesAsOf(games(), asOfMatchday_, leagueCategoryOf(view_.category), groups_, messages));
}

bool SeasonOnShow::chooseViewItem(ViewModeCode item) {
  const ViewRow* row = findView(item);
  if (row == nullptr) return false;
  const int next = viewAfterMenuItem(item, view_.viewMode);
  if (row->menu.switchesVariant && next == view_.viewMode) return false;
  view_.viewMode = next;
  return true;
}

void SeasonOnShow::prepareBuild() {
  view_.games = &games();
  view_.asOfMatchday = asOfMatchday_;
  view_.dateText = dateText_;
}

void SeasonOnShow::build() {
  prepareBuild();
  showView(view_, cache_);
}

Season SeasonOnShow::seasonOnShow() const {
  Season season = view_.season();
  season.games = &games();
  season.asOfMatchday = asOfMatchday_;
  return season;
}

std::optional<ChanceRequest> SeasonOnShow::chanceRequest() const {
  if (!hasGames()) return std::nullopt;
  return chanceRequestFor(seasonOnShow(), cache_);
}

bool SeasonOnShow::takeChances(ChanceAnswer answer) {
  if (!hasGames()) return false;
  return takeChanceAnswer(seasonOnShow(), std::move(answer), cache_);
}

void SeasonOnShow::settleChances() {
  if (std::optional<ChanceRequest> request = chanceRequest()) takeChances(answerChances(*request));
}

void SeasonOnShow::shapeGrids() {
  view_.outcome = ViewOutcome{};
  setupGrids(view_);
}

int SeasonOnShow::panelCount() const {
  return groupCount(view_.category);
}

const GridModel& SeasonOnShow::tableGrid(int panel) const {
  if (isOverallView(view_.viewMode)) return view_.overallGrid;
  return *groupGridOf(view_.groupGrids, view_.category, panel);
}

std::string SeasonOnShow::tableText(int panel) const {
  // A single selected cell copies the whole grid, as a click before "表のCOPY" leaves it.
  return copyGridText(tableGrid(panel), GridRect{1, 1, 1, 1});
}

std::string SeasonOnShow::tableTitle(int panel) const {
  if (isOverallView(view_.viewMode)) return view_.outcome.overallTitle;
  return titleAsOf(groupPanelName(view_.category, panel), asOfMatchday_);
}

const RaceChart* SeasonOnShow::chart(int panel) const {
  if (!isChartView(view_.viewMode) || panel < 1 || panel > panelCount()) return nullptr;
  return &cache_.raceCharts[static_cast<size_t>(panel - 1)];
}

void SeasonOnShow::setMyClub(std::string cp932Name) {
  view_.myClub = std::move(cp932Name);
  highlightedClub_ = view_.myClub;
}

void SeasonOnShow::toggleHighlight(const std::string& cp932Name) {
  highlightedClub_ = cp932Name == highlightedClub_ ? std::string() : cp932Name;
}

}  // namespace talvernix
