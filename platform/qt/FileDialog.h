// The open dialog for another game data file. Tests put their own dialog in place of Qt's.
#pragma once

#include <QString>
#include <QStringList>
#include <filesystem>
#include <optional>

class QWidget;

namespace talvernix {

struct OpenFileRequest {
  QString title;
  QString filter;       // "name|pattern|name|pattern..."
  int filterIndex = 1;  // 1-based
  std::filesystem::path folder;
};

class FileDialog {
 public:
  virtual ~FileDialog() = default;
  // The chosen file; nullopt when the user cancels.
  virtual std::optional<std::filesystem::path> chooseOpenFile(QWidget* parent,
                                                              const OpenFileRequest& request) = 0;
};

class QtFileDialog : public FileDialog {
 public:
  std::optional<std::filesystem::path> chooseOpenFile(QWidget* parent,
                                                      const OpenFileRequest& request) override;
};

// "試合結果|*.J23|全てのファイル|*.*" as Qt's name filters "試合結果 (*.J23)", "全てのファイル
// (*)";
// "*.*" means every file, as it does on Windows.
QStringList qtNameFilters(const QString& filter);

}  // namespace talvernix
