// Application-wide set-up shared by main and the window tests.
#include "app/Application.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QUrl>

#include "platform/qt/Fonts.h"

// The resources live in a static library; without this the linker may drop them.
static void initResources() {
  Q_INIT_RESOURCE(talvernix);
}

namespace talvernix {

void setUpApplication(QApplication& app) {
  QApplication::setApplicationName(QStringLiteral("Talvernix"));
  QApplication::setApplicationVersion(QStringLiteral(TALVERNIX_VERSION));
  initResources();
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/talvernix.svg")));
  registerFontSubstitutes();

  // Qt's dialogs and standard buttons in the desktop's language (Debian: qt6-translations-l10n);
  // without the files they simply stay in English.
  auto* translator = new QTranslator(&app);
  if (translator->load(QLocale(), QStringLiteral("qt"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(translator);
  } else {
    delete translator;
  }
}

std::filesystem::path dataFileArgument(const QStringList& arguments) {
  if (arguments.isEmpty()) return {};
  QString name = arguments.constFirst();
  if (name.isEmpty()) return {};
  if (name.startsWith(QStringLiteral("file:"), Qt::CaseInsensitive)) {
    const QUrl url(name);
    if (url.isLocalFile()) name = url.toLocalFile();
  }
  return std::filesystem::path(QFileInfo(name).absoluteFilePath().toStdU16String());
}

}  // namespace talvernix
