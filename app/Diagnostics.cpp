// TForm1's diagnostics: the program's folder, the column check and the debug log.
#include <QComboBox>
#include <cstdio>
#include <filesystem>

#include "app/Talvernixu.h"
#include "app/core/SettingsFile.h"
#include "platform/Text.h"
#include "platform/qt/StringGrid.h"
#include "views/ViewFrame.h"

namespace talvernix {
namespace {

constexpr const char* kPathCaption = "プログラムPath";

}  // namespace

void TForm1::Path1Click() {
  messages_->messageBox(pathText((programFolder / "").make_preferred()), kPathCaption);
}

// The division column of every group grid at twice the digit width.
void TForm1::Check1Click() {
  const int w = digitWidth(view);
  for (int k = 1; k <= groupCount(view); ++k) {
    currentGrid = groupGridOf(season_.gridModels(), view.category, k);
    currentGrid->setColWidth(1, 2 * w);
    if (StringGrid* grid = gridOf(currentGrid)) grid->refresh();
  }
}

void TForm1::writeDebugLog(int record, int flag, const std::string& cp932Text) {
  if (debugLevel <= 0 || flag < 0) return;
  const std::filesystem::path path = programFolder / "DebFile.txt";
  // Flag 0 starts afresh. The log is replaced whole rather than appended to, so that a link
  // planted under its name is replaced, never written through.
  std::string log;
  if (flag != 0 && std::filesystem::is_regular_file(std::filesystem::symlink_status(path)))
    log = readWholeFile(path).value_or(std::string());
  char head[48];
  std::snprintf(head, sizeof head, "REC=%3d, FLAG=%d,  ", record, flag);
  log += head + cp932Text + "\r\n";
  replaceOwnFile(path, log);
}

}  // namespace talvernix
