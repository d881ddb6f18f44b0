// The menu table and the creation of its actions.
#include "app/MenuTable.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <array>

namespace talvernix {
namespace {

using P = MenuPlace;
using F = TForm1;

const std::array kCommands{
    MenuCommand{P::Bar, "FineF1", "File(&F)", "", nullptr},
    MenuCommand{P::Item, "Web1", "Webサイトを開く（&W)", "", &F::Web1Click},
    MenuCommand{P::Item, "WebAddr1", "結果ページのアドレス…", "", &F::WebAddr1Click},
    MenuCommand{P::Item, "N7", "一時ファイルの保管(&O)", "Ctrl+O", &F::N7Click},
    MenuCommand{P::Item, "N8", "別ファイルの読込(&R)", "Ctrl+R", &F::N8Click},
    MenuCommand{P::Item, "Q1", "終了(&Q)", "Ctrl+Q", &F::Q1Click},
    MenuCommand{P::Bar, "D1", "結果表示(&D)", "", nullptr},
    MenuCommand{P::Item, "N1", "最新順位", "F1", &F::N1Click},
    MenuCommand{P::Item, "N2", "勝点一覧", "F2", &F::N2Click},
    MenuCommand{P::Item, "N3", "勝敗一覧", "F3", &F::N3Click},
    MenuCommand{P::Item, "N4", "連勝連敗回数", "F4", &F::N4Click},
    MenuCommand{P::Item, "HomeAway1", "Home.Away", "F5", &F::HomeAway1Click},
    MenuCommand{P::Item, "N5", "対戦カテゴリー別回数", "F6", &F::N5Click},
    MenuCommand{P::Item, "N16", "得点失点別試合数", "F7", &F::N16Click},
    MenuCommand{P::Item, "N20", "クラブ別通算結果", "F8", &F::N20Click},
    MenuCommand{P::Item, "N6", "入場者数", "F9", &F::N6Click},
    MenuCommand{P::Bar, "N9", "表示 (&G)", "", nullptr},
    MenuCommand{P::Item, "N10", "文字：大 (&B)", "", &F::N10Click},
    MenuCommand{P::Item, "N11", "文字：小 (&S)", "", &F::N11Click},
    MenuCommand{P::Item, "N18", "行選択を解除(&L)", "Ctrl+L", &F::N18Click,
                "行が選択されている時、それを消す"},
    MenuCommand{P::Item, "N19", "-", "", nullptr},
    MenuCommand{P::Item, "N12", "画面キャプチャJPG.OUT", "", &F::N12Click},
    MenuCommand{P::Item, "N17", "画面サイズ最適化(&W)", "Ctrl+W", &F::N17Click},
    MenuCommand{P::Bar, "Info1", "Info", "", nullptr},
    MenuCommand{P::Item, "Path1", "Path (&P)", "", &F::Path1Click},
    MenuCommand{P::Item, "Check1", "Check", "", &F::Check1Click},
    MenuCommand{P::Item, "About1", "Talvernixについて", "", &F::About1Click},
    MenuCommand{P::Popup, "AllRank", "総合順位", "", &F::AllRankClick},
    MenuCommand{P::Popup, "AiteTeam", "相手クラブ名表示", "", &F::AiteTeamClick},
    MenuCommand{P::Popup, "GetLostTeam", "得失点+相手名", "", &F::GetLostTeamClick},
    MenuCommand{P::Popup, "N21", "節順対戦表示", "", &F::N21Click},
    MenuCommand{P::Popup, "WLmark", "勝敗マーク表示", "", &F::WLmarkClick},
    MenuCommand{P::Popup, "N22", "得失点差別試合数", "", &F::N22Click},
    MenuCommand{P::Popup, "N13", "入場者数：全クラブ", "", &F::N13Click},
    MenuCommand{P::Popup, "N14", "-", "", nullptr},
    MenuCommand{P::Popup, "N15", "表のCOPY", "", &F::N15Click},
};

}  // namespace

std::span<const MenuCommand> menuCommands() {
  return kCommands;
}

void buildMenus(TForm1& form, QMenuBar& bar, QMenu& popup) {
  QMenu* menu = nullptr;
  for (const MenuCommand& c : kCommands) {
    const QString caption = QString::fromUtf8(c.caption);
    if (c.place == MenuPlace::Bar) {
      menu = bar.addMenu(caption);
      menu->setObjectName(QString::fromUtf8(c.objectName));
      continue;
    }
    QMenu* target = c.place == MenuPlace::Popup ? &popup : menu;
    QAction* action = new QAction(caption, &form);
    action->setObjectName(QString::fromUtf8(c.objectName));
    if (caption == QStringLiteral("-")) action->setSeparator(true);
    if (*c.shortcut != '\0') {
      action->setShortcut(QKeySequence(QString::fromUtf8(c.shortcut), QKeySequence::PortableText));
    }
    if (*c.hint != '\0') {
      action->setStatusTip(QString::fromUtf8(c.hint));
      action->setToolTip(QString::fromUtf8(c.hint));
    }
    if (c.handler != nullptr) {
      QObject::connect(action, &QAction::triggered, &form, [&form, h = c.handler] { (form.*h)(); });
    }
    target->addAction(action);
    form.addAction(action);  // shortcuts work while the menus are closed
  }
}

}  // namespace talvernix
