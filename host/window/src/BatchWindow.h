// The host's batch window on the desktop: the panel in it, the window's own commands in a
// menu and a toolbar (run the batch, open a job script, save the job, quit), what the
// commands printed, the parameters file, and a status line.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QCoreApplication>
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "PanelView.h"
#include "job/JobRunner.h"
#include "job/JobScript.h"
#include "job/ScriptFile.h"
#include "startup/HostSession.h"

class QDockWidget;
class QFileDialog;
class QPlainTextEdit;

namespace velbatch {

class BatchWindow : public QMainWindow {
  Q_DECLARE_TR_FUNCTIONS(BatchWindow)

public:
  // Whether a person works in the window. Without one (a screenshot), nothing waits: a
  // message window is answered as a job script answers it.
  enum class Person { Present, Absent };

  // The window over the host's panel; running the batch writes `parametersFile`, and
  // neither a snapshot nor a saved job takes the place of any of `files` (the run's
  // files, FilesOf) or of the panel's resource files.
  BatchWindow(HostSession& host, std::string parametersFile, RunFiles files = {}, Person person = Person::Present);

  // Runs the job script into the panel (its commands are spent); they join the job that
  // the window saves. On failure: what stopped it, as RunScript gives it.
  Status RunJob(Script& script);

  // The user in front of a message window the panel shows: the window joins the output as
  // velbatch prints it; then a person closes its message box, or, with none, it is
  // printed on standard output and closed at once.
  void Answer(const velsim::ShownMessage& message);

  // 1 when the last batch run failed or a file could not be written, else 0.
  int ExitStatus() const { return _runner.ExitStatus(); }

  // The file name that Save the job proposes.
  static constexpr const char* kProposedJob = "batch.job";

  // Shown the first time at the size its contents ask, within the screen.
  void setVisible(bool visible) override;

protected:
  void showEvent(QShowEvent* event) override;

private:
  // A pane docked below the panel: what the commands printed, the parameters file.
  struct Pane {
    QDockWidget* dock;
    QPlainTextEdit* text;
  };

  // A read-only text named `name` in a dock of its own named `namePane`.
  Pane AddPane(const QString& title, const QString& name);
  void AddCommands();
  PanelInput Inputs();
  // The person's input as one command of the job, then the window in step with it.
  void Input(const std::vector<std::string>& words);
  // Runs one command of the job; false when it could not run.
  bool Perform(const std::vector<std::string>& words);
  // What a command that ran printed, on the status line and in the output; the command
  // kept in the job, or the lasting word that the saved job cannot hold it.
  void Ran(const std::vector<std::string>& words);
  // What the commands printed since it was last taken, without the final line break.
  std::string TakePrinted();
  // The file that the batch run just wrote, or why there is none.
  void ShowParametersFile();
  void Tell(const QString& status);
  // After the person's input: the view in step, and the file dialog of a box just opened.
  void AfterInput();
  void OpenBoxDialog(const velsim::BoxRecord& box);
  // Files dropped on the file list: one Add, with the files under each dropped folder
  // that the file box's filter admits, once the person agrees to their number.
  void Drop(const QStringList& paths);

  void OpenJob();
  void SaveJob();
  void Warn(const QString& title, const QString& text);

  HostSession& _host;
  Person _person;
  std::ostringstream _out, _err;  // what the commands print
  JobRunner _runner;
  std::string _parametersFile;
  JobRecord _record;
  std::vector<std::string> _unsaved;  // why each command that ran is not in the job
  QString _jobFolder;                 // where the job's scripts are opened and saved
  Pane _output;
  Pane _parameters;
  QWidget* _panelHost;
  PanelView _view;
  QPointer<QFileDialog> _boxDialog;
  bool _sized = false;  // given its first size
};

// The user in front of each message window of the session, for StartHost: the window
// that `window` points to once it is made; before that, printed as a script prints it.
std::function<void(const velsim::ShownMessage&)> AnswerIn(BatchWindow* const& window);

}  // namespace velbatch
