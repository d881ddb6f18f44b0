// The menu table and the creation of its actions.
#include "app/MenuTable.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <array>

#include "views/ViewTable.h"

namespace talvernix {
namespace {

using P = MenuPlace;
using F = TForm1;

// The order carries meaning: an Item goes into the menu of the nearest Bar above it, so the table
// has to begin with a Bar. Rows without a command of their own have a null handler.
const std::array kCommands{
    MenuCommand{P::Bar, "FineF1", "File(&F)", "", nullptr},
    MenuCommand{P::Item, "Web1", "Webサイトを開く（&W)", "", &F::Web1Click},
    MenuCommand{P::Item, "Paste1", "貼付け", "Ctrl+V", &F::Button1Click,
                "コピーした試合一覧を貼り付ける（結果ページを開いていなくても）"},
    MenuCommand{P::Item, "WebAddr1", "結果ページのアドレス…", "", &F::WebAddr1Click},
    MenuCommand{P::Item, "N7", "一時ファイルの保管(&O)", "Ctrl+O", &F::N7Click},
    MenuCommand{P::Item, "N8", "別ファイルの読込(&R)", "Ctrl+R", &F::N8Click},
    MenuCommand{P::Item, "Q1", "終了(&Q)", "Ctrl+Q", &F::Q1Click},
    MenuCommand{P::Bar, "D1", "結果表示(&D)", "", nullptr},
    MenuCommand{P::MainViewItems, "", "", "", nullptr},
    MenuCommand{P::Bar, "N9", "表示 (&G)", "", nullptr},
    MenuCommand{P::Item, "N10", "文字：大 (&B)", "Ctrl++", &F::N10Click},
    MenuCommand{P::Item, "N11", "文字：小 (&S)", "Ctrl+-", &F::N11Click},
    MenuCommand{P::Item, "N18", "行選択を解除(&L)", "Ctrl+L", &F::N18Click,
                "行が選択されている時、それを消す"},
    MenuCommand{P::Item, "N19", "-", "", nullptr},
    MenuCommand{P::Item, "N12", "画面キャプチャJPG.OUT", "", &F::N12Click},
    MenuCommand{P::Item, "N17", "画面サイズ最適化(&W)", "Ctrl+W", &F::N17Click},
    MenuCommand{P::Item, "ClearMyClub", "マイクラブの解除", "", &F::ClearMyClubClick,
                "マイクラブの印を消す"},
    MenuCommand{P::Bar, "Info1", "Info", "", nullptr},
    MenuCommand{P::Item, "Path1", "Path (&P)", "", &F::Path1Click},
    MenuCommand{P::Item, "Check1", "Check", "", &F::Check1Click},
    MenuCommand{P::Item, "Legend1", "凡例", "", &F::Legend1Click},
    MenuCommand{P::Item, "About1", "Talvernixについて", "", &F::About1Click},
    MenuCommand{P::PopupViewItems, "", "", "", nullptr},
    MenuCommand{P::Popup, "N14", "-", "", nullptr},
    MenuCommand{P::Popup, "N15", "表のCOPY", "Ctrl+C", &F::N15Click},
    MenuCommand{P::Popup, "SaveTableImage", "表を画像で保存…", "", &F::SaveTableImageClick},
};

}  // namespace

// The span points into the constant table above, which lasts as long as the program, so callers
// may keep it.
std::span<const MenuCommand> menuCommands() {
  return kCommands;
}

namespace {

// The action is a child of the form, which lets TForm1::action find it later by its object name.
// An empty shortcut or hint leaves that property at Qt's default.
QAction* addAction(TForm1& form, QMenu& target, const char* objectName, const char* utf8Caption,
                   const char* shortcut, const char* hint) {
  const QString caption = QString::fromUtf8(utf8Caption);
  // A separator keeps no text: some styles draw a separator's text as a section title.
  const bool separator = caption == QStringLiteral("-");
  QAction* action = new QAction(separator ? QString() : caption, &form);
  action->setObjectName(QString::fromUtf8(objectName));
  if (separator) action->setSeparator(true);
  if (*shortcut != '\0')
    action->setShortcut(QKeySequence(QString::fromUtf8(shortcut), QKeySequence::PortableText));
  if (*hint != '\0') {
    action->setStatusTip(QString::fromUtf8(hint));
    action->setToolTip(QString::fromUtf8(hint));
  }
  target.addAction(action);
  form.addAction(action);  // shortcuts work while the menus are closed
  return action;
}

// The items of the view table's rows in one place, each showing its view.
void addViewItems(TForm1& form, QMenu& target, ViewMenuPlace place) {
  // For the pop-up menu popupItemName decides whether a row appears and under which name; for the
  // main menu the row's own place does. A null name skips the row.
  for (const ViewRow& row : viewRows()) {
    // A main-menu row may have a second item, without its shortcut, in the pop-up menu.
    const char* name = place == ViewMenuPlace::Popup ? popupItemName(row)
                       : row.menu.place == place     ? row.menu.objectName
                                                     : nullptr;
    if (name == nullptr) continue;
    // True when a main-menu row is repeated in the pop-up menu. Two enabled actions with the same
    // key in one window would be ambiguous to Qt, and the key would trigger neither, so the copy
    // goes without it.
    const bool secondItem = row.menu.place != place;
    QAction* action =
        addAction(form, target, name, row.menu.caption, secondItem ? "" : row.menu.shortcut, "");
    // The view code is copied into the handler. With the form as context object, Qt drops the
    // connection when the form is destroyed.
    QObject::connect(action, &QAction::triggered, &form,
                     [&form, code = row.code] { form.chooseViewItem(code); });
  }
}

}  // namespace

void buildMenus(TForm1& form, QMenuBar& bar, QMenu& popup) {
  // Holds the bar's latest menu. It stays null until the first Bar row, and an Item or
  // MainViewItems row before that would dereference it.
  QMenu* menu = nullptr;
  for (const MenuCommand& c : kCommands) {
    if (c.place == MenuPlace::MainViewItems) {
      addViewItems(form, *menu, ViewMenuPlace::Main);
      continue;
    }
    if (c.place == MenuPlace::PopupViewItems) {
      addViewItems(form, popup, ViewMenuPlace::Popup);
      continue;
    }
    const QString caption = QString::fromUtf8(c.caption);
    if (c.place == MenuPlace::Bar) {
      menu = bar.addMenu(caption);
      menu->setObjectName(QString::fromUtf8(c.objectName));
      continue;
    }
    QMenu* target = c.place == MenuPlace::Popup ? &popup : menu;
    QAction* action = addAction(form, *target, c.objectName, c.caption, c.shortcut, c.hint);
    // Separators come through here too, with a null handler, and are left unconnected.
    if (c.handler != nullptr) {
      // The lambda drops the checked flag that triggered carries, as the handlers take no
      // arguments.
      QObject::connect(action, &QAction::triggered, &form, [&form, h = c.handler] { (form.*h)(); });
    }
  }
}

}  // namespace talvernix
