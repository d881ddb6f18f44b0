// TForm1's results-page commands: the page's address, opening the page with the paste panel, and
// leaving the panel.
#include "app/Talvernixu.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "app/AddressDialog.h"
#include "app/FormDesign.h"
#include "platform/qt/QtText.h"
#include "platform/qt/UrlOpener.h"

namespace talvernix {

using namespace form;

namespace {

constexpr const char* kAddressRefused =
    "このアドレスは使えません（http:// または https:// で始まり、改行やタブなどの制御文字を含まない"
    "アドレスにしてください）";
constexpr const char* kNoBrowser =
    "ブラウザを起動できませんでした。\n\n"
    "次のアドレスをブラウザで開き、試合一覧をコピーして貼り付けてください:\n%1";
constexpr const char* kPasteRead = "%1試合を読み込みました（%2）";

}  // namespace

// Without a usable address the address dialog comes first. Cancelled, the paste panel shows all
// the same: the fan may have copied the list from a page opened by hand.
void TForm1::Web1Click() {
  if (!isWebAddress(fromCp932(webAddress).trimmed())) askWebAddress();
  const QString address = fromCp932(webAddress).trimmed();

  PanelBack->hide();
  Panel2->move(1, Panel1->height() + 1);
  Panel2->show();
  Panel2->raise();
  LabelWeb->show();
  Label7->hide();
  Button1->setFocus();

  // The paste panel stays: the fan can open the page by hand and paste all the same.
  if (isWebAddress(address) && !urlOpener_->openUrl(address))
    messages_->messageBox(QString::fromUtf8(kNoBrowser).arg(address).toStdString(), std::string());
}

void TForm1::Button2Click() {
  PanelBack->show();
  Panel2->hide();
}

// The address is kept at once, as the next start reads it.
void TForm1::WebAddr1Click() {
  askWebAddress();
}

bool TForm1::askWebAddress() {
  AddressDialog dialog(fromCp932(webAddress), this);
  if (runDialog_(dialog) != QDialog::Accepted) return false;
  if (!dialog.acceptable()) {
    messages_->messageBox(kAddressRefused, std::string());
    return false;
  }
  webAddress = storedWebAddress(dialog.address());
  writeSettings();
  return true;
}

void TForm1::showPasteNotice() {
  const auto count = static_cast<qsizetype>(season_.games().size());
  Label6->setText(
      QString::fromUtf8(kPasteRead).arg(count).arg(QString::fromStdString(season_.dateText())));
  Label6->adjustSize();
  Panel3->resize(std::max(Panel3->width(), Label6->x() + Label6->width() + 8), Panel3->height());
  Panel3->show();
}

}  // namespace talvernix
