// The host's batch window on the desktop: the panel in it, the window's own commands in a
// menu and a toolbar (run the batch, open a job script, save the job, quit), what the
// commands printed, the parameters file, and a status line.
#pragma once

#include <QMainWindow>
#include <QPointer>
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
public:
  // The window over the host's panel; running the batch writes `parametersFile`, and
  // neither a snapshot nor a saved job takes the place of any of `files` (the run's
  // files, FilesOf) or of the panel's resource files.
  BatchWindow(HostSession& host, std::string parametersFile, RunFiles files = {});

  // Runs the job script into the panel (its commands are spent); they join the job that
  // the window saves. On failure: what stopped it, as RunScript gives it.
  Status RunJob(Script& script);

  // 1 when the last batch run failed or a file could not be written, else 0.
  int ExitStatus() const { return _runner.ExitStatus(); }

private:
  // A pane docked below the panel: what the commands printed, the parameters file.
  struct Pane {
    QDockWidget* dock;
    QPlainTextEdit* text;
  };

  // A read-only text named `name` in a dock of its own named `namePane`.
  Pane AddPane(const QString& title, const QString& name);
  void AddCommands();
  // The person's input as one command of the job, then the window in step with it.
  void Input(const std::vector<std::string>& words);
  // Runs one command of the job; false when it could not run.
  bool Perform(const std::vector<std::string>& words);
  // What a command that ran printed, on the status line and in the output; the command
  // kept in the job.
  void Ran(const std::vector<std::string>& words);
  // What the commands printed since it was last taken, without the final line break.
  std::string TakePrinted();
  // The file that the batch run just wrote, or why there is none.
  void ShowParametersFile();
  void Tell(const QString& status);
  // After the person's input: the view in step, and the file dialog of a box just opened.
  void AfterInput();
  void OpenBoxDialog(const velsim::BoxRecord& box);

  void OpenJob();
  void SaveJob();

  HostSession& _host;
  std::ostringstream _out, _err;  // what the commands print
  JobRunner _runner;
  std::string _parametersFile;
  JobRecord _record;
  Pane _output;
  Pane _parameters;
  QWidget* _panelHost;
  PanelView _view;
  QPointer<QFileDialog> _boxDialog;
};

}  // namespace velbatch
