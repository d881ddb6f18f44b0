// Shared fixture of the window tests: a TForm1 in its own temporary program folder, with
// message boxes collected instead of shown and fixed system metrics.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Talvernixu.h"
#include "app/core/SettingsFile.h"
#include "platform/MessageSink.h"
#include "platform/Text.h"
#include "platform/qt/StringGrid.h"

namespace talvernix {

struct RecordedMessage {
  std::string text;     // UTF-8
  std::string caption;  // UTF-8
};

class RecordingSink : public MessageSink {
 public:
  void messageBox(const std::string& text, const std::string& caption) override {
    messages.push_back({utf8(text), utf8(caption)});
    if (onMessage) onMessage();
  }
  std::vector<RecordedMessage> messages;
  std::function<void()> onMessage;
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
    form->setSystemMetricsSource(testMetrics);
    form->setScreenAreasSource(screenAreas);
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
  static std::string text(const QLabel* label) { return label->text().toStdString(); }
  static std::string cell(const StringGrid* grid, int col, int row) {
    return utf8(grid->model().cell(col, row));
  }
  bool shown(const QWidget* w) const { return w->isVisibleTo(form.get()); }

  QTemporaryDir dir;
  RecordingSink sink;
  std::function<std::vector<ScreenRect>()> screenAreas = testScreenAreas;
  std::unique_ptr<TForm1> form;
};

}  // namespace talvernix
