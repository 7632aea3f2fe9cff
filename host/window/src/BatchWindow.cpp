// The batch window: each click one command of the job, run through the host's core.
// SPDX-License-Identifier: Apache-2.0
#include "window/BatchWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QDockWidget>
#include <QFileDialog>
#include <QFontDatabase>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QToolBar>
#include <algorithm>
#include <filesystem>
#include <iostream>

#include "CommandText.h"
#include "JobSteps.h"
#include "MessageBox.h"
#include "PanelNames.h"
#include "PanelView.h"
#include "ParametersPane.h"
#include "WindowFit.h"
#include "WindowSettings.h"
#include "base/Shown.h"
#include "drop/Utf8Name.h"
#include "startup/MessageLine.h"
#include "velsim/sim/Observe.h"
#include "velsim/sim/User.h"
#include "velsim/sim/Widgets.h"

namespace velbatch {

namespace {

bool TakesInput(const std::string& widget) {
  return widget == quondix::panel::kFormatCombo || widget == quondix::panel::kFileList;
}

// Whether a job script holds each word as it is, without writing the line (as long as
// the command, for a selection of 100,000 rows): every word that is UTF-8 without a NUL
// byte it can write (QuoteWord), and Save the job writes the whole line. A word of ASCII
// alone (a row's number) is read in one pass, in line.
bool HeldWhole(const std::vector<std::string>& words) {
  return std::all_of(words.begin(), words.end(), [](const std::string& word) {
    const bool plain = std::all_of(word.begin(), word.end(), [](char c) {
      const auto byte = static_cast<unsigned char>(c);
      return byte != 0 && byte < 0x80;
    });
    return plain || (word.find('\0') == std::string::npos && IsUtf8Name(word));
  });
}

// Gives false for a name the panel does not hold as well as for a disabled widget, so callers need
// no separate null check.
bool Enabled(VELBatchFrame& panel, std::string_view name) {
  const VELDialog* widget = velsim::FindNamed(panel, name);
  return widget && velsim::Describe(*widget).Enabled();
}

}  // namespace

BatchWindow::BatchWindow(HostSession& host, std::string parametersFile, RunFiles files, Person person)
    : _host(host),
      _person(person),
      _settings(std::make_unique<WindowSettings>(person == Person::Present)),
      _runner(std::make_unique<JobRunner>(
          host.Panel(), _out, [this](const Failure& failure) { _out << "error: " << failure.message << "\n"; },
          parametersFile, std::move(files))),
      _parametersFile(std::move(parametersFile)),
      _job(std::make_unique<JobSteps>()),
      _panelHost(new QWidget),
      _view(std::make_unique<PanelView>(*_panelHost, Inputs(), TakesInput)) {
  setObjectName("BatchWindow");
  setCentralWidget(new PanelScroll(_panelHost));
  AddPanes();
  AddCommands();
  statusBar()->setAccessibleName(tr("Status line"));
  _jobFolder = _settings->JobFolder();
  ShowStatus(tr("Ready: work in the panel, then run the batch."));
  _view->Sync(_host.Panel());
  ShowJobState();
}

BatchWindow::~BatchWindow() = default;

PanelInput BatchWindow::Inputs() {
  return {[this](const std::string& button) {
            Input({"press", button});
          },
          [this](const std::string&, int line) {
            Input({"format", std::to_string(line)});
          },
          [this](const std::string&, const std::vector<int>& rows) {
            std::vector<std::string> words{"select"};
            words.reserve(rows.size() + 1);
            for (int row : rows) words.push_back(std::to_string(row));
            Input(std::move(words));
          },
          [this](const std::string&) {
            if (Enabled(_host.Panel(), quondix::panel::kRemoveButton)) Input({"press", quondix::panel::kRemoveButton});
          },
          [this](const std::string&, const std::vector<std::string>& paths) { Drop(paths); }};
}

void BatchWindow::AddPanes() {
  _output = new QPlainTextEdit;
  _output->setReadOnly(true);
  _output->setObjectName("output");
  _output->setAccessibleName(tr("Output"));
  // What show prints is a table: it lines up in a fixed-pitch font, a line each row.
  _output->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  _output->setLineWrapMode(QPlainTextEdit::NoWrap);
  _parameters = new ParametersPane;
  const auto dock = [this](const QString& title, const QString& name, QWidget* content) {
    auto* pane = new QDockWidget(title, this);
    pane->setObjectName(name + "Pane");
    pane->setWidget(content);
    addDockWidget(Qt::BottomDockWidgetArea, pane);
    return pane;
  };
  _outputPane = dock(tr("Output"), "output", _output);
  _parametersDock = dock(tr("Parameters file"), "parameters", _parameters);
  tabifyDockWidget(_outputPane, _parametersDock);
  _outputPane->raise();
}

void BatchWindow::AddCommands() {
  QMenu* job = AddJobMenu();
  AddEditMenu();
  QToolBar* tools = addToolBar(tr("Job"));
  tools->setObjectName("jobTools");
  for (const char* name : {"runBatch", "openJob", "saveJob"}) tools->addAction(job->findChild<QAction*>(name));
  tools->addSeparator();
  tools->addAction(_undo);
  tools->addAction(_redo);
  FillRecentJobs();
}

QMenu* BatchWindow::AddJobMenu() {
  QMenu* job = menuBar()->addMenu(tr("&Job", "menu bar"));
  job->setObjectName("jobMenu");
  const auto add = [&](const char* name, const QString& text, QKeySequence::StandardKey key,
                       std::function<void()> run) {
    QAction* action = job->addAction(text);
    action->setObjectName(name);
    action->setShortcut(key);
    connect(action, &QAction::triggered, this, std::move(run));
    return action;
  };
  add("newJob", tr("&New job", "Job menu"), QKeySequence::New, [this] { NewJob(); });
  add("openJob", tr("&Open a job script...", "Job menu"), QKeySequence::Open, [this] { OpenJob(); });
  _recent = job->addMenu(tr("Recen&t jobs", "Job menu"));
  _recent->setObjectName("recentJobs");
  add("saveJob", tr("&Save the job...", "Job menu"), QKeySequence::Save, [this] { SaveJob(); });
  job->addSeparator();
  add("runBatch", tr("&Run the batch", "Job menu"), QKeySequence::Refresh, [this] { Input({"export"}); });
  job->addSeparator();
  add("quit", tr("&Quit", "Job menu"), QKeySequence::Quit, [this] { close(); });
  return job;
}

void BatchWindow::AddEditMenu() {
  QMenu* edit = menuBar()->addMenu(tr("&Edit", "menu bar"));
  edit->setObjectName("editMenu");
  _undo = edit->addAction(tr("&Undo", "Edit menu"), this, [this] { Undo(); });
  _undo->setObjectName("undo");
  _undo->setShortcut(QKeySequence::Undo);
  _redo = edit->addAction(tr("&Redo", "Edit menu"), this, [this] { Redo(); });
  _redo->setObjectName("redo");
  _redo->setShortcut(QKeySequence::Redo);
}

void BatchWindow::setVisible(bool visible) {
  // It opens where it was last, else as large as its contents ask, within the screen
  // however long the paths it shows. Widgets made since the window was polished are
  // polished first: until then their sizes are not those they will show at.
  if (visible && !_sized && screen()) {
    _sized = true;
    const QList<QWidget*> children = findChildren<QWidget*>();
    for (QWidget* child : children) child->ensurePolished();
    // A hidden window's layouts wait for it to be shown: inner ones first, so that each
    // sizes what holds it.
    std::for_each(children.rbegin(), children.rend(), [](QWidget* child) {
      if (child->layout()) child->layout()->activate();
    });
    layout()->invalidate();
    layout()->activate();
    const QByteArray geometry = _settings->Geometry();
    if (geometry.isEmpty() || !restoreGeometry(geometry)) resize(FirstSize(*this, GuessedFrame(*this)));
    _panesPlaced = restoreState(_settings->Panes());
  }
  QMainWindow::setVisible(visible);
}

void BatchWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // The panel's windows and a box's dialog that a script opened come up in front of it,
  // and the person starts in the panel.
  AfterInput();
  if (!std::exchange(_focused, true))
    if (QWidget* start = _view->FirstInTabOrder()) start->setFocus();
  FitOnce();
  // The panel first: where the window is lower than it asks, the panes give up height
  // down to a few lines, before the panel scrolls.
  if (!std::exchange(_panesPlaced, true))
    if (const int short_ = centralWidget()->sizeHint().height() - centralWidget()->height(); short_ > 0)
      resizeDocks({_outputPane}, {std::max(8 * fontMetrics().height(), _outputPane->height() - short_)}, Qt::Vertical);
}

