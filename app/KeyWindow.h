// "凡例": every mark and colour of the view on show, beside the view's own legend.
#pragma once

#include <QDialog>

namespace talvernix {

class KeyWindow : public QDialog {
  Q_OBJECT

 public:
  KeyWindow(int viewMode, const QString& legend, QWidget* parent = nullptr);
};

}  // namespace talvernix
