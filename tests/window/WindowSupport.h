// What the batch window's tests share: the host as velbatch-window starts it and its
// window shown, look-ups that name what they missed, the person's clicks, dialogs and
// drops, the host's programs run to their end, and a fixture with a job folder and
// settings of its own.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QXmlStreamReader>
#include <QtTest>
#include <unistd.h>

#include <fstream>
#include <optional>

#include "PanelWidgets.h"
#include "render/StateJson.h"
#include "velsim/records/ResourceFile.h"
#include "window/BatchWindow.h"
#include <filesystem>
#include <sstream>

// Runs a step that fails with QVERIFY or QCOMPARE, and ends the test function when it
// failed, as ASSERT_NO_FATAL_FAILURE does for GoogleTest: a helper's failure stops the
// test at once, with nothing after it reported.
#define STEP(step)                          \
  do {                                      \
    step;                                   \
    if (QTest::currentTestFailed()) return; \
  } while (false)

namespace velbatch::test {

namespace fs = std::filesystem;
using nlohmann::ordered_json;
using quondix::test::kAddButton;
using quondix::test::kBrowseButton;
using quondix::test::kFileList;
using quondix::test::kFormatCombo;
using quondix::test::kNoTargetMessage;
using quondix::test::kOptionsButton;
using quondix::test::kOptionsDialog;
using quondix::test::kRemoveButton;
using quondix::test::kTargetEditor;

// Makes an empty file there.
inline void Touch(const fs::path& path) { std::ofstream{path}.close(); }

// The host as velbatch-window starts it, its trace in the job folder.
struct Host {
  Trace trace;
  BatchWindow* window = nullptr;  // in front of each message window, once there is one
  std::unique_ptr<HostSession> session;

  explicit Host(const fs::path& folder, const std::string& language = "en") {
    Options options;
    options.pluginDirectory = QUONDIX_PLUGIN_DIR;
    options.resourceDirectory = QUONDIX_RESOURCE_DIR;
    options.language = language;
    options.trace = (folder / "trace.jsonl").string();
    auto started = StartHost(options, trace, AnswerIn(window));
    if (started) session = std::move(*started);
  }
};

// The host with its batch window shown, the parameters file in the job folder.
struct ShownWindow {
  Host host;
  std::optional<BatchWindow> window;

  ShownWindow(const fs::path& folder, const char* parameters, RunFiles files = {},
              BatchWindow::Person person = BatchWindow::Person::Present, const std::string& language = "en")
      : host(folder, language) {
    if (!host.session) return;
    window.emplace(*host.session, (folder / parameters).string(), std::move(files), person);
    host.window = &*window;
    window->show();
  }
  ~ShownWindow() { host.window = nullptr; }
  // Whether the window came up and is on the screen.
  bool Exposed() { return window && QTest::qWaitForWindowExposed(&*window); }
};

inline ordered_json Journal() {
  ordered_json calls = ordered_json::array();
  for (const velsim::JournalEntry& entry : velsim::TheJournal().Entries()) calls.push_back(TraceEntry(entry));
  return calls;
}

inline std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

// The object of that kind and name under the root, or null.
template <class Object>
Object* Named(const QObject& root, const char* name) {
  return root.findChild<Object*>(name);
}

// The shown one of the objects of that kind and name under the root (the view made
// afresh leaves the old ones until their deletion), or null.
template <class Object>
Object* ShownNamed(const QObject& root, const char* name) {
  for (Object* object : root.findChildren<Object*>(name))
    if (object->isVisible()) return object;
  return nullptr;
}

// What a failed look-up says: QVERIFY2(widget, Missing(name)).
inline QByteArray Missing(const char* name) { return QByteArray("no object of the kind looked for is named ") + name; }

// Clicks the push button of that name in the window.
inline void Click(const QWidget& window, const char* button) {
  auto* widget = Named<QPushButton>(window, button);
  QVERIFY2(widget, Missing(button));
  QTest::mouseClick(widget, Qt::LeftButton);
}

// Triggers the window's command of that name.
inline void Trigger(const QWidget& window, const char* command) {
  auto* action = Named<QAction>(window, command);
  QVERIFY2(action, Missing(command));
  action->trigger();
}

// The file dialog of the box the panel opened, if one is shown.
inline QFileDialog* ShownFileDialog(const QWidget& window) {
  for (QFileDialog* dialog : window.findChildren<QFileDialog*>())
    if (dialog->isVisible()) return dialog;
  return nullptr;
}

// Types the names into the dialog's file name line and clicks its accept button (Open,
// Choose or Save).
inline void ChooseInDialog(QFileDialog& dialog, const QString& names) {
  auto* line = Named<QLineEdit>(dialog, "fileNameEdit");
  auto* buttons = Named<QDialogButtonBox>(dialog, "buttonBox");
  if (!line || !buttons) dialog.reject();  // left open, a modal dialog would hold the test
  QVERIFY2(line, Missing("fileNameEdit"));
  QVERIFY2(buttons, Missing("buttonBox"));
  line->setText(names);
  for (QAbstractButton* button : buttons->buttons())
    if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole) QTest::mouseClick(button, Qt::LeftButton);
}

