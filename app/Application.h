// What the program sets up once for the whole application before its window exists: names and
// version, the window icon, font substitutes, and Qt's own translations for the desktop's language;
// the data file named on the command line.
#pragma once

#include <QStringList>
#include <filesystem>

class QApplication;

namespace talvernix {

void setUpApplication(QApplication& app);

// The game data file named on the command line ("Talvernix FILE", or a file:// address as some
// file managers pass it), made absolute; empty without one. arguments are the positional ones.
std::filesystem::path dataFileArgument(const QStringList& arguments);

}  // namespace talvernix
