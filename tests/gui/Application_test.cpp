// The application set-up (icon, translations), the file named on the command line, the about box
// text and the address dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

#include "app/AboutBox.h"
#include "app/AddressDialog.h"
#include "app/Application.h"
#include "app/core/SettingsFile.h"
#include "platform/Text.h"

namespace talvernix {
namespace {

// Tests the pieces around the main window: application set-up, the about text, the address dialog
// and the path taken from the command line. The tests work on the QApplication that is already
// running, and those that depend on its default locale or version set it before calling the code
// under test. The address tests type into a dialog found by object names and read back the OK
// button, the hint and the address. One dialog serves a whole table, so an entry must also undo
// the state left by the entry before it.
TEST(Application, SetsTheIconAndLoadsQtTranslationsForTheDesktopLanguage) {
  QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
  setUpApplication(*qApp);
  EXPECT_FALSE(QApplication::windowIcon().isNull());
  EXPECT_FALSE(QApplication::windowIcon().pixmap(32, 32).isNull());
  // The icon checks above have already counted when this skips; just the translation check needs
  // Qt's own Japanese file, which a machine may lack.
  if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                     QStringLiteral("/qtbase_ja.qm")))
    GTEST_SKIP() << "Qt's Japanese translations are not installed";
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString(), "キャンセル");
}

TEST(AboutBox, NamesVersionsFolderAndLicence) {
  // Set before aboutText runs, because the text it returns must already hold this version.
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
  // The start address is valid, so OK must be enabled before anything is typed.
  EXPECT_TRUE(ok->isEnabled());
  for (const auto& c : cases) {
    edit->setText(QString::fromUtf8(c.text));
    EXPECT_EQ(ok->isEnabled(), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(dialog.address(), QString::fromUtf8(c.text).trimmed());
    }
  }
}

// Stored as CP932 where it can be, percent-encoded where it cannot, and never longer than a
// settings line gives back whole.
TEST(AddressDialog, KeepsWhatTheSettingsLineCanHold) {
  // The base is 19 characters long, so a filler of kLongestWebAddress - 19 gives an address
  // exactly at the limit, which is accepted, and one more character is refused. The football has
  // no CP932 code, so its UTF-8 bytes E2 9A BD are stored percent-encoded.
  const std::string base = "https://example.jp/";
  const struct {
    std::string text;  // UTF-8
    std::string stored;
    bool ok;
  } cases[] = {
      {base + "結果", cp932(base + "結果"), true},
      {base + "⚽", base + "%E2%9A%BD", true},
      {base + std::string(kLongestWebAddress - base.size(), 'a'),
       base + std::string(kLongestWebAddress - base.size(), 'a'), true},
      {base + std::string(kLongestWebAddress - base.size() + 1, 'a'), "", false},
  };
  AddressDialog dialog{QString()};
  auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("AddressEdit"));
  QPushButton* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
  auto* hint = dialog.findChild<QLabel*>(QStringLiteral("AddressHint"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    edit->setText(QString::fromStdString(c.text));
    EXPECT_EQ(ok->isEnabled(), c.ok);
    if (c.ok) {
      EXPECT_EQ(storedWebAddress(dialog.address()), c.stored);
      EXPECT_TRUE(hint->text().isEmpty());
    } else {
      EXPECT_TRUE(hint->text().contains(QStringLiteral("長すぎます")));
    }
  }
}

// The first argument counts and later ones are ignored; no argument and an empty one both give an
// empty path. A relative name is joined to the current folder, and a file URL is decoded,
// %E7%B5%90 becoming 結. Comparing through UTF-16 keeps the narrow path encoding out of the result.
TEST(Application, TheFileArgumentIsMadeAbsolute) {
  const QString cwd = QDir::currentPath();
  const struct {
    QStringList args;
    QString expected;
  } cases[] = {
      {{}, QString()},
      {{QString()}, QString()},
      {{QStringLiteral("/data/old.J23"), QStringLiteral("/data/other.J23")},
       QStringLiteral("/data/old.J23")},
      {{QStringLiteral("seasons/s 1.J23")}, cwd + QStringLiteral("/seasons/s 1.J23")},
      {{QStringLiteral("file:///data/%E7%B5%90%E6%9E%9C.J23")}, QStringLiteral("/data/結果.J23")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
    EXPECT_EQ(QString::fromStdU16String(dataFileArgument(c.args).u16string()), c.expected);
  }
}

}  // namespace
}  // namespace talvernix
