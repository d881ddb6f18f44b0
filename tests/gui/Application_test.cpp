// The application set-up (icon, translations), the about box text and the address dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

#include "app/AboutBox.h"
#include "app/AddressDialog.h"
#include "app/Application.h"

namespace talvernix {
namespace {

TEST(Application, SetsTheIconAndLoadsQtTranslationsForTheDesktopLanguage) {
  QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
  setUpApplication(*qApp);
  EXPECT_FALSE(QApplication::windowIcon().isNull());
  EXPECT_FALSE(QApplication::windowIcon().pixmap(32, 32).isNull());
  if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_ja.qm")))
    GTEST_SKIP() << "Qt's Japanese translations are not installed";
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString(), "キャンセル");
}

TEST(AboutBox, NamesVersionsFolderAndLicence) {
  QApplication::setApplicationVersion(QStringLiteral("1.2"));
  const QString text = aboutText(std::filesystem::path("/home/fan/Talvernix & co"));
  EXPECT_TRUE(text.contains(QStringLiteral("Talvernix 1.2")));
  EXPECT_TRUE(text.contains(QStringLiteral(QT_VERSION_STR)));
  EXPECT_TRUE(text.contains(QStringLiteral("/home/fan/Talvernix &amp; co")));  // escaped
  EXPECT_TRUE(text.contains(QStringLiteral("License")));
}

TEST(AddressDialog, AcceptsOnlyWebAddressesWithAHost) {
  const struct {
    const char* text;
    bool ok;
  } cases[] = {
      {"https://www.example.jp/match/results", true},
      {"  http://example.jp/  ", true},
      {"", false},
      {"example.jp/results", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"https://", false},
      {"ftp://example.jp/", false},
  };
  AddressDialog dialog(QStringLiteral("https://start.example/"));
  auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("AddressEdit"));
  QPushButton* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
  ASSERT_NE(edit, nullptr);
  EXPECT_TRUE(ok->isEnabled());
  for (const auto& c : cases) {
    edit->setText(QString::fromUtf8(c.text));
    EXPECT_EQ(ok->isEnabled(), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(dialog.address(), QString::fromUtf8(c.text).trimmed());
    }
  }
}

}  // namespace
}  // namespace talvernix