void BatchWindow::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  FitOnce();
}

void BatchWindow::FitOnce() {
  // Once the window manager has given the window its frame, the whole fits the screen.
  if (_fitted || !isVisible() || frameGeometry().size() == size()) return;
  _fitted = true;
  FitOnScreen(*this);
}

void BatchWindow::closeEvent(QCloseEvent* event) {
  if (!MayLeaveJob(tr("Quit"))) return event->ignore();
  _settings->SetLook(saveGeometry(), saveState());
  QMainWindow::closeEvent(event);
}

Status BatchWindow::RunJob(Script& script) {
  if (!script.directory.empty()) _jobFolder = QString::fromStdString(script.directory.string());
  _runningOwn = true;
  Status ran = RunScript(*_runner, script, [this](const auto& words) { AfterCommand(words); });
  _runningOwn = false;
  if (!ran) {
    const std::string printed = TakePrinted();
    _output->appendPlainText(Text((printed.empty() ? "" : printed + "\n") + "error: " + ran.Fault().message));
    ShowStatus(Text(ran.Fault().message));
  } else {
    _job->MarkSaved();
  }
  AfterInput();
  return ran;
}

void BatchWindow::Answer(const velsim::ShownMessage& message) {
  WriteMessage(message, _out);
  if (_replaying) return;
  if (_person == Person::Absent) return WriteMessage(message, std::cout);
  // A message of a job script that runs before the window is shown comes over it.
  if (!isVisible()) show();
  ShowMessageBox(message, *this);
}

