// The results page address dialog: OK is enabled only for an http(s) address with a host, the
// only kind the program ever hands to the browser.
#include "app/AddressDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "app/core/SettingsFile.h"
#include "platform/Text.h"
#include "platform/qt/QtText.h"
#include "platform/qt/UrlOpener.h"

namespace talvernix {

std::string storedWebAddress(const QString& address) {
  const std::string bytes = cp932(address.toStdString());
  if (fromCp932(bytes) == address) return bytes;
  return QUrl(address).toEncoded().toStdString();
}

AddressDialog::AddressDialog(const QString& address, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("AddressDialog"));
  setWindowTitle(QStringLiteral("結果ページのアドレス"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(
      new QLabel(QStringLiteral("リーグの結果ページのアドレス（http:// または https://）"), this));
  edit_ = new QLineEdit(address, this);
  edit_->setObjectName(QStringLiteral("AddressEdit"));
  edit_->setMinimumWidth(480);
  edit_->setPlaceholderText(QStringLiteral("例: https://www.example.jp/schedule/result/"));
  layout->addWidget(edit_);
  hint_ = new QLabel(this);
  hint_->setObjectName(QStringLiteral("AddressHint"));
  layout->addWidget(hint_);
  buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  layout->addWidget(buttons_);
  // Enter accepts only what OK would.
  connect(buttons_, &QDialogButtonBox::accepted, this, [this] {
    if (acceptable()) accept();
  });
  connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(edit_, &QLineEdit::textChanged, this, [this] { updateState(); });
  updateState();
}

QString AddressDialog::address() const {
  return edit_->text().trimmed();
}

bool AddressDialog::acceptable() const {
  const std::string stored = storedWebAddress(address());
  return isWebAddress(address()) && stored.size() <= kLongestWebAddress &&
         !hasControlCharacter(stored);
}

void AddressDialog::updateState() {
  const bool web = isWebAddress(address());
  const std::string stored = storedWebAddress(address());
  // A longer line would come back cut short at the next start.
  const bool fits = stored.size() <= kLongestWebAddress;
  // A line break would start lines of its own in the settings file.
  const bool plain = !hasControlCharacter(stored);
  buttons_->button(QDialogButtonBox::Ok)->setEnabled(acceptable());
  if (!plain)
    hint_->setText(QStringLiteral("アドレスに改行やタブなどの制御文字は使えません"));
  else if (!fits)
    hint_->setText(QStringLiteral("アドレスが長すぎます（%1バイトまで）").arg(kLongestWebAddress));
  else if (web || address().isEmpty())
    hint_->setText(QString());
  else
    hint_->setText(QStringLiteral("http:// または https:// で始まるアドレスを入力してください"));
}

}  // namespace talvernix
