// The batch window's selection boxes: a box's file dialog and what is chosen in it, and
// files dropped on the file list, each checked before the panel takes it.
// SPDX-License-Identifier: Apache-2.0
#include <QFileDialog>
#include <QMessageBox>

#include "BoxDialog.h"
#include "CommandText.h"
#include "DroppedFiles.h"
#include "PanelNames.h"
#include "velsim/sim/User.h"
#include "window/BatchWindow.h"

namespace velbatch {

namespace {

// The most of a drop's left-out files and folders that a question names one by one.
constexpr std::size_t kNamedLeftOut = 10;

}  // namespace

void BatchWindow::OpenBoxDialog(const velsim::BoxRecord& box) {
  QFileDialog* dialog = MakeBoxDialog(box, this);
  // After a refused choice, where the person was.
  if (!_reopenAt.isEmpty()) dialog->setDirectory(std::exchange(_reopenAt, {}));
  _boxDialog = dialog;
  const bool fileBox = !box.IsDirectoryBox();
  connect(dialog, &QFileDialog::accepted, this, [this, dialog, fileBox] {
    _boxDialog = nullptr;
    Chose(*dialog, fileBox);
    AfterInput();
  });
  connect(dialog, &QFileDialog::rejected, this, [this] {
    _boxDialog = nullptr;
    Input({"cancel"});
  });
  dialog->open();
}

void BatchWindow::Chose(QFileDialog& dialog, bool fileBox) {
  std::vector<std::string> words{"choose"};
  Status chosen;
  for (const QString& path : dialog.selectedFiles()) {
    words.push_back(path.toStdString());
    // A name the dialog shows with replacement characters names no file.
    if (fileBox && chosen) chosen = CanAdd(words.back());
  }
  if (chosen) chosen = Perform(std::move(words));
  if (!chosen) {
    // The box stays open, and its dialog opens again where the person was.
    _reopenAt = dialog.directory().absolutePath();
    return Warn(dialog.windowTitle(), Text(chosen.Fault().message));
  }
  (void)Perform({"ok"});
}

void BatchWindow::Drop(const std::vector<std::string>& paths) {
  if (_boxDialog || !Perform({"press", quondix::panel::kAddButton})) return AfterInput();
  const velsim::BoxRecord* box = velsim::User::OpenBox();
  // A message window instead of the box (no target directory yet) was the whole answer.
  if (!box || box->IsDirectoryBox()) return AfterInput();
  DroppedFiles dropped = FilesOfDrop(paths, box->filters);
  QString leftOut;
  if (!dropped.leftOut.empty()) {
    leftOut = "\n\n" + tr("Left out, as they cannot be read or added:");
    for (std::size_t i = 0; i < dropped.leftOut.size() && i < kNamedLeftOut; ++i) leftOut += "\n" + dropped.leftOut[i];
    if (dropped.leftOut.size() > kNamedLeftOut)
      leftOut += "\n" + tr("and %1 more").arg(dropped.leftOut.size() - kNamedLeftOut);
  }
  Status added;
  bool answered = false;  // the person said no: nothing to warn of
  if (dropped.files.empty()) {
    added = Failure{(dropped.folders ? tr("The dropped folders hold no file that the file box's filter admits.")
                                     : tr("The dropped files cannot be added."))
                        .append(leftOut)
                        .toStdString()};
  } else if (dropped.folders || !leftOut.isEmpty()) {
    const QString question = dropped.folders ? tr("Files to add: %1, with those in the dropped folders that the file "
                                                  "box's filter admits. Add them to the list?")
                                             : tr("Files to add: %1. Add them to the list?");
    answered = QMessageBox::question(this, tr("Add files"), question.arg(dropped.files.size()) + leftOut,
                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) != QMessageBox::Yes;
    if (answered) added = Failure{tr("The drop was cancelled: nothing was added.").toStdString()};
  }
  if (added) {
    std::vector<std::string> words{"choose"};
    words.insert(words.end(), std::make_move_iterator(dropped.files.begin()),
                 std::make_move_iterator(dropped.files.end()));
    added = Perform(std::move(words));
  }
  if (added) {
    (void)Perform({"ok"});
    return AfterInput();
  }
  // The reason stays on the status line, not the box's Cancel.
  (void)Perform({"cancel"});
  const QString reason = Text(added.Fault().message);
  answered ? ShowStatus(reason) : Warn(tr("Add files"), reason);
  AfterInput();
}

}  // namespace velbatch
