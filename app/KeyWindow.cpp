// The key window: one line per mark or colour, each sample drawn in the grid's colours.
#include "app/KeyWindow.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "presentation/CellRenderer.h"

namespace talvernix {
namespace {

QColor qColour(TColor c) {
  return QColor(colorRed(c), colorGreen(c), colorBlue(c));
}

}  // namespace

// Each pass of the loop below puts one QLabel for the sample and one for its meaning in the same
// grid row. The widgets are children of the dialog, which deletes them with itself.
KeyWindow::KeyWindow(int viewMode, const QString& legend, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("KeyWindow"));
  setWindowTitle(QStringLiteral("凡例"));
  auto* layout = new QVBoxLayout(this);
  auto* legendLabel = new QLabel(legend.trimmed(), this);
  legendLabel->setObjectName(QStringLiteral("KeyLegend"));
  legendLabel->setWordWrap(true);
  layout->addWidget(legendLabel);

  auto* grid = new QGridLayout;
  // Serves as the grid row and as the number in both object names, so KeySample0 stands beside
  // KeyMeaning0.
  int line = 0;
  for (const KeyEntry& entry : viewKey(viewMode)) {
    auto* sample = new QLabel(QString::fromStdString(entry.sample), this);
    sample->setObjectName(QStringLiteral("KeySample%1").arg(line));
    // A child label is transparent by default, so without this the fill colour in its palette
    // would not be painted.
    sample->setAutoFillBackground(true);
    sample->setFrameShape(QFrame::Box);
    sample->setAlignment(Qt::AlignCenter);
    sample->setMargin(2);
    QPalette palette = sample->palette();
    palette.setColor(QPalette::Window, qColour(entry.fill));
    palette.setColor(QPalette::WindowText, qColour(entry.text));
    sample->setPalette(palette);
    grid->addWidget(sample, line, 0);
    auto* meaning = new QLabel(QString::fromStdString(entry.meaning), this);
    meaning->setObjectName(QStringLiteral("KeyMeaning%1").arg(line));
    grid->addWidget(meaning, line, 1);
    ++line;
  }
  layout->addLayout(grid);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  // The standard Close button has the reject role, so pressing it emits rejected and not accepted.
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

}  // namespace talvernix
