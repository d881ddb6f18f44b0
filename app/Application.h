// What the program sets up once for the whole application before its window exists: names and
// version, the window icon, font substitutes, and Qt's own translations for the desktop's language.
#pragma once

class QApplication;

namespace talvernix {

void setUpApplication(QApplication& app);

}  // namespace talvernix
