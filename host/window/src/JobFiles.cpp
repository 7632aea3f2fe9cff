// The batch window's jobs as files: a new job, a job script opened (from the menu or the
// recent jobs), the job saved, and the question before a changed job is left.
// SPDX-License-Identifier: Apache-2.0
#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>

#include "CommandText.h"
#include "JobSteps.h"
#include "WindowSettings.h"
#include "base/Shown.h"
#include "files/OutputFile.h"
#include "velsim/sim/Observe.h"
#include "velsim/sim/User.h"
#include "window/BatchWindow.h"

namespace velbatch {

// Gives true when the caller may go on to replace the job. Nothing is asked when no person is
// there to answer or when the job has no unsaved changes.
bool BatchWindow::MayLeaveJob(const QString& action) {
  if (_person == Person::Absent || !_job->Changed()) return true;
  QMessageBox question(QMessageBox::Question, action, tr("The job has changes that are not saved. Save them first?"),
                       QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
  question.setObjectName("unsavedJob");
  question.setDefaultButton(QMessageBox::Save);
  switch (question.exec()) {
    // Leaving depends on the save: a cancelled file dialog, a command that no script can hold or a
    // failed write gives false, and the job stays.
    case QMessageBox::Save: return SaveJob();
    case QMessageBox::Discard: return true;
    // Cancel, which Escape also gives, keeps the job as it is.
    default: return false;
  }
}

void BatchWindow::NewJob() {
  // The question comes before FreshPanel, so that a Cancel leaves the panel untouched, and the job
  // is cleared only once FreshPanel has succeeded.
  if (!MayLeaveJob(tr("New job")) || !FreshPanel()) return;
  _job->Clear();
  _jobFile.clear();
  _output->appendPlainText("# " + tr("A new job"));
  ShowStatus(tr("A new job: work in the panel, then run the batch."));
  AfterInput();
}

void BatchWindow::OpenJob() {
  if (!MayLeaveJob(tr("Open a job script"))) return;
  const QString path = QFileDialog::getOpenFileName(
      this, tr("Open a job script"), _jobFolder.isEmpty() ? QDir::currentPath() : _jobFolder,
      tr("Job scripts (*.job);;All files (*)"), nullptr, QFileDialog::DontUseNativeDialog);
  // An empty path means that the person closed the dialog without a choice.
  if (!path.isEmpty()) OpenJobFile(path);
}

void BatchWindow::OpenJobFile(const QString& path) {
  // The clash check and the reading both come before FreshPanel, so a refused or unreadable script
  // leaves the present job and panel alone. This method does not ask about unsaved changes; its
  // callers do so through MayLeaveJob.
  if (const Status apart = _runner->Clash({path.toStdString(), "the job script " + path.toStdString(), false}); !apart)
    return Warn(tr("Open a job script"), Text(apart.Fault().message));
  auto read = ReadScript(path.toStdString());
  if (!read) {
    // A recent job that is gone is no longer offered.
    if (!QFileInfo::exists(path)) _settings->ForgetJob(path);
    FillRecentJobs();
    return Warn(tr("Open a job script"), Text(read.Fault().message));
  }
  if (!FreshPanel()) return;
  _job->Clear();
  // The name stays empty until RunJob has succeeded. If the script stops halfway, the job has no
  // file, and a later save proposes kProposedJob rather than the name of the script.
  _jobFile.clear();
  _output->appendPlainText("# " + tr("The job %1").arg(path));
  if (const Status ran = RunJob(*read); !ran) return Warn(tr("Open a job script"), Text(ran.Fault().message));
  _jobFile = path;
  _settings->JobUsed(path);
  FillRecentJobs();
  ShowJobState();
  ShowStatus(tr("Opened the job %1").arg(path));
}

bool BatchWindow::SaveJob() {
  // A trial record takes the commands before the file dialog opens, so a job that cannot be held
  // whole is refused before the person picks a name.
  JobRecord record;
  std::size_t refused = 0;
  QString first;
  // The count goes up only for a command that Keep refuses, and only the first of them finds it at
  // 0: with three refusals, `first` holds the first message and `refused` ends at 3.
  for (const auto& words : _job->Commands())
    if (const Status kept = record.Keep(words); !kept && !refused++) first = Text(Escaped(kept.Fault().message));
  if (refused) {
    Warn(tr("Save the job"), tr("The job cannot be saved as it ran, so nothing was written: commands a job script "
                                "cannot hold: %1 (the first, as %2).")
                                 .arg(refused)
                                 .arg(first));
    return false;
  }
  QFileDialog dialog(this, tr("Save the job"), _jobFolder.isEmpty() ? QDir::currentPath() : _jobFolder,
                     tr("Job scripts (*.job)"));
  dialog.setObjectName("saveJobDialog");
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix("job");
  // A job that already has a file proposes that file's name again, though the dialog starts in
  // _jobFolder.
  dialog.selectFile(_jobFile.isEmpty() ? QString(kProposedJob) : QFileInfo(_jobFile).fileName());
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  const QString path = dialog.selectedFiles().front();
  // Remembered before the checks and the write, so after a failure the next dialog still starts in
  // the folder just chosen.
  _jobFolder = QFileInfo(path).absolutePath();
  // The place held here goes to Admit within the record and then to WriteWhole, so the check and
  // the write concern the same place.
  const RunFile saved{path.toStdString(), "the saved job " + path.toStdString(), true, FileKind::kJobScript,
                      OutputPlace::Hold(path.toStdString())};
  if (const Status admitted = _runner->Admit(saved); !admitted) {
    Warn(tr("Save the job"), Text(admitted.Fault().message));
    return false;
  }
  if (const Status written = WriteWhole(saved.path, record.Script(), saved.place); !written) {
    Warn(tr("Save the job"), tr("The job could not be written to %1: %2. Choose a path in a directory that exists and "
                                "that you may write to.")
                                 .arg(path, Text(written.Fault().message)));
    return false;
  }
  // Reached only after the whole file is written; the failing returns above leave the job's file
  // name, its saved mark and the recent jobs as they were.
  _jobFile = path;
  _job->MarkSaved();
  _settings->JobUsed(path);
  FillRecentJobs();
  ShowJobState();
  ShowStatus(tr("Job saved as %1; replay it with: velbatch %1").arg(path));
  return true;
}

void BatchWindow::FillRecentJobs() {
  // The menu is built anew from the settings, so this must follow each change to the list, as
  // after JobUsed or ForgetJob.
  _recent->clear();
  const QStringList jobs = _settings->RecentJobs();
  for (int i = 0; i < jobs.size(); ++i) {
    const QString& path = jobs[i];
    // Each one by its number, its access key, and its file's name; its path in its tip.
    QAction* action = _recent->addAction(QString("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName()));
    action->setObjectName(QString("recentJob%1").arg(i + 1));
    action->setToolTip(path);
    action->setStatusTip(path);
    // The path is captured as a copy, since `jobs` is gone by the time the action is triggered.
    connect(action, &QAction::triggered, this, [this, path] {
      if (MayLeaveJob(tr("Open a job script"))) OpenJobFile(path);
    });
  }
  _recent->setToolTipsVisible(true);
  _recent->addSeparator();
  QAction* forget = _recent->addAction(tr("&Clear the list", "Recent jobs menu"), this, [this] {
    _settings->ForgetRecentJobs();
    FillRecentJobs();
  });
  forget->setObjectName("forgetRecentJobs");
  forget->setEnabled(!jobs.isEmpty());
}

void BatchWindow::ShowJobState() {
  const QString name = _jobFile.isEmpty() ? QString() : QFileInfo(_jobFile).fileName();
  // Qt shows the "[*]" as an asterisk while the window is marked modified: "batch.job[*] - "
  // appears as "batch.job* - " for a changed job.
  setWindowTitle(name.isEmpty() ? tr("Batch window - velbatch") + "[*]"
                                : name + "[*] - " + tr("Batch window - velbatch"));
  setWindowModified(_job->Changed());
  // With a selection box or a message window open, undo and redo are both off, whatever steps the
  // job has.
  const bool idle = !velsim::User::OpenBox() && !velsim::ModalShown();
  _undo->setEnabled(idle && _job->CanUndo());
  _redo->setEnabled(idle && _job->CanRedo());
}

}  // namespace velbatch
