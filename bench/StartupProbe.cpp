// From process start to the first painted window with the sample season, and the peak resident
// memory of that process. The probe starts itself again as the child to measure; the child does
// what the program's main does in a temporary program folder, and exits after its first paint.
//   StartupProbe [RUNS]      prints each run and the median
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
#include <string>
#include <vector>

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

// Ends the event loop once the window has been painted and the loop is idle again.
class FirstPaint : public QObject {
 public:
  explicit FirstPaint(QWidget* window) : window_(window) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == window_) {
      seen_ = true;
      QTimer::singleShot(0, [] { QApplication::exit(0); });
    }
    return false;
  }

 private:
  QWidget* window_;
  bool seen_ = false;
};

int child(const char* folderText, int writeFd) {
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
  FirstPaint watcher(&form);
  app.installEventFilter(&watcher);
  form.show();
  QApplication::exec();
  const long long painted = monotonicMicros();
  const auto written = write(writeFd, &painted, sizeof painted);
  return written == sizeof painted ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::strcmp(argv[1], "--child") == 0) return child(argv[2], std::atoi(argv[3]));
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;

  QTemporaryDir dir;
  const std::filesystem::path folder(dir.path().toStdString());
  std::filesystem::copy_file(std::filesystem::path(TALVERNIX_SAMPLES) / "GameData.J23",
                             folder / "GameData.J23");
  std::vector<double> millis;
  std::vector<long> peaks;
  for (int i = 0; i < runs; ++i) {
    int fds[2];
    if (pipe(fds) != 0) return 1;
    const std::string fdText = std::to_string(fds[1]);
    const long long started = monotonicMicros();
    const pid_t pid = fork();
    if (pid == 0) {
      close(fds[0]);
      execl("/proc/self/exe", argv[0], "--child", folder.c_str(), fdText.c_str(),
            static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    long long painted = 0;
    const auto got = read(fds[0], &painted, sizeof painted);
    close(fds[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (got != sizeof painted || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      std::fprintf(stderr, "run %d failed\n", i + 1);
      return 1;
    }
    millis.push_back(static_cast<double>(painted - started) / 1000.0);
    peaks.push_back(usage.ru_maxrss);
    std::printf("run %d: first paint after %.1f ms, peak resident %ld KiB\n", i + 1, millis.back(),
                peaks.back());
  }
  std::sort(millis.begin(), millis.end());
  std::sort(peaks.begin(), peaks.end());
  std::printf("median: first paint after %.1f ms, peak resident %ld KiB\n",
              millis[millis.size() / 2], peaks[peaks.size() / 2]);
  return 0;
}
