// The open dialog through QFileDialog.
#include "platform/qt/FileDialog.h"

#include <QFileDialog>

namespace talvernix {

// Shows Qt's open and save dialogs and returns the chosen path. Both pass the request's filter
// through qtNameFilters and preselect an entry by its 1-based index. Saving also takes a missing
// extension from the chosen filter, which relies on the "(*.ext)" form built here.
QStringList qtNameFilters(const QString& filter) {
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList filters;
  // A last name without a pattern is left out: "A|*.a|B" gives only "A (*.a)".
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString pattern = parts[i + 1];
    if (pattern == QStringLiteral("*.*")) pattern = QStringLiteral("*");
    filters.append(parts[i] + QStringLiteral(" (") + pattern + QLatin1Char(')'));
  }
  return filters;
}

std::optional<std::filesystem::path> QtFileDialog::chooseOpenFile(QWidget* parent,
                                                                  const OpenFileRequest& request) {
  QFileDialog dialog(parent, request.title, QString::fromStdU16String(request.folder.u16string()));
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  const QStringList filters = qtNameFilters(request.filter);
  dialog.setNameFilters(filters);
  // An index outside the list leaves the dialog's own selection in place.
  if (request.filterIndex >= 1 && request.filterIndex <= filters.size())
    dialog.selectNameFilter(filters[request.filterIndex - 1]);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return std::filesystem::path(dialog.selectedFiles().constFirst().toStdU16String());
}

std::optional<std::filesystem::path> QtFileDialog::chooseSaveFile(QWidget* parent,
                                                                  const SaveFileRequest& request) {
  const QString folder = QString::fromStdU16String(request.folder.u16string());
  // An empty folder must not give "/name", which would point at the root directory.
  QFileDialog dialog(
      parent, request.title,
      folder.isEmpty() ? request.suggestedName : folder + QLatin1Char('/') + request.suggestedName);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  const QStringList filters = qtNameFilters(request.filter);
  dialog.setNameFilters(filters);
  if (request.filterIndex >= 1 && request.filterIndex <= filters.size())
    dialog.selectNameFilter(filters[request.filterIndex - 1]);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  std::filesystem::path chosen(dialog.selectedFiles().constFirst().toStdU16String());
  // A typed "table.v2" counts as having an extension and stays as it is.
  if (!chosen.has_extension()) {
    // The pattern of the chosen filter, "Name (*.png)", gives the extension.
    const QString pattern = dialog.selectedNameFilter().section(QStringLiteral("(*"), 1);
    // For "Name (*.png)" the section leaves ".png)" and the cut gives ".png"; for "(*)" only ")"
    // is left, so nothing is added.
    chosen += pattern.left(pattern.indexOf(QLatin1Char(')'))).toStdU16String();
  }
  return chosen;
}

}  // namespace talvernix
