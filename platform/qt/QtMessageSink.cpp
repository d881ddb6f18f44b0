// Message boxes through QMessageBox, or through a presenter that tests supply.
#include "platform/qt/QtMessageSink.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/qt/QtText.h"

namespace talvernix {

void QtMessageSink::messageBox(const std::string& text, const std::string& caption) {
  const QString qText = QString::fromStdString(text);
  QString qCaption = QString::fromStdString(caption);
  if (qCaption.isEmpty()) qCaption = QApplication::applicationDisplayName();
  if (presenter_) {
    presenter_(qText, qCaption);
  } else {
    showDialog(qText, qCaption);
  }
}

void QtMessageSink::showDialog(const QString& text, const QString& caption) {
  QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok);
  // A message may hold an address or a path the user needs to copy.
  box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  box.exec();
}

}  // namespace talvernix
