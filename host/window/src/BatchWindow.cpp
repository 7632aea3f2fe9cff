// The batch window: each click one command of the job, run through the host's core.
// SPDX-License-Identifier: Apache-2.0
#include "BatchWindow.h"

#include <QAction>
#include <QDockWidget>
#include <QFileDialog>
#include <QFileInfo>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "BoxDialog.h"
#include "DroppedFiles.h"
#include "MessageBox.h"
#include "base/Shown.h"
#include "files/OutputFile.h"
#include "job/PanelNames.h"
#include "startup/MessageLine.h"
#include "velsim/records/Utf8Paths.h"
#include "velsim/sim/Observe.h"
#include "velsim/sim/User.h"
#include "velsim/sim/Widgets.h"

namespace velbatch {

namespace {

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

bool TakesInput(const std::string& widget) { return widget == panel::kFormatCombo || widget == panel::kFileList; }

// The command as the job script writes it; one that no script can hold, escaped as a
// message shows it.
std::string CommandLine(const std::vector<std::string>& words) {
  if (auto line = ScriptLine(words)) return *line;
  std::string joined;
  for (const std::string& word : words) joined += (joined.empty() ? "" : " ") + Escaped(word);
  return joined;
}

bool Enabled(VELBatchFrame& panel, std::string_view name) {
  const VELDialog* widget = velsim::FindNamed(panel, name);
  return widget && velsim::Describe(*widget).Enabled();
}

}  // namespace

BatchWindow::BatchWindow(HostSession& host, std::string parametersFile, RunFiles files, Person person)
    : _host(host),
      _person(person),
      _runner(host.Panel(), _out, _err, parametersFile, std::move(files)),
      _parametersFile(std::move(parametersFile)),
      _output(AddPane(tr("Output"), "output")),
      _parameters(AddPane(tr("Parameters file"), "parameters")),
      _panelHost(new QWidget),
      _view(*_panelHost, Inputs(), TakesInput) {
  setObjectName("BatchWindow");
  setWindowTitle(tr("Batch window - velbatch"));
  setCentralWidget(_panelHost);
  tabifyDockWidget(_output.dock, _parameters.dock);
  _output.dock->raise();
  AddCommands();
  Tell(tr("Ready: work in the panel, then run the batch."));
  _view.Sync(_host.Panel());
}

PanelInput BatchWindow::Inputs() {
  return {[this](const std::string& button) {
            Input({"press", button});
          },
          [this](const std::string&, int line) {
            Input({"format", std::to_string(line)});
          },
          [this](const std::string&, const std::vector<int>& rows) {
            std::vector<std::string> words{"select"};
            for (int row : rows) words.push_back(std::to_string(row));
            Input(words);
          },
          [this](const std::string&) {
            if (Enabled(_host.Panel(), panel::kRemoveButton)) Input({"press", std::string(panel::kRemoveButton)});
          },
          [this](const std::string&, const QStringList& paths) { Drop(paths); }};
}

BatchWindow::Pane BatchWindow::AddPane(const QString& title, const QString& name) {
  auto* text = new QPlainTextEdit;
  text->setReadOnly(true);
  text->setObjectName(name);
  auto* dock = new QDockWidget(title, this);
  dock->setObjectName(name + "Pane");
  dock->setWidget(text);
  addDockWidget(Qt::BottomDockWidgetArea, dock);
  return {dock, text};
}

void BatchWindow::AddCommands() {
  QMenu* job = menuBar()->addMenu(tr("&Job"));
  QToolBar* tools = addToolBar(tr("Job"));
  tools->setObjectName("jobTools");
  const auto add = [&](const char* name, const QString& text, QKeySequence::StandardKey key,
                       std::function<void()> run) {
    QAction* action = job->addAction(text);
    action->setObjectName(name);
    action->setShortcut(key);
    connect(action, &QAction::triggered, this, std::move(run));
    return action;
  };
  tools->addAction(add("runBatch", tr("&Run the batch"), QKeySequence::Refresh, [this] { Input({"export"}); }));
  tools->addAction(add("openJob", tr("&Open a job script..."), QKeySequence::Open, [this] { OpenJob(); }));
  tools->addAction(add("saveJob", tr("&Save the job..."), QKeySequence::Save, [this] { SaveJob(); }));
  job->addSeparator();
  add("quit", tr("&Quit"), QKeySequence::Quit, [this] { close(); });
}

void BatchWindow::setVisible(bool visible) {
  // It opens as large as its contents ask, within the screen however long the paths it
  // shows. Widgets made since the window was polished are polished first: until then
  // their sizes are not those they will show at.
  if (visible && !_sized && screen()) {
    _sized = true;
    const QList<QWidget*> children = findChildren<QWidget*>();
    for (QWidget* child : children) child->ensurePolished();
    // A hidden window's layouts wait for it to be shown: inner ones first, so that each
    // sizes what holds it.
    for (auto child = children.rbegin(); child != children.rend(); ++child)
      if ((*child)->layout()) (*child)->layout()->activate();
    layout()->invalidate();
    layout()->activate();
    resize(sizeHint().expandedTo(minimumSizeHint()).boundedTo(screen()->availableGeometry().size()));
  }
  QMainWindow::setVisible(visible);
}

void BatchWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // The panel's windows come up in front of it.
  _view.Sync(_host.Panel());
}