// Triggers the window's command, then picks the path in the file dialog it opens.
inline void CommandWithFile(BatchWindow& window, const char* command, const QString& path) {
  QTimer::singleShot(0, [&window, path] {
    QFileDialog* dialog = ShownFileDialog(window);
    if (!dialog) {
      // Whatever the command opened instead must go, or the test would wait for it.
      if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
      QFAIL("the command opened no file dialog");
    }
    ChooseInDialog(*dialog, path);
  });
  STEP(Trigger(window, command));
}

// How long a step may take before the test calls it hung: only a hang reaches it.
constexpr int kHang = 60000;

// Selects the named files in the dialog's list, as clicks do, once its folder has been
// read, and clicks its accept button: a name that the file name line cannot hold (a
// double quote, a line break) is chosen as a person chooses it.
inline void PickInDialog(QFileDialog& dialog, const QStringList& names) {
  auto* view = Named<QListView>(dialog, "listView");
  auto* files = dialog.findChild<QFileSystemModel*>();
  auto* buttons = Named<QDialogButtonBox>(dialog, "buttonBox");
  const auto close = qScopeGuard([&] {
    if (dialog.isVisible()) dialog.reject();
  });
  QVERIFY2(view && files && buttons, Missing("listView"));
  const QString folder = dialog.directory().absolutePath() + '/';
  for (const QString& name : names) {
    QTRY_VERIFY_WITH_TIMEOUT(files->index(folder + name).isValid(), kHang);
    view->selectionModel()->select(files->index(folder + name),
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
  }
  for (QAbstractButton* button : buttons->buttons())
    if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole) QTest::mouseClick(button, Qt::LeftButton);
}

// A program's run to its end: its exit status and what it printed.
struct ProgramRun {
  int status;
  QByteArray out, err;
};

// Runs one of the host's programs in the folder; `closedOutput`: its standard output a
// pipe that nobody reads, closed at once.
inline ProgramRun RunHostProgram(const char* program, const QStringList& arguments, const fs::path& folder,
                                 bool closedOutput = false) {
  QProcess process;
  process.setWorkingDirectory(QString::fromStdString(folder.string()));
  // The program's settings in the test's folder, never the person's.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("XDG_CONFIG_HOME", QString::fromStdString((folder / "config").string()));
  process.setProcessEnvironment(environment);
  int pipe[2] = {-1, -1};
  if (closedOutput) {
    if (::pipe(pipe) != 0) return {-1, {}, "no pipe"};
    ::close(pipe[0]);
    process.setChildProcessModifier([&pipe] { ::dup2(pipe[1], STDOUT_FILENO); });
  }
  process.start(program, arguments);
  if (closedOutput) ::close(pipe[1]);
  if (!process.waitForStarted(kHang)) return {-1, {}, "did not start"};
  if (!process.waitForFinished(kHang)) {
    process.kill();
    process.waitForFinished(kHang);
    return {-1, {}, "did not finish"};
  }
  const int status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -process.exitCode() - 1000;
  return {status, process.readAllStandardOutput(), process.readAllStandardError()};
}

