// Undo and redo in the batch window: the job replayed without its last step into a panel
// made afresh, and a step undone run again.
// SPDX-License-Identifier: Apache-2.0
#include <QFileDialog>
#include <QPlainTextEdit>
#include <filesystem>

#include "CommandText.h"
#include "JobSteps.h"
#include "PanelView.h"
#include "velsim/sim/Observe.h"
#include "velsim/sim/User.h"
#include "window/BatchWindow.h"

namespace velbatch {

bool BatchWindow::FreshPanel() {
  // A run that has stopped runs no job's commands again.
  if (const Status& going = _runner->Continuing(); !going) {
    Warn(tr("Batch window - velbatch"), Text(going.Fault().message));
    return false;
  }
  if (velsim::User::OpenBox() || velsim::ModalShown() || _boxDialog) {
    Warn(tr("Batch window - velbatch"), tr("Close the open dialog first."));
    return false;
  }
  _view->Detach();
  if (const Status renewed = _host.RenewPanel(); !renewed) {
    _view->Sync(_host.Panel());
    Warn(tr("Batch window - velbatch"), tr("No new panel could be made: %1").arg(Text(renewed.Fault().message)));
    return false;
  }
  _runner = std::make_unique<JobRunner>(_host.Panel(), *_runner);
  _view->Sync(_host.Panel());
  return true;
}

bool BatchWindow::Replay() {
  if (!FreshPanel()) return false;
  // Quietly: what the commands print was shown when they first ran, and a message window
  // is closed at once.
  _replaying = true;
  const std::vector<JobSteps::Words> commands = _job->Commands();
  std::size_t failed = commands.size();
  Status replayed;
  for (std::size_t i = 0; i < commands.size() && replayed; ++i) {
    if (!JobSteps::ActsOnPanel(commands[i])) continue;
    if (auto ran = _runner->Run(commands[i], std::filesystem::current_path()); !ran) {
      failed = i;
      replayed = ran.Fault();
    }
  }
  TakePrinted();
  _replaying = false;
  if (!replayed) {
    // What changed on disk since (a target folder removed) can stop a command: the job
    // ends where the panel does.
    _job->DropFrom(failed);
    _output->appendPlainText("error: " + Text(replayed.Fault().message));
    Warn(tr("Undo"), tr("The job stopped at %1 when it ran again: %2. It now ends before that command.")
                         .arg(ShownCommand(commands[failed], kShownCommand), Text(replayed.Fault().message)));
  }
  return true;
}

void BatchWindow::Undo() {
  if (!_job->CanUndo()) return;
  const std::vector<JobSteps::Words> undone = _job->Undo();
  if (!Replay()) {
    // No new panel: the old one, which the step is still in, stays with its job.
    for (JobSteps::Words& words : _job->Redo()) _job->Add(std::move(words), JobSteps::Kind::Step);
    _job->EndStep(true);
    return AfterInput();
  }
  for (const JobSteps::Words& words : undone)
    _output->appendPlainText("# " + tr("undone:") + " " + ShownCommand(words, kShownCommand));
  ShowStatus(tr("Undone: %1").arg(ShownCommands(undone, kShownCommand)));
  AfterInput();
}

void BatchWindow::Redo() {
  if (!_job->CanRedo() || velsim::User::OpenBox() || velsim::ModalShown()) return;
  for (const JobSteps::Words& words : _job->Redo()) {
    if (const Status ran = Perform(words); !ran) {
      if (velsim::User::OpenBox()) (void)Perform({"cancel"});
      Warn(tr("Redo"), Text(ran.Fault().message));
      break;
    }
  }
  _job->EndStep(true);
  AfterInput();
}

}  // namespace velbatch
