// The floor for the window's start: a bare Qt Widgets program, one window with one QTableWidget of
// 40 rows of short texts in the grids' font (IPA Mincho, bold, 19 px), linked with Qt Widgets
// only. StartupProbe --floor runs it as its child, as it runs the window: it writes the
// steady-clock time of its first paint (microseconds) to the file descriptor it is given.
//   BareWindow FD
#include <unistd.h>

#include <QApplication>
#include <QFont>
#include <QMainWindow>
#include <QTableWidget>
#include <chrono>
#include <cstdlib>

#include "FirstPaint.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  QMainWindow window;
  auto* table = new QTableWidget(40, 11, &window);
  QFont font(QStringLiteral("IPAMincho"));
  font.setPixelSize(19);
  font.setBold(true);
  table->setFont(font);
  for (int r = 0; r < 40; ++r)
    for (int c = 0; c < 11; ++c)
      table->setItem(r, c, new QTableWidgetItem(c == 0 ? QStringLiteral("%1 栃木SC").arg(r + 1)
                                                       : QString::number(r * c % 37)));
  window.setCentralWidget(table);
  window.resize(1430, 961);
  FirstPaint watcher(&window);
  app.installEventFilter(&watcher);
  window.show();
  QApplication::exec();
  const long long painted = std::chrono::duration_cast<std::chrono::microseconds>(
                                std::chrono::steady_clock::now().time_since_epoch())
                                .count();
  return write(std::atoi(argv[1]), &painted, sizeof painted) == sizeof painted ? 0 : 1;
}
