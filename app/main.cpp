// Talvernix: creates the application and the one main window, and runs the event loop.
#include <QApplication>
#include <QMessageBox>
#include <exception>
#include <filesystem>

#include "app/Talvernixu.h"
#include "app/Application.h"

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

  const std::filesystem::path folder(QCoreApplication::applicationDirPath().toStdU16String());
  talvernix::TForm1 form(folder);
  form.show();
  return QApplication::exec();
}
