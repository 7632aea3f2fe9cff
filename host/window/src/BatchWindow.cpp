// The batch window: each click one command of the job, run through the host's core.
#include "BatchWindow.h"

#include <QAction>
#include <QDockWidget>
#include <QFileDialog>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QToolBar>
#include <filesystem>
#include <fstream>

#include "BoxDialog.h"
#include "base/Shown.h"
#include "files/OutputFile.h"
#include "velsim/records/Utf8Paths.h"
#include "velsim/sim/Observe.h"
#include "velsim/sim/User.h"

namespace velbatch {

namespace {

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

std::string Joined(const std::vector<std::string>& words) {
  std::string line;
  for (const std::string& word : words) line += (line.empty() ? "" : " ") + word;
  return line;
}

bool TakesInput(const std::string& widget) { return widget == JobRunner::kFormatCombo || widget == JobRunner::kFileList; }

}  // namespace

BatchWindow::BatchWindow(HostSession& host, std::string parametersFile, RunFiles files)
    : _host(host),
      _runner(host.Panel(), _out, _err, parametersFile, std::move(files)),
      _parametersFile(std::move(parametersFile)),
      _output(AddPane("Output", "output")),
      _parameters(AddPane("Parameters file", "parameters")),
      _panelHost(new QWidget),
      _view(*_panelHost,
            {[this](const std::string& button) { Input({"press", button}); },
             [this](const std::string&, int line) { Input({"format", std::to_string(line)}); },
             [this](const std::string&, const std::vector<int>& rows) {
               std::vector<std::string> words{"select"};
               for (int row : rows) words.push_back(std::to_string(row));
               Input(words);
             }},
            TakesInput) {
  setObjectName("BatchWindow");
  setWindowTitle("velbatch: batch window");
  setCentralWidget(_panelHost);
  tabifyDockWidget(_output.dock, _parameters.dock);
  _output.dock->raise();
  AddCommands();
  Tell("Ready: work in the panel, then run the batch.");
  _view.Sync(_host.Panel());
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
  QMenu* job = menuBar()->addMenu("&Job");
  QToolBar* tools = addToolBar("Job");
  tools->setObjectName("jobTools");
  const auto add = [&](const char* name, const QString& text, QKeySequence::StandardKey key, std::function<void()> run) {
    QAction* action = job->addAction(text);
    action->setObjectName(name);
    action->setShortcut(key);
    connect(action, &QAction::triggered, this, std::move(run));
    return action;
  };
  tools->addAction(add("runBatch", "&Run the batch", QKeySequence::Refresh, [this] { Input({"export"}); }));
  tools->addAction(add("openJob", "&Open a job script...", QKeySequence::Open, [this] { OpenJob(); }));
  tools->addAction(add("saveJob", "&Save the job...", QKeySequence::Save, [this] { SaveJob(); }));
  job->addSeparator();
  add("quit", "&Quit", QKeySequence::Quit, [this] { close(); });
}

Status BatchWindow::RunJob(Script& script) {
  Status ran = RunScript(_runner, script, [this](const auto& words) { Ran(words); });
  if (!ran) {
    _output.text->appendPlainText(Text("error: " + ran.Fault().message));
    Tell(Text(ran.Fault().message));
  }
  AfterInput();
  return ran;
}

void BatchWindow::Input(const std::vector<std::string>& words) {
  Perform(words);
  AfterInput();
}

bool BatchWindow::Perform(const std::vector<std::string>& words) {
  const auto outcome = _runner.Run(words, std::filesystem::current_path());
  if (!outcome) {
    const std::string& wrong = outcome.Fault().message;
    _output.text->appendPlainText(Text(Joined(words) + ": " + TakePrinted() + wrong));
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
  _output.text->appendPlainText(Text("> " + Joined(words) + (printed.empty() ? "" : "\n" + printed)));
  const std::size_t last = printed.rfind('\n');
  QString status = Text(printed.empty() ? Joined(words) : printed.substr(last == std::string::npos ? 0 : last + 1));
  if (const Status kept = _record.Keep(words); !kept)
    status += Text("; the saved job leaves this command out, as " + Escaped(kept.Fault().message) +
                   ", which a job script cannot hold");
  Tell(status);
  if (words.front() == "export") ShowParametersFile();
}

void BatchWindow::ShowParametersFile() {
  if (_runner.ExitStatus() != 0) {
    _parameters.text->setPlainText("No parameters file was written: the status line and the output say why.");
    return;
  }
  if (_parametersFile == "-") {
    _parameters.text->setPlainText("The parameters file went to standard output (--output -).");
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

void BatchWindow::OpenJob() {
  const QString path = QFileDialog::getOpenFileName(this, "Open a job script", QString(), "Job scripts (*.job);;All files (*)",
                                                    nullptr, QFileDialog::DontUseNativeDialog);
  if (path.isEmpty()) return;
  RunFile script{path.toStdString(), "the job script " + path.toStdString(), false};
  if (const Status apart = _runner.Clash(script); !apart) {
    QMessageBox::warning(this, "Open a job script", Text(apart.Fault().message));
    return;
  }
  auto read = ReadScript(script.path);
  if (!read) {
    QMessageBox::warning(this, "Open a job script", Text(read.Fault().message));
    return;
  }
  _runner.AddRunFile(std::move(script));
  if (const Status ran = RunJob(*read); !ran)
    QMessageBox::warning(this, "Open a job script", Text(ran.Fault().message));
}

void BatchWindow::SaveJob() {
  const QString path = QFileDialog::getSaveFileName(this, "Save the job", QString(), "Job scripts (*.job)", nullptr,
                                                    QFileDialog::DontUseNativeDialog);
  if (path.isEmpty()) return;
  if (const Status apart = _runner.Clash({path.toStdString(), "the saved job " + path.toStdString()}); !apart) {
    QMessageBox::warning(this, "Save the job", Text(apart.Fault().message));
    return;
  }
  if (const Status written = WriteWhole(path.toStdString(), _record.Script()); !written) {
    QMessageBox::warning(this, "Save the job",
                         Text("cannot write the job " + path.toStdString() + ": " + written.Fault().message +
                              "; choose a path in a directory that exists and that you may write to"));
    return;
  }
  Tell("job saved: " + path + "; replay it with: velbatch " + path);
}

}  // namespace velbatch