Status BatchWindow::RunJob(Script& script) {
  Status ran = RunScript(_runner, script, [this](const auto& words) { Ran(words); });
  if (!ran) {
    const std::string printed = TakePrinted();
    _output.text->appendPlainText(Text((printed.empty() ? "" : printed + "\n") + "error: " + ran.Fault().message));
    Tell(Text(ran.Fault().message));
  }
  AfterInput();
  return ran;
}

void BatchWindow::Answer(const velsim::ShownMessage& message) {
  WriteMessage(message, _out);
  if (_person == Person::Absent) return WriteMessage(message, std::cout);
  ShowMessageBox(message);
}

void BatchWindow::Input(const std::vector<std::string>& words) {
  Perform(words);
  AfterInput();
}

bool BatchWindow::Perform(const std::vector<std::string>& words) {
  const auto outcome = _runner.Run(words, std::filesystem::current_path());
  if (!outcome) {
    const std::string& wrong = outcome.Fault().message;
    const std::string printed = TakePrinted();
    _output.text->appendPlainText(
        Text("> " + CommandLine(words) + "\n" + (printed.empty() ? "" : printed + "\n") + "error: " + wrong));
    Tell(Text(wrong));
    return false;
  }
  Ran(*outcome);
  return true;
}

std::string BatchWindow::TakePrinted() {
  std::string printed = _out.str() + _err.str();
  _out.str({});
  _err.str({});
  while (!printed.empty() && printed.back() == '\n') printed.pop_back();
  return printed;
}

void BatchWindow::Ran(const std::vector<std::string>& words) {
  const std::string printed = TakePrinted();
  _output.text->appendPlainText(Text("> " + CommandLine(words) + (printed.empty() ? "" : "\n" + printed)));
  const std::size_t last = printed.rfind('\n');
  QString status =
      Text(printed.empty() ? CommandLine(words) : printed.substr(last == std::string::npos ? 0 : last + 1));
  if (const Status kept = _record.Keep(words); !kept) {
    _unsaved.push_back(Escaped(kept.Fault().message));
    const QString unsaved = tr("A job script cannot hold this command, as %1: the job cannot be saved as it ran.")
                                .arg(Text(_unsaved.back()));
    _output.text->appendPlainText(unsaved);
    status = unsaved;
  }
  Tell(status);
  if (words.front() == "export") ShowParametersFile();
}

void BatchWindow::ShowParametersFile() {
  if (_runner.ExitStatus() != 0) {
    _parameters.text->setPlainText(tr("No parameters file was written: the status line and the output say why."));
    return;
  }
  if (_parametersFile == "-") {
    _parameters.text->setPlainText(tr("The parameters file went to standard output (--output -)."));
    return;
  }
  std::ifstream file(velsim::PathFromUtf8(_parametersFile), std::ios::binary);
  _parameters.text->setPlainText(Text(std::string(std::istreambuf_iterator<char>(file), {})));
}

void BatchWindow::Tell(const QString& status) { statusBar()->showMessage(status); }

void BatchWindow::AfterInput() {
  _view.Sync(_host.Panel());
  // While a message window is open the box that showed it is still open: it is being
  // confirmed, and takes no dialog of its own again.
  if (_boxDialog || velsim::ModalShown()) return;
  if (const velsim::BoxRecord* open = velsim::User::OpenBox()) OpenBoxDialog(*open);
}

