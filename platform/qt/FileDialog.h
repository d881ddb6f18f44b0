// The open dialog for another game data file and the save dialog for pictures of the tables.
// Tests put their own dialog in place of Qt's.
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

struct SaveFileRequest {
  QString title;
  QString filter;       // "name|*.ext|name|*.ext..."
  int filterIndex = 1;  // 1-based
  std::filesystem::path folder;
  QString suggestedName;
};

class FileDialog {
 public:
  virtual ~FileDialog() = default;
  // The chosen file; nullopt when the user cancels.
  virtual std::optional<std::filesystem::path> chooseOpenFile(QWidget* parent,
                                                              const OpenFileRequest& request) = 0;
  // The file to write, its extension that of the chosen filter where the user typed none;
  // nullopt when the user cancels. A dialog that only opens files cancels.
  virtual std::optional<std::filesystem::path> chooseSaveFile(QWidget* parent,
                                                              const SaveFileRequest& request) {
    (void)parent;
    (void)request;
    return std::nullopt;
  }
};

class QtFileDialog : public FileDialog {
 public:
  std::optional<std::filesystem::path> chooseOpenFile(QWidget* parent,
                                                      const OpenFileRequest& request) override;
  std::optional<std::filesystem::path> chooseSaveFile(QWidget* parent,
                                                      const SaveFileRequest& request) override;
};

// "試合結果|*.J23|全てのファイル|*.*" as Qt's name filters "試合結果 (*.J23)", "全てのファイル
// (*)";
// "*.*" means every file, as it does on Windows.
QStringList qtNameFilters(const QString& filter);

}  // namespace talvernix
