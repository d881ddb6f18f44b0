// "結果ページのアドレス…": shows the results page address and accepts only a web address.
#pragma once

#include <QDialog>
#include <string>

class QDialogButtonBox;
class QLabel;
class QLineEdit;

namespace talvernix {

// The address as the settings file keeps it (CP932). An address with characters CP932 cannot
// hold is kept percent-encoded, so no character turns into "?".
std::string storedWebAddress(const QString& address);

class AddressDialog : public QDialog {
  Q_OBJECT

 public:
  explicit AddressDialog(const QString& address, QWidget* parent = nullptr);
  QString address() const;
  // An http(s) address the settings line holds whole, without control characters.
  bool acceptable() const;

 private:
  void updateState();

  QLineEdit* edit_ = nullptr;
  QLabel* hint_ = nullptr;
  QDialogButtonBox* buttons_ = nullptr;
};

}  // namespace talvernix