void BatchWindow::Input(std::vector<std::string> words) {
  (void)Perform(std::move(words));
  AfterInput();
}

Status BatchWindow::Perform(std::vector<std::string> words) {
  // As the person gave it, should it not run: the runner takes the words.
  const QString command = ShownCommand(words, kShownCommand);
  auto outcome = _runner->Continuing() ? _runner->Run(std::move(words), std::filesystem::current_path())
                                       : Result<std::vector<std::string>>(_runner->Continuing().Fault());
  if (!outcome) {
    const std::string& wrong = outcome.Fault().message;
    const std::string printed = TakePrinted();
    _output->appendPlainText("> " + command + "\n" + Text((printed.empty() ? "" : printed + "\n") + "error: " + wrong));
    ShowStatus(Text(wrong));
    return outcome.Fault();
  }
  AfterCommand(std::move(*outcome));
  if (const Status& going = _runner->Continuing(); !going) {
    _output->appendPlainText("error: " + Text(going.Fault().message));
    Warn(tr("Batch window - velbatch"), Text(going.Fault().message));
  }
  return {};
}

std::string BatchWindow::TakePrinted() {
  std::string printed = _out.str();
  _out.str({});
  while (!printed.empty() && printed.back() == '\n') printed.pop_back();
  return printed;
}

void BatchWindow::AfterCommand(std::vector<std::string> words) {
  const std::string printed = TakePrinted();
  const QString command = ShownCommand(words, kShownCommand);
  _output->appendPlainText("> " + command + (printed.empty() ? QString() : "\n" + Text(printed)));
  const std::size_t last = printed.rfind('\n');
  QString status = printed.empty() ? command : Text(printed.substr(last == std::string::npos ? 0 : last + 1));
  if (const auto line = HeldWhole(words) ? Result<std::string>(std::string()) : ScriptLine(words); !line) {
    const QString unsaved = tr("A job script cannot hold this command, as %1: the job cannot be saved as it ran.")
                                .arg(Text(Escaped(line.Fault().message)));
    _output->appendPlainText(unsaved);
    status = unsaved;
  }
  ShowStatus(status);
  const bool exported = words.front() == "export";
  _job->Add(std::move(words), _runningOwn ? JobSteps::Kind::Own : JobSteps::Kind::Step);
  if (exported) ShowParametersFile();
}

void BatchWindow::ShowParametersFile() {
  if (_runner->ExitStatus() != 0)
    return _parameters->ShowNote(tr("No parameters file was written: the status line and the output say why."));
  if (_parametersFile == "-")
    return _parameters->ShowNote(tr("The parameters file went to standard output (--output -)."));
  _parameters->ShowFile(_parametersFile);
}

void BatchWindow::ShowStatus(const QString& status) {
  statusBar()->showMessage(status);
  // The line shows as much as fits; its tooltip all of it.
  statusBar()->setToolTip(status);
}

void BatchWindow::AfterInput() {
  _view->Sync(_host.Panel());
  // A step of the person's is over once no box is open: a press that opens the file box,
  // the files chosen and OK are one step.
  if (!velsim::User::OpenBox() && !velsim::ModalShown()) _job->EndStep();
  ShowJobState();
  // While a message window is open the box that showed it is still open: it is being
  // confirmed, and takes no dialog of its own again. A box that a script opened before
  // the window was shown gets its dialog over the window, once it is.
  if (_boxDialog || velsim::ModalShown() || !isVisible()) return;
  if (const velsim::BoxRecord* open = velsim::User::OpenBox()) OpenBoxDialog(*open);
}

void BatchWindow::Warn(const QString& title, const QString& text) {
  ShowStatus(text);
  if (_person == Person::Present) QMessageBox::warning(this, title, text);
}

std::function<void(const velsim::ShownMessage&)> AnswerIn(BatchWindow* const& window) {
  // Captures the caller's pointer variable by reference, not its value, so a window assigned later
  // is found at the next message. That variable must therefore outlive the returned function.
  return [&window](const velsim::ShownMessage& message) {
    if (window) return window->Answer(message);
    WriteMessage(message, std::cout);
  };
}

}  // namespace velbatch
