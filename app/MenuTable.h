// Every menu and pop-up command of the window, declared once: object name, caption, shortcut
// and handler. The table reads like the menus.
#pragma once

#include <span>

#include "app/Talvernixu.h"

class QMenu;
class QMenuBar;

namespace talvernix {

enum class MenuPlace {
  Bar,    // a menu of the main menu bar; the items after it belong to it
  Item,   // an item of the last menu of the bar
  Popup,  // an item of PopupMenu1
  // Stand-ins for the view items of the view table (views/ViewTable.h), in its order: those of
  // the main menu as items of the last menu of the bar, and those of the pop-up menu.
  MainViewItems,
  PopupViewItems,
};

struct MenuCommand {
  MenuPlace place;
  const char* objectName;
  const char* caption;   // UTF-8; "-" is a separator
  const char* shortcut;  // portable key text, or empty
  void (TForm1::*handler)();
  const char* hint = "";
};

std::span<const MenuCommand> menuCommands();

// Creates the actions of the table as children of the form, in the bar and the pop-up menu.
void buildMenus(TForm1& form, QMenuBar& bar, QMenu& popup);

}  // namespace talvernix
