// Making the file dialog of a selection box.
// SPDX-License-Identifier: Apache-2.0
#include "BoxDialog.h"

#include "velsim/sim/Widgets.h"

namespace velbatch {

namespace {

// "description (patterns)": Qt reads the patterns from the last parentheses, blank-separated.
QString NameFilter(const velsim::BoxFilter& filter) {
  // Blanks take the place of the semicolons: the pattern "*.a;*.b" described as "Parts" becomes
  // "Parts (*.a *.b)".
  QString patterns = QString::fromStdString(filter.pattern);
  patterns.replace(';', ' ');
  return QString::fromStdString(filter.description) + " (" + patterns + ")";
}

}  // namespace

QFileDialog* MakeBoxDialog(const velsim::BoxRecord& box, QWidget* parent) {
  const VELDialog* window = velsim::DialogOf(box);
  // Without a dialog found for the box, the title is left empty.
  auto* dialog = new QFileDialog(parent, window ? QString::fromStdString(velsim::Describe(*window).title) : QString());
  dialog->setObjectName(QString::fromStdString(box.name));
  // Qt deletes the dialog after it closes, so a plain pointer to it must not be used past that.
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  if (box.IsDirectoryBox()) {
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly);
  } else {
    dialog->setFileMode(QFileDialog::ExistingFiles);
  }
  QStringList filters;
  for (const velsim::BoxFilter& filter : box.filters) filters << NameFilter(filter);
  // A box without filters keeps Qt's default, which shows all files.
  if (!filters.isEmpty()) dialog->setNameFilters(filters);
  // Set whatever the box's kind, so files and directories are both looked for from the box's own
  // directory.
  dialog->setDirectory(QString::fromStdString(box.directory));
  return dialog;
}

}  // namespace velbatch
