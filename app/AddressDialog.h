// "結果ページのアドレス…": shows the results page address and accepts only a web address.
#pragma once

#include <QDialog>

class QDialogButtonBox;
class QLabel;
class QLineEdit;

namespace talvernix {

class AddressDialog : public QDialog {
  Q_OBJECT

 public:
  explicit AddressDialog(const QString& address, QWidget* parent = nullptr);
  QString address() const;

 private:
  void updateState();

  QLineEdit* edit_ = nullptr;
  QLabel* hint_ = nullptr;
  QDialogButtonBox* buttons_ = nullptr;
};

}  // namespace talvernix
