// Shared fixture of the window tests: a TForm1 in its own temporary program folder, with
// message boxes collected instead of shown and fixed system metrics.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/Talvernixu.h"
#include "app/core/SettingsFile.h"
#include "platform/MessageSink.h"
#include "platform/Text.h"
#include "platform/qt/Clipboard.h"
#include "platform/qt/StringGrid.h"
#include "platform/qt/UrlOpener.h"

namespace talvernix {

struct RecordedMessage {
  std::string text;     // UTF-8
  std::string caption;  // UTF-8
};

class RecordingSink : public MessageSink {
 public:
  void messageBox(const std::string& text, const std::string& caption) override {
    messages.push_back({text, caption});
    if (onMessage) onMessage();
  }
  std::vector<RecordedMessage> messages;
  std::function<void()> onMessage;
};

// The clipboard as the tests fill and read it.
class FakeClipboard : public Clipboard {
 public:
  std::optional<std::string> pastedText() override { return in; }
  void setText(const std::string& cp932Text) override {
    out = cp932Text;
    ++writes;
  }
  std::optional<std::string> in;
  std::string out;
  int writes = 0;
};

// A browser that opens every page at once, so no test starts the desktop's.
class QuietOpener : public UrlOpener {
 public:
  bool openUrl(const QString&) override { return true; }
};

inline SystemMetrics testMetrics() {
  return {4, 4, 17, 17, 19, 23, 1920, 1050};
}

// One screen that holds the window's design size, so stored sizes in the tests are kept.
inline std::vector<ScreenRect> testScreenAreas() {
  return {{0, 0, 2560, 1440}};
}

class AppFormTest : public ::testing::Test {
 protected:
  std::filesystem::path folder() const { return std::filesystem::path(dir.path().toStdString()); }
  std::filesystem::path settingsFile() const { return folder() / "Talvernix.ini"; }

  void useDataFile(const char* fixture) {
    std::filesystem::copy_file(std::filesystem::path(TALVERNIX_TEST_DATA) / fixture,
                               folder() / "GameData.J23");
  }
  void writeSettingsText(const std::string& text) {
    std::ofstream(settingsFile(), std::ios::binary) << text;
  }
  std::string settingsText() const { return readWholeFile(settingsFile()).value_or("<none>"); }

  TForm1& start(int debugLevel = 0) {
    form = std::make_unique<TForm1>(folder(), debugLevel, &sink);
    form->setSystemMetricsSource(metrics);
    form->setScreenAreasSource(screenAreas);
    form->setUrlOpener(&quietOpener);
    // A dialog no test answers is cancelled rather than left waiting for a user.
    form->setDialogRunner([](QDialog&) { return 0; });
    form->show();
    return *form;
  }
  // Starts with the season fixture and a settings file of design values.
  TForm1& startWithSeason(const std::string& settings = "") {
    useDataFile("app_season.J23");
    writeSettingsText(settings);
    return start();
  }

  void trigger(const char* name) {
    QAction* a = form->action(name);
    ASSERT_NE(a, nullptr) << name;
    a->trigger();
  }
  // The window's controls, found by their names in the form.
  template <typename W>
  W* child(const char* name) const {
    W* w = form->findChild<W*>(QString::fromUtf8(name));
    if (w == nullptr) throw std::runtime_error(std::string("no control ") + name);
    return w;
  }
  QLabel* label(const char* name) const { return child<QLabel>(name); }
  QFrame* panel(const char* name) const { return child<QFrame>(name); }
  QGroupBox* groupBox(const char* name) const { return child<QGroupBox>(name); }
  QCheckBox* checkBox(const char* name) const { return child<QCheckBox>(name); }
  QRadioButton* radioButton(const char* name) const { return child<QRadioButton>(name); }
  QPushButton* button(const char* name) const { return child<QPushButton>(name); }
  QComboBox* comboBox(const char* name) const { return child<QComboBox>(name); }
  StringGrid* grid(const char* name) const { return child<StringGrid>(name); }
  // Group panel k + 1 and its parts, k = 0..3.
  template <typename W>
  std::array<W*, 4> four(const std::array<const char*, 4>& names) const {
    return {child<W>(names[0]), child<W>(names[1]), child<W>(names[2]), child<W>(names[3])};
  }
  std::array<QCheckBox*, 4> groupChecks() const {
    return four<QCheckBox>({"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4"});
  }
  std::array<QFrame*, 4> groupPanels() const {
    return four<QFrame>({"P001", "P002", "P003", "P004"});
  }
  std::array<QFrame*, 4> headerPanels() const {
    return four<QFrame>({"Panel7", "Panel8", "Panel9", "Panel10"});
  }
  std::array<QLabel*, 4> groupLabels() const {
    return four<QLabel>({"Label1", "Label2", "Label3", "Label4"});
  }
  std::array<StringGrid*, 4> groupGrids() const {
    return four<StringGrid>({"SG001", "SG002", "SG003", "SG004"});
  }
  static std::string text(const QLabel* label) { return label->text().toStdString(); }
  static std::string cell(const StringGrid* grid, int col, int row) {
    return utf8(grid->model().cell(col, row));
  }
  bool shown(const QWidget* w) const { return w->isVisibleTo(form.get()); }

  QTemporaryDir dir;
  RecordingSink sink;
  QuietOpener quietOpener;
  std::function<SystemMetrics()> metrics = testMetrics;
  std::function<std::vector<ScreenRect>()> screenAreas = testScreenAreas;
  std::unique_ptr<TForm1> form;
};

}  // namespace talvernix
