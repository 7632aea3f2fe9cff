// The batch window at scale, each case beside velbatch's same job as its reference: select
// all (Ctrl+A until the window shows it) against velbatch's select of every row, a drop of
// N files on the file list against its press of Add, choice of the same files and OK, and
// Run the batch (the parameters file written and its pane shown) against its export. The
// window runs under Qt's offscreen platform, with no person in front of it; velbatch's job
// runs through the same job runner on a panel of its own, as velbatch runs it.
// SPDX-License-Identifier: Apache-2.0
#include <fcntl.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTreeView>
#include <QUrl>
#include <map>
#include <memory>
#include <sstream>

#include <benchmark/benchmark.h>

#include "BenchSupport.h"
#include "startup/HostSession.h"
#include "window/BatchWindow.h"

namespace quondix::bench {
namespace {

using Words = std::vector<std::string>;

// One application for the process, drawn offscreen.
void StartQt() {
  static int argc = 1;
  static char name[] = "QuondixBench";
  static char* argv[] = {name, nullptr};
  if (QApplication::instance()) return;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  new QApplication(argc, argv);  // kept for the process's life, as a program's is
}

// N real (empty) files in the job's directories, made once for each size: a drop looks at
// every file it adds.
struct RealFiles {
  JobDirectories directories;
  std::vector<std::string> files;
  explicit RealFiles(int count) : files(directories.Files(count)) {
    for (const std::string& file : files) Require(close(creat(file.c_str(), 0644)) == 0, "cannot make " + file);
  }
};
const RealFiles& FilesOf(long rows) {
  static std::map<long, std::unique_ptr<RealFiles>> made;
  std::unique_ptr<RealFiles>& files = made[rows];
  if (!files) files = std::make_unique<RealFiles>(static_cast<int>(rows));
  return *files;
}

// A drag from another program as the platform gives it to Qt: its URI list, the bytes as
// they came. (A QMimeData of Qt's own made from a URI list reads it into URLs at once, and
// writes them back each time the list is asked for.)
class ForeignDrag : public QMimeData {
public:
  explicit ForeignDrag(QByteArray uriList) : _uriList(std::move(uriList)) {}
  QStringList formats() const override { return {kUriList}; }

protected:
  QVariant retrieveData(const QString& format, QMetaType) const override {
    return format == kUriList ? QVariant(_uriList) : QVariant();
  }

private:
  static constexpr const char* kUriList = "text/uri-list";
  QByteArray _uriList;
};

// The host as velbatch starts it, quiet: no trace, message windows closed at once.
struct Host {
  velbatch::Trace trace;
  std::unique_ptr<velbatch::HostSession> session;
  Host() {
    velbatch::Options options;
    options.pluginDirectory = QUONDIX_PLUGIN_DIR;
    options.resourceDirectory = QUONDIX_RESOURCE_DIR;
    options.language = "en";
    auto started = velbatch::StartHost(options, trace, [](const velsim::ShownMessage&) {});
    Require(static_cast<bool>(started), "the host did not start: " + (started ? "" : started.Fault().message));
    session = std::move(*started);
  }
};

Words Choose(const std::vector<std::string>& files) {
  Words words{"choose"};
  words.insert(words.end(), files.begin(), files.end());
  return words;
}

// The target chosen and STEP picked; with `files`, those added in one box.
std::vector<Words> Job(const RealFiles& job, bool withFiles) {
  std::vector<Words> commands = {
      {"press", test::kBrowseButton}, {"choose", job.directories.Target()}, {"ok"}, {"format", kFormatLabel}};
  if (withFiles) {
    commands.push_back({"press", test::kAddButton});
    commands.push_back(Choose(job.files));
    commands.push_back({"ok"});
  }
  return commands;
}

void Run(velbatch::JobRunner& runner, Words words) {
  Require(static_cast<bool>(runner.Run(std::move(words), "/")), "a command of the job did not run");
}

// velbatch on the job: a host of its own and its job runner.
struct Velbatch {
  Host host;
  std::ostringstream out;
  velbatch::JobRunner runner;
  Velbatch(const RealFiles& job, bool withFiles)
      : runner(
            host.session->Panel(), out,
            [](const velbatch::Failure&) { Require(false, "a file of the job could not be written"); },
            job.directories.Root() + "/velbatch.json") {
    for (Words& words : Job(job, withFiles)) Run(runner, std::move(words));
  }
};

// The window on the job, shown.
struct Window {
  Host host;
  velbatch::BatchWindow window;
  QTreeView* list;
  Window(const RealFiles& job, bool withFiles)
      : window(*host.session, job.directories.Root() + "/window.json", {}, velbatch::BatchWindow::Person::Absent) {
    velbatch::Script script{"bench", job.directories.Root(), {}};
    for (Words& words : Job(job, withFiles)) script.commands.push_back({1, std::move(words)});
    Require(static_cast<bool>(window.RunJob(script)), "the window did not run the job");
    window.show();
    QApplication::processEvents();
    list = window.findChild<QTreeView*>(test::kFileList);
    Require(list != nullptr, "the window shows no file list");
  }
  // The input, then the window drawn as it shows it.
  void Shown(const std::function<void()>& input) {
    input();
    QApplication::processEvents();
  }
};

void WindowSelectAll(benchmark::State& state) {
  StartQt();
  const RealFiles& job = FilesOf(state.range(0));
  for (auto _ : state) {
    Window window(job, true);
    window.list->setFocus();
    QApplication::processEvents();  // the list has the focus before the person presses
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
    state.SetIterationTime(Seconds([&] { window.Shown([&] { QApplication::sendEvent(window.list, &press); }); }));
    if (window.list->selectionModel()->selectedRows().size() != state.range(0))
      return state.SkipWithError("Ctrl+A selected another number of rows");
  }
}

void WindowSelectAllReference(benchmark::State& state) {
  const RealFiles& job = FilesOf(state.range(0));
  for (auto _ : state) {
    Velbatch velbatch(job, true);
    Words select{"select"};
    for (long row = 0; row < state.range(0); ++row) select.push_back(std::to_string(row));
    state.SetIterationTime(Seconds([&] { Run(velbatch.runner, std::move(select)); }));
  }
}

void WindowDrop(benchmark::State& state) {
  StartQt();
  const RealFiles& job = FilesOf(state.range(0));
  // The drag as a file manager sends it: its URI list, each path percent-encoded.
  QByteArray uriList;
  for (const std::string& file : job.files)
    uriList += QUrl::fromLocalFile(QString::fromStdString(file)).toEncoded() + "\r\n";
  for (auto _ : state) {
    Window window(job, false);
    ForeignDrag data(uriList);
    const QPoint at = window.list->viewport()->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.list->viewport(), &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    state.SetIterationTime(
        Seconds([&] { window.Shown([&] { QApplication::sendEvent(window.list->viewport(), &drop); }); }));
    if (window.list->model()->rowCount() != state.range(0)) return state.SkipWithError("the drop added no rows");
  }
}

void WindowDropReference(benchmark::State& state) {
  const RealFiles& job = FilesOf(state.range(0));
  for (auto _ : state) {
    Velbatch velbatch(job, false);
    std::vector<Words> add = {{"press", test::kAddButton}, Choose(job.files), {"ok"}};
    state.SetIterationTime(Seconds([&] {
      for (Words& words : add) Run(velbatch.runner, std::move(words));
    }));
  }
}

void WindowRun(benchmark::State& state) {
  StartQt();
  const RealFiles& job = FilesOf(state.range(0));
  for (auto _ : state) {
    Window window(job, true);
    QAction* run = window.window.findChild<QAction*>("runBatch");
    state.SetIterationTime(Seconds([&] { window.Shown([&] { run->trigger(); }); }));
    if (window.window.ExitStatus() != 0) return state.SkipWithError("the batch run failed");
  }
}

void WindowRunReference(benchmark::State& state) {
  const RealFiles& job = FilesOf(state.range(0));
  for (auto _ : state) {
    Velbatch velbatch(job, true);
    state.SetIterationTime(Seconds([&] { Run(velbatch.runner, {"export"}); }));
    if (velbatch.runner.ExitStatus() != 0) return state.SkipWithError("the export failed");
  }
}

[[maybe_unused]] const bool registered =
    RegisterScaled("WindowSelectAll", WindowSelectAll) &&
    RegisterScaled("WindowSelectAllReference", WindowSelectAllReference) && RegisterScaled("WindowDrop", WindowDrop) &&
    RegisterScaled("WindowDropReference", WindowDropReference) && RegisterScaled("WindowRun", WindowRun) &&
    RegisterScaled("WindowRunReference", WindowRunReference);

}  // namespace
}  // namespace quondix::bench
