// The host's batch window on the desktop: the panel in it, the window's own commands in
// menus and a toolbar (a new job, open a job script or a recent job, save the job, run the
// batch, undo and redo, quit), what the commands printed, the parameters file, and a
// status line.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QCoreApplication>
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "job/JobRunner.h"
#include "job/JobScript.h"
#include "job/ScriptFile.h"
#include "startup/HostSession.h"

class QAction;
class QDockWidget;
class QFileDialog;
class QMenu;
class QPlainTextEdit;

namespace velbatch {

class JobSteps;
class PanelView;
class ParametersPane;
class WindowSettings;
struct PanelInput;

class BatchWindow : public QMainWindow {
  Q_DECLARE_TR_FUNCTIONS(BatchWindow)

public:
  // Whether a person works in the window. Without one (a screenshot), nothing waits: a
  // message window is answered as a job script answers it, nothing asks, and the
  // person's settings are neither read nor written.
  enum class Person { Present, Absent };

  // The window over the host's panel; running the batch writes `parametersFile`, and
  // neither a snapshot nor a saved job takes the place of any of `files` (the run's
  // files, FilesOf) or of the panel's resource files.
  BatchWindow(HostSession& host, std::string parametersFile, RunFiles files = {}, Person person = Person::Present);
  ~BatchWindow() override;

  // Runs the job script into the panel (its commands are spent); they are the job's own,
  // which the window saves and undo does not take back. The job then counts as unchanged
  // when the whole script ran. On failure: what stopped it, as RunScript gives it.
  Status RunJob(Script& script);

  // The user in front of a message window the panel shows: the window joins the output as
  // velbatch prints it; then a person closes its message box over the window, or, with
  // none (or while undo replays the job), it is printed on standard output and closed at
  // once.
  void Answer(const velsim::ShownMessage& message);

  // kCannotWrite when the last batch run failed or a file could not be written, else 0.
  int ExitStatus() const { return _runner->ExitStatus(); }

  // The file name that Save the job proposes for a job that has none yet.
  static constexpr const char* kProposedJob = "batch.job";
  // The longest command the Output pane and the status line show whole; a longer one is
  // cut there (the saved job holds it whole).
  static constexpr std::size_t kShownCommand = 200;

  // Shown the first time where it was last, else at the size its contents ask, within the
  // screen with its frame.
  void setVisible(bool visible) override;

protected:
  void showEvent(QShowEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  // Asks first when the job has changes that are not saved; remembers the window's place.
  void closeEvent(QCloseEvent* event) override;

private:
  void AddPanes();
  void AddCommands();
  QMenu* AddJobMenu();
  void AddEditMenu();
  PanelInput Inputs();

  // The person's input as one command of the job, then the window in step with it.
  void Input(std::vector<std::string> words);
  // Runs one command of the job; on failure, why it could not run (said in the output and
  // on the status line). Once the run has stopped (JobRunner::Continuing), every command
  // is refused with the reason.
  Status Perform(std::vector<std::string> words);
  // After a command that ran: what it printed, on the status line and in the output; the
  // command joins the job. A stop of the run that it met is said in a message box too.
  void AfterCommand(std::vector<std::string> words);
  // What the commands printed since it was last taken, without the final line break.
  std::string TakePrinted();
  void ShowParametersFile();
  // The status line, which shows the text as far as it fits, and its tip all of it.
  void ShowStatus(const QString& status);
  // Something the person did that was refused or failed: said on the status line, where
  // it stays, and in a message box when a person is there.
  void Warn(const QString& title, const QString& text);
  // After the person's input: the view in step, the step ended once no box is open, and
  // the file dialog of a box just opened.
  void AfterInput();
  void OpenBoxDialog(const velsim::BoxRecord& box);
  void Chose(QFileDialog& dialog, bool fileBox);
  // Files dropped on the file list: one Add, with the files under each dropped folder
  // that the file box's filter admits, once the person agrees to their number.
  void Drop(const std::vector<std::string>& paths);
  // Whether the person may turn to another job or quit now; asks when the job has changes
  // that are not saved (false: the person cancelled, or the job could not be saved).
  bool MayLeaveJob(const QString& action);

  // The window's own commands.
  void NewJob();
  void OpenJob();
  void OpenJobFile(const QString& path);
  bool SaveJob();
  void Undo();
  void Redo();
  // Makes the panel afresh and runs the job's commands that act on it into it again,
  // quietly: a message window is closed at once. False, with the reason said, when no
  // panel could be made; a command that no longer runs ends the job there.
  bool Replay();
  // A new panel for the job (none while a box or a message window is open, nor once the
  // run has stopped); false, with the reason said, when none could be made.
  bool FreshPanel();
  // The job's name, its change mark and the commands' states, after any change.
  void ShowJobState();
  void FillRecentJobs();
  // Fits the window on its screen once its frame is known.
  void FitOnce();

  HostSession& _host;
  Person _person;
  std::unique_ptr<WindowSettings> _settings;
  std::ostringstream _out;  // what the commands print, and the failures they outlive
  std::unique_ptr<JobRunner> _runner;
  std::string _parametersFile;
  std::unique_ptr<JobSteps> _job;
  bool _runningOwn = false;  // the commands being run are the job's own (a script's), not the person's step
  bool _replaying = false;
  QString _jobFile;    // the job's file, once opened or saved
  QString _jobFolder;  // where the job's scripts are opened and saved
  QString _reopenAt;   // where a refused choice reopens the box's dialog
  QDockWidget* _outputPane = nullptr;
  QPlainTextEdit* _output = nullptr;
  QDockWidget* _parametersDock = nullptr;
  ParametersPane* _parameters = nullptr;
  QWidget* _panelHost;
  std::unique_ptr<PanelView> _view;
  QPointer<QFileDialog> _boxDialog;
  QAction* _undo = nullptr;
  QAction* _redo = nullptr;
  QMenu* _recent = nullptr;
  bool _sized = false;        // given its first size
  bool _fitted = false;       // fitted on the screen with its frame, once the frame was known
  bool _focused = false;      // given its first focus
  bool _panesPlaced = false;  // the panes' heights set, or restored
};

// The user in front of each message window of the session, for StartHost: the window
// that `window` points to once it is made; before that, printed as a script prints it.
std::function<void(const velsim::ShownMessage&)> AnswerIn(BatchWindow* const& window);

}  // namespace velbatch
