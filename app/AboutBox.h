// "Talvernixについて": the program's version, Qt's version, the folder of its files and the
// licence.
#pragma once

#include <QString>
#include <filesystem>
#include <functional>

class QDialog;
class QWidget;

namespace talvernix {

// The box's text (rich text); folder is where the data and settings files live.
QString aboutText(const std::filesystem::path& folder);
void showAboutBox(QWidget* parent, const std::filesystem::path& folder);
// The same box, run by run (which returns the dialog's result) instead of its own exec().
void showAboutBox(QWidget* parent, const std::filesystem::path& folder,
                  const std::function<int(QDialog&)>& run);

}  // namespace talvernix
