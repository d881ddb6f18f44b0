// TForm1's results-page commands: the page's address, opening the page with the paste panel, and
// leaving the panel.
#include "app/Talvernixu.h"

#include <QLabel>
#include <QPushButton>

#include "app/AddressDialog.h"
#include "app/FormDesign.h"
#include "platform/qt/QtText.h"
#include "platform/qt/UrlOpener.h"

namespace talvernix {

using namespace form;

namespace {

constexpr const char* kNoWebAddress =
    "Webサイトのアドレスがないか、http:// または https:// で始まっていません\n\n"
    "メニュー [File]-[結果ページのアドレス…] でアドレスを設定してください";

}  // namespace

void TForm1::Web1Click() {
  PanelBack->hide();
  Panel2->move(1, Panel1->height() + 1);
  Panel2->show();
  Panel2->raise();
  LabelWeb->show();
  Label7->hide();
  Button1->setFocus();

  const QString address = fromCp932(webAddress).trimmed();
  if (!isWebAddress(address)) {
    messages_->messageBox(kNoWebAddress, std::string());
    return;
  }
  urlOpener_->openUrl(address);  // a page that does not open leaves the paste panel all the same
}

void TForm1::Button2Click() {
  PanelBack->show();
  Panel2->hide();
}

// The address is kept at once, as the next start reads it.
void TForm1::WebAddr1Click() {
  AddressDialog dialog(fromCp932(webAddress), this);
  if (runDialog_(dialog) != QDialog::Accepted) return;
  webAddress = storedWebAddress(dialog.address());
  writeSettings();
}

}  // namespace talvernix