void BatchWindow::OpenBoxDialog(const velsim::BoxRecord& box) {
  QFileDialog* dialog = MakeBoxDialog(box, this);
  _boxDialog = dialog;
  connect(dialog, &QFileDialog::accepted, this, [this, dialog] {
    _boxDialog = nullptr;
    std::vector<std::string> words{"choose"};
    for (const QString& path : dialog->selectedFiles()) words.push_back(path.toStdString());
    if (Perform(words)) Perform({"ok"});
    AfterInput();
  });
  connect(dialog, &QFileDialog::rejected, this, [this] {
    _boxDialog = nullptr;
    Input({"cancel"});
  });
  dialog->open();
}

void BatchWindow::Drop(const QStringList& paths) {
  if (_boxDialog || !Perform({"press", std::string(panel::kAddButton)})) return AfterInput();
  const velsim::BoxRecord* box = velsim::User::OpenBox();
  // A message window instead of the box (no target directory yet) was the whole answer.
  if (!box || box->IsDirectoryBox()) return AfterInput();
  const DroppedFiles dropped = FilesOfDrop(paths, box->filters);
  bool agreed = !dropped.files.empty();
  if (!agreed)
    QMessageBox::information(this, tr("Add files"),
                             tr("The dropped folders hold no file that the file box's filter admits."));
  else if (dropped.folders)
    agreed = QMessageBox::question(this, tr("Add files"),
                                   tr("Files to add: %1, with those in the dropped folders that the file box's filter "
                                      "admits. Add them to the list?")
                                       .arg(dropped.files.size()),
                                   QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes;
  std::vector<std::string> words{"choose"};
  words.insert(words.end(), dropped.files.begin(), dropped.files.end());
  if (!agreed || !Perform(words) || !Perform({"ok"})) Perform({"cancel"});
  AfterInput();
}

void BatchWindow::Warn(const QString& title, const QString& text) { QMessageBox::warning(this, title, text); }

void BatchWindow::OpenJob() {
  const QString path =
      QFileDialog::getOpenFileName(this, tr("Open a job script"), _jobFolder, tr("Job scripts (*.job);;All files (*)"),
                                   nullptr, QFileDialog::DontUseNativeDialog);
  if (path.isEmpty()) return;
  _jobFolder = QFileInfo(path).absolutePath();
  RunFile script{path.toStdString(), "the job script " + path.toStdString(), false};
  if (const Status apart = _runner.Clash(script); !apart)
    return Warn(tr("Open a job script"), Text(apart.Fault().message));
  auto read = ReadScript(script.path);
  if (!read) return Warn(tr("Open a job script"), Text(read.Fault().message));
  _runner.AddRunFile(std::move(script));
  if (const Status ran = RunJob(*read); !ran) Warn(tr("Open a job script"), Text(ran.Fault().message));
}

void BatchWindow::SaveJob() {
  if (!_unsaved.empty())
    return Warn(tr("Save the job"),
                tr("The job cannot be saved as it ran, so nothing was written: commands a job script cannot hold: "
                   "%1 (the first, as %2).")
                    .arg(_unsaved.size())
                    .arg(Text(_unsaved.front())));
  QFileDialog dialog(this, tr("Save the job"), _jobFolder, tr("Job scripts (*.job)"));
  dialog.setObjectName("saveJobDialog");
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix("job");
  dialog.selectFile(kProposedJob);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  const QString path = dialog.selectedFiles().front();
  _jobFolder = QFileInfo(path).absolutePath();
  const RunFile saved{path.toStdString(), "the saved job " + path.toStdString(), true, FileKind::kJobScript,
                      OutputPlace::Hold(path.toStdString())};
  if (const Status admitted = _runner.Admit(saved); !admitted)
    return Warn(tr("Save the job"), Text(admitted.Fault().message));
  if (const Status written = WriteWhole(saved.path, _record.Script(), saved.place); !written)
    return Warn(tr("Save the job"), tr("The job could not be written to %1: %2. Choose a path in a directory that "
                                       "exists and that you may write to.")
                                        .arg(path, Text(written.Fault().message)));
  Tell(tr("Job saved as %1; replay it with: velbatch %1").arg(path));
}

std::function<void(const velsim::ShownMessage&)> AnswerIn(BatchWindow* const& window) {
  return [&window](const velsim::ShownMessage& message) {
    if (window) return window->Answer(message);
    WriteMessage(message, std::cout);
  };
}

}  // namespace velbatch
