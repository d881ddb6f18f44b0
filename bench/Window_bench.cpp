// The window on Qt's offscreen platform with the sample season: for each view, the view's
// rebuild (TForm1::showView, as every view command ends) and a full repaint of the panels
// that show the grids, rendered into an image.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/Talvernixu.h"
#include "platform/MessageSink.h"
#include "views/ViewContext.h"
#include "views/ViewTable.h"

namespace {

using namespace talvernix;

// Every code of the view table.
std::vector<int64_t> viewCodes() {
  std::vector<int64_t> codes;
  for (const ViewRow& row : viewRows()) codes.push_back(row.code);
  return codes;
}

// One window for all benchmarks, started in a temporary program folder with the sample season.
struct Window {
  Window() {
    const std::filesystem::path folder(dir.path().toStdString());
    std::filesystem::copy_file(std::filesystem::path(TALVERNIX_SAMPLES) / "GameData.J23",
                               folder / "GameData.J23");
    // Settings of design values: a first start would fit the fonts to the offscreen screen.
    std::ofstream(folder / "Talvernix.ini");
    form = std::make_unique<TForm1>(folder, 0, &sink);
    // The design size, as on a desktop screen: a first start fits the window to the offscreen
    // platform's 800 x 800 screen otherwise.
    form->setScreenAreasSource([] { return std::vector<ScreenRect>{{0, 0, 2560, 1440}}; });
    form->show();
    QApplication::processEvents();
  }
  QTemporaryDir dir;
  QuietMessageSink sink;
  std::unique_ptr<TForm1> form;
};

// Never destroyed: the application object is gone by the time statics are, and a window must
// not outlive it.
Window& window() {
  static Window* w = new Window;
  return *w;
}

QComboBox* categoryBox(TForm1& form) {
  return form.findChild<QComboBox*>(QStringLiteral("ComboBox1"));
}
QFrame* panelBack(TForm1& form) {
  return form.findChild<QFrame*>(QStringLiteral("PanelBack"));
}

// Shows the view as a view command does; with an image, paints the panels into it.
void showView(TForm1& form, int view, QImage* image = nullptr) {
  form.setViewMode(view);
  form.showView();
  // Only the layouts the view changed; the window's own repaint would paint a second time.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  if (image == nullptr) return;
  QPainter painter(image);
  panelBack(form)->render(&painter);
  painter.end();
  benchmark::DoNotOptimize(image->constBits());
}

// The window in the benchmark's category; its view comes from range 1.
TForm1& windowFor(benchmark::State& state) {
  TForm1& form = *window().form;
  QApplication::processEvents();
  // As a choice in the box does: J1 hides the panels of groups 3 and 4.
  if (categoryBox(form)->currentIndex() != state.range(0)) {
    categoryBox(form)->setCurrentIndex(static_cast<int>(state.range(0)));
    form.ComboBox1Select();
  }
  state.SetLabel((state.range(0) == kCategoryJ1 ? "J1 view " : "J2J3 view ") +
                 std::to_string(state.range(1)));
  return form;
}

void BM_ShowViewAndPaint(benchmark::State& state) {
  TForm1& form = windowFor(state);
  QImage image(panelBack(form)->size(), QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) showView(form, static_cast<int>(state.range(1)), &image);
}
BENCHMARK(BM_ShowViewAndPaint)
    ->ArgNames({"category", "view"})
    ->ArgsProduct({{kCategoryJ1, kCategoryJ2J3}, viewCodes()})
    ->Unit(benchmark::kMillisecond);

// The same with the window's own repaint into its backing store instead of an image.
void BM_ShowViewAndRepaint(benchmark::State& state) {
  TForm1& form = windowFor(state);
  for (auto _ : state) {
    showView(form, static_cast<int>(state.range(1)));
    panelBack(form)->repaint();
  }
}
BENCHMARK(BM_ShowViewAndRepaint)
    ->ArgNames({"category", "view"})
    ->ArgsProduct({{kCategoryJ1, kCategoryJ2J3}, viewCodes()})
    ->Unit(benchmark::kMillisecond);

// From the standings to a chart view, as its menu item does, and a full paint of the charts
// after the window's layouts: the charts' numbers (the tables as of every matchday) and Qt
// Charts' drawing. The way back to the standings is not timed.
void BM_SwitchToChartAndPaint(benchmark::State& state) {
  TForm1& form = windowFor(state);
  QImage image(panelBack(form)->size(), QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    state.PauseTiming();
    showView(form, kViewLatest);
    state.ResumeTiming();
    showView(form, static_cast<int>(state.range(1)), &image);
  }
}
BENCHMARK(BM_SwitchToChartAndPaint)
    ->ArgNames({"category", "view"})
    ->ArgsProduct({{kCategoryJ1, kCategoryJ2J3}, {kViewRacePlaces, kViewRacePoints}})
    ->Unit(benchmark::kMillisecond);

// From the standings to a view and a full paint, as a view command does after another view:
// the paint above shows the same view again and again, so whatever the painting keeps from one
// paint to the next (laid-out texts, scroll bar pictures) is always at hand there. The way back
// to the standings is not timed.
void BM_SwitchToViewAndPaint(benchmark::State& state) {
  TForm1& form = windowFor(state);
  QImage image(panelBack(form)->size(), QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    state.PauseTiming();
    showView(form, kViewLatest, &image);
    state.ResumeTiming();
    showView(form, static_cast<int>(state.range(1)), &image);
  }
}
BENCHMARK(BM_SwitchToViewAndPaint)
    ->ArgNames({"category", "view"})
    ->ArgsProduct({{kCategoryJ1, kCategoryJ2J3}, viewCodes()})
    ->Unit(benchmark::kMillisecond);

// Construction, the first show with the season's parse, and the first full paint.
void BM_StartWindow(benchmark::State& state) {
  for (auto _ : state) {
    Window w;
    QImage image = w.form->grab().toImage();
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_StartWindow)->Unit(benchmark::kMillisecond);

}  // namespace