// Answers each message box shown until it ends with `answer`, keeping their texts.
class MessageBoxes : public QObject {
public:
  explicit MessageBoxes(QMessageBox::StandardButton answer) {
    connect(&_watch, &QTimer::timeout, this, [this, answer] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      texts << box->text();
      (box->button(answer) ? box->button(answer) : box->buttons().front())->click();
    });
    _watch.start(10);
  }
  QStringList texts;

private:
  QTimer _watch;
};

// Every word as the job script writes it, a line each.
inline std::string ScriptOf(const std::vector<std::vector<std::string>>& commands) {
  std::string script;
  for (const auto& words : commands) script += *ScriptLine(words) + "\n";
  return script;
}

// The name of the n-th of many parts: p0.VELPart, p1.VELPart...
inline std::string PartName(int n) {
  std::string name = "p";
  name += std::to_string(n);
  name += ".VELPart";
  return name;
}

// Rows of the list as its model holds them.
inline int Rows(const QTreeView& list) { return list.model()->rowCount(); }
// The texts of one column of the list, row by row.
inline QStringList Column(const QTreeView& list, int column) {
  QStringList texts;
  for (int row = 0; row < Rows(list); ++row) texts << list.model()->index(row, column).data().toString();
  return texts;
}

// A fresh job folder (out/, and parts/ with three parts) and settings of their own for
// each test; after each, no window and no widget of the toolkit left alive.
class WindowFixture : public QObject {
  Q_OBJECT

protected:
  QTemporaryDir _folder;
  std::optional<QTemporaryDir> _settings;  // the window's settings, a folder of their own for each test
  fs::path Folder() const { return fs::path(_folder.path().toStdString()); }
  QString Path(const char* relative) const { return QString::fromStdString((Folder() / relative).string()); }

  // Picks the line of the window's format combo in its popup list, as a click does.
  static void PickFormat(const QWidget& window, const QString& line) {
    auto* combo = Named<QComboBox>(window, kFormatCombo);
    QVERIFY2(combo, Missing(kFormatCombo));
    combo->showPopup();
    QAbstractItemView* popup = combo->view();
    const QModelIndex index = popup->model()->index(combo->findText(line), 0);
    QTest::mouseClick(popup->viewport(), Qt::LeftButton, {}, popup->visualRect(index).center());
  }
  static void ClickRow(QTreeView& list, int row, Qt::KeyboardModifiers keys = {}) {
    QTest::mouseClick(list.viewport(), Qt::LeftButton, keys, list.visualRect(list.model()->index(row, 0)).center());
  }

  void ChooseTargetDirectory(BatchWindow& window) {
    STEP(Click(window, kBrowseButton));
    QFileDialog* dialog = ShownFileDialog(window);
    QVERIFY2(dialog, "Browse opened no file dialog");
    QCOMPARE(dialog->fileMode(), QFileDialog::Directory);
    ChooseInDialog(*dialog, Path("out"));
  }

  void AddParts(BatchWindow& window, const QString& names) {
    STEP(Click(window, kAddButton));
    QFileDialog* dialog = ShownFileDialog(window);
    QVERIFY2(dialog, "Add opened no file dialog");
    dialog->setDirectory(Path("parts"));
    ChooseInDialog(*dialog, names);
  }

private slots:
  void init() {
    QVERIFY(_folder.isValid());
    _settings.emplace();
    QVERIFY(_settings->isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, _settings->path());
    fs::create_directories(Folder() / "out");
    fs::create_directories(Folder() / "parts");
    for (const char* part : {"bracket", "housing", "shaft"})
      std::ofstream(Folder() / "parts" / (std::string(part) + ".VELPart"));
  }

  void cleanup() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY2(QApplication::topLevelWidgets().isEmpty(), "a window of the test is still alive");
    QCOMPARE(velsim::LiveDialogs(), std::size_t{0});
  }
};

}  // namespace velbatch::test
