// "Talvernixについて": the program's version, Qt's version, the folder of its files and the
// licence.
#pragma once

#include <QString>
#include <filesystem>

class QWidget;

namespace talvernix {

// The box's text (rich text); folder is where the data and settings files live.
QString aboutText(const std::filesystem::path& folder);
void showAboutBox(QWidget* parent, const std::filesystem::path& folder);

}  // namespace talvernix
