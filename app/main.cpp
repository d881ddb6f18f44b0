// Talvernix: creates the application and the one main window, and runs the event loop.
#include <QApplication>
#include <QCommandLineParser>
#include <QMessageBox>
#include <QTimer>
#include <exception>
#include <filesystem>

#include "app/Application.h"
#include "app/Talvernixu.h"

namespace {

// An exception that escapes an event handler is shown and the program goes on.
class TalvernixApplication : public QApplication {
 public:
  using QApplication::QApplication;

  bool notify(QObject* receiver, QEvent* event) override {
    try {
      return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
      showException(QString::fromUtf8(e.what()));
    } catch (...) {
      showException(QString());
    }
    return false;
  }

 private:
  static void showException(const QString& text) {
    QMessageBox::critical(nullptr, QApplication::applicationDisplayName(), text);
  }
};

}  // namespace

int main(int argc, char** argv) {
  TalvernixApplication app(argc, argv);
  talvernix::setUpApplication(app);

  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("百年構想リーグの試合一覧から順位表と集計表を作ります"));
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addPositionalArgument(
      QStringLiteral("FILE"),
      QStringLiteral("開く試合データファイル（「別ファイルの読込」と同じ）"),
      QStringLiteral("[FILE]"));
  parser.process(app);
  const std::filesystem::path dataFile = talvernix::dataFileArgument(parser.positionalArguments());

  const std::filesystem::path folder(QCoreApplication::applicationDirPath().toStdU16String());
  talvernix::TForm1 form(folder);
  form.show();
  // Once the window is up, so a message about the file has the window behind it.
  if (!dataFile.empty())
    QTimer::singleShot(0, &form, [&form, dataFile] { form.openDataFile(dataFile); });
  return QApplication::exec();
}
