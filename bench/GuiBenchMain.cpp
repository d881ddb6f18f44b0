// Entry point of the benchmarks that drive widgets: an offscreen QApplication unless a platform
// is already chosen, the window's font stand-ins, and Qt's warnings kept out of the timings.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "platform/qt/Fonts.h"

int main(int argc, char** argv) {
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  talvernix::registerFontSubstitutes();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
