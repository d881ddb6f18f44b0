// From process start to the first painted window with the sample season, and the peak resident
// memory of that process. The probe starts itself again as the child to measure; the child does
// what the program's main does in a temporary program folder, and exits after its first paint.
//   StartupProbe [RUNS]          prints each run and the median
//   StartupProbe --exit [RUNS]   from closing the window ("終了", after a table copy, so the
//                                process owns the clipboard) to the end of the process
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "FirstPaint.h"
#include "app/Talvernixu.h"
#include "platform/MessageSink.h"
#include "platform/qt/Fonts.h"

namespace {

using namespace talvernix;

long long monotonicMicros() {
  return std::chrono::duration_cast<std::chrono::microseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// exitRun: copy a table, close the window and report the moment of closing instead.
int child(const char* folderText, int writeFd, bool exitRun) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  int argc = 1;
  char name[] = "Talvernix";
  char* argv[] = {name, nullptr};
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Talvernix"));
  registerFontSubstitutes();
  QuietMessageSink sink;
  TForm1 form{std::filesystem::path(folderText), 0, &sink};
  // The design size, as on a desktop screen and as the bare window has it: a first start fits
  // the window to the offscreen platform's 800 x 800 screen otherwise.
  form.setScreenAreasSource([] { return std::vector<ScreenRect>{{0, 0, 2560, 1440}}; });
  FirstPaint watcher(&form);
  app.installEventFilter(&watcher);
  form.show();
  QApplication::exec();
  long long moment = monotonicMicros();
  if (exitRun) {
    form.N15Click();  // "表のCOPY"
    moment = monotonicMicros();
    form.Q1Click();
  }
  const auto written = write(writeFd, &moment, sizeof moment);
  return written == sizeof moment ? 0 : 1;
}

struct Run {
  double millis = 0;
  long peakKiB = 0;
};

// One start of a child: exec runs in the forked process with the pipe's write end. With
// untilExit, the time runs from the moment the child reports to its end.
template <typename Exec>
bool measure(Exec exec, Run& run, bool untilExit = false) {
  int fds[2];
  if (pipe(fds) != 0) return false;
  const long long started = monotonicMicros();
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    exec(std::to_string(fds[1]));
    _exit(127);
  }
  close(fds[1]);
  long long painted = 0;
  const auto got = read(fds[0], &painted, sizeof painted);
  close(fds[0]);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  const long long ended = monotonicMicros();
  if (got != sizeof painted || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
  const long long micros = untilExit ? ended - painted : painted - started;
  run = {static_cast<double>(micros) / 1000.0, usage.ru_maxrss};
  return true;
}

template <typename T>
T median(std::vector<T> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 5 && std::strcmp(argv[1], "--child") == 0)
    return child(argv[2], std::atoi(argv[3]), std::strcmp(argv[4], "exit") == 0);
  // --floor: the window and the bare Qt program (BareWindow) in turn, and the ratios.
  const bool floor = argc > 1 && std::strcmp(argv[1], "--floor") == 0;
  const bool exitRuns = argc > 1 && std::strcmp(argv[1], "--exit") == 0;
  const bool option = floor || exitRuns;
  const char* runsText = argc > (option ? 2 : 1) ? argv[option ? 2 : 1] : "5";
  const int runs = std::max(1, std::atoi(runsText));

  QTemporaryDir dir;
  const std::filesystem::path folder(dir.path().toStdString());
  std::filesystem::copy_file(std::filesystem::path(TALVERNIX_SAMPLES) / "GameData.J23",
                             folder / "GameData.J23");
  // Settings of design values: a first start would fit the fonts to the offscreen screen.
  std::ofstream(folder / "Talvernix.ini");
  const auto ours = [&](const std::string& fd) {
    execl("/proc/self/exe", argv[0], "--child", folder.c_str(), fd.c_str(),
          exitRuns ? "exit" : "start", static_cast<char*>(nullptr));
  };
  if (exitRuns) {
    std::vector<double> exits;
    for (int i = 0; i < runs; ++i) {
      Run run;
      if (!measure(ours, run, true)) {
        std::fprintf(stderr, "run %d failed\n", i + 1);
        return 1;
      }
      exits.push_back(run.millis);
      std::printf("run %d: process ended %.1f ms after the window closed\n", i + 1, run.millis);
    }
    std::printf("median: %.1f ms from closing to the end of the process\n", median(exits));
    return 0;
  }
  const auto bare = [](const std::string& fd) {
    execl(TALVERNIX_BARE_WINDOW, TALVERNIX_BARE_WINDOW, fd.c_str(), static_cast<char*>(nullptr));
  };
  std::vector<double> millis, floorMillis;
  std::vector<long> peaks, floorPeaks;
  for (int i = 0; i < runs; ++i) {
    Run run;
    if (!measure(ours, run)) {
      std::fprintf(stderr, "run %d failed\n", i + 1);
      return 1;
    }
    millis.push_back(run.millis);
    peaks.push_back(run.peakKiB);
    std::printf("run %d: first paint after %.1f ms, peak resident %ld KiB", i + 1, run.millis,
                run.peakKiB);
    if (floor) {
      if (!measure(bare, run)) {
        std::fprintf(stderr, "\nrun %d of the bare window failed\n", i + 1);
        return 1;
      }
      floorMillis.push_back(run.millis);
      floorPeaks.push_back(run.peakKiB);
      std::printf("; bare window %.1f ms, %ld KiB", run.millis, run.peakKiB);
    }
    std::printf("\n");
  }
  std::printf("median: first paint after %.1f ms, peak resident %ld KiB\n", median(millis),
              median(peaks));
  if (floor) {
    std::printf("bare window median: first paint after %.1f ms, peak resident %ld KiB\n",
                median(floorMillis), median(floorPeaks));
    std::printf("ratio: time %.2f, peak resident %.2f\n", median(millis) / median(floorMillis),
                static_cast<double>(median(peaks)) / static_cast<double>(median(floorPeaks)));
  }
  return 0;
}
