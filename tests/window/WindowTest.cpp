// The batch window worked with the mouse under Qt's offscreen platform: a clicked job
// gives the journal and parameters file of the same job scripted, a message box blocks
// the panel, the file dialog shows what the panel set, a disabled button takes no click.
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>
#include <fstream>
#include <optional>

#include "BatchWindow.h"
#include "MessageBox.h"
#include "PanelWidgets.h"
#include "render/StateJson.h"

// Runs a step that fails with QVERIFY or QCOMPARE, and ends the test function when it
// failed, as ASSERT_NO_FATAL_FAILURE does for GoogleTest: a helper's failure stops the
// test at once, with nothing after it reported.
#define STEP(step)                          \
  do {                                      \
    step;                                   \
    if (QTest::currentTestFailed()) return; \
  } while (false)

namespace velbatch {
namespace {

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

// The host as velbatch-window starts it, its trace in the job folder.
struct Host {
  Trace trace;
  std::unique_ptr<HostSession> session;

  explicit Host(const fs::path& folder) {
    Options options;
    options.pluginDirectory = QUONDIX_PLUGIN_DIR;
    options.resourceDirectory = QUONDIX_RESOURCE_DIR;
    options.language = "en";
    options.trace = (folder / "trace.jsonl").string();
    auto started = StartHost(options, trace, ShowMessageBox);
    if (started) session = std::move(*started);
  }
};

// The host with its batch window shown, the parameters file in the job folder.
struct ShownWindow {
  Host host;
  std::optional<BatchWindow> window;

  ShownWindow(const fs::path& folder, const char* parameters, RunFiles files = {}) : host(folder) {
    if (!host.session) return;
    window.emplace(*host.session, (folder / parameters).string(), std::move(files));
    window->show();
  }
  // Whether the window came up and is on the screen.
  bool Exposed() { return window && QTest::qWaitForWindowExposed(&*window); }
};

ordered_json Journal() {
  ordered_json calls = ordered_json::array();
  for (const velsim::JournalEntry& entry : velsim::TheJournal().Entries()) calls.push_back(TraceEntry(entry));
  return calls;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

// The object of that kind and name under the root, or null.
template <class Object>
Object* Named(const QObject& root, const char* name) {
  return root.findChild<Object*>(name);
}

// What a failed look-up says: QVERIFY2(widget, Missing(name)).
QByteArray Missing(const char* name) { return QByteArray("no object of the kind looked for is named ") + name; }

// Clicks the push button of that name in the window.
void Click(const QWidget& window, const char* button) {
  auto* widget = Named<QPushButton>(window, button);
  QVERIFY2(widget, Missing(button));
  QTest::mouseClick(widget, Qt::LeftButton);
}

// Triggers the window's command of that name.
void Trigger(const QWidget& window, const char* command) {
  auto* action = Named<QAction>(window, command);
  QVERIFY2(action, Missing(command));
  action->trigger();
}

// The file dialog of the box the panel opened, if one is shown.
QFileDialog* ShownFileDialog(const QWidget& window) {
  for (QFileDialog* dialog : window.findChildren<QFileDialog*>())
    if (dialog->isVisible()) return dialog;
  return nullptr;
}

// Types the names into the dialog's file name line and clicks its accept button (Open,
// Choose or Save).
void ChooseInDialog(QFileDialog& dialog, const QString& names) {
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
void CommandWithFile(BatchWindow& window, const char* command, const QString& path) {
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

}  // namespace

class WindowTest : public QObject {
  Q_OBJECT

private:
  QTemporaryDir _folder;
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
  static void ClickRow(QTreeWidget& list, int row) {
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.topLevelItem(row)).center());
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
    fs::create_directories(Folder() / "out");
    fs::create_directories(Folder() / "parts");
    for (const char* part : {"bracket", "housing", "shaft"}) std::ofstream(Folder() / "parts" / (std::string(part) + ".VELPart"));
  }

  void cleanup() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY2(QApplication::topLevelWidgets().isEmpty(), "a window of the test is still alive");
    QCOMPARE(velsim::LiveDialogs(), std::size_t{0});
  }

  void clickedJobGivesTheScriptedJobsJournalAndParameters() {
    ordered_json scriptedJournal;
    {
      std::ofstream(Folder() / "job") << "press _BtnBrowseTargetDir\nchoose out\nok\nformat STEP\npress _BtnAddFile\n"
                                         "choose parts/bracket.VELPart parts/housing.VELPart parts/shaft.VELPart\nok\n"
                                         "select 1\npress _BtnRemoveFile\nexport\n";
      Host host(Folder());
      QVERIFY(host.session);
      std::ostringstream out;
      JobRunner runner(host.session->Panel(), out, out, (Folder() / "scripted.json").string());
      auto script = ReadScript((Folder() / "job").string());
      QVERIFY(static_cast<bool>(script));
      QVERIFY(static_cast<bool>(RunScript(runner, *script)));
      scriptedJournal = Journal();
      QCOMPARE(scriptedJournal.back()["call"], "VELBatchFrame::FillParametersFile");
    }
    ShownWindow shown(Folder(), "clicked.json");
    QVERIFY(shown.Exposed());
    BatchWindow& window = *shown.window;
    STEP(ChooseTargetDirectory(window));
    STEP(PickFormat(window, "STEP"));
    STEP(AddParts(window, "\"bracket.VELPart\" \"housing.VELPart\" \"shaft.VELPart\""));
    auto* list = Named<QTreeWidget>(window, kFileList);
    QVERIFY2(list, Missing(kFileList));
    QCOMPARE(list->topLevelItemCount(), 3);
    ClickRow(*list, 1);
    STEP(Click(window, kRemoveButton));
    QCOMPARE(list->topLevelItemCount(), 2);
    STEP(Trigger(window, "runBatch"));

    QCOMPARE(Journal().dump(1), scriptedJournal.dump(1));
    const std::string parameters = ReadFile(Folder() / "clicked.json");
    QVERIFY(!parameters.empty());
    QCOMPARE(parameters, ReadFile(Folder() / "scripted.json"));
    auto* shownParameters = Named<QPlainTextEdit>(window, "parameters");
    QVERIFY2(shownParameters, Missing("parameters"));
    QCOMPARE(shownParameters->toPlainText().toStdString(), parameters);
    QVERIFY(window.statusBar()->currentMessage().contains("clicked.json"));
  }

  void savedJobReplaysTheClicks() {
    {
      ShownWindow shown(Folder(), "p.json");
      QVERIFY(shown.Exposed());
      BatchWindow& window = *shown.window;
      STEP(ChooseTargetDirectory(window));
      STEP(AddParts(window, "\"bracket.VELPart\" \"shaft.VELPart\""));
      STEP(CommandWithFile(window, "saveJob", Path("saved.job")));
      QVERIFY(window.statusBar()->currentMessage().startsWith("job saved: " + Path("saved.job")));
    }
    const std::string out = (Folder() / "out").string(), parts = (Folder() / "parts").string();
    QCOMPARE(ReadFile(Folder() / "saved.job"), "# A job recorded by velbatch; replay it with: velbatch FILE\n"
                                               "press _BtnBrowseTargetDir\nchoose " + out + "\nok\npress _BtnAddFile\n"
                                               "choose " + parts + "/bracket.VELPart " + parts + "/shaft.VELPart\nok\n");
    // Opened into a fresh window, the job gives the same rows.
    ShownWindow shown(Folder(), "p.json");
    QVERIFY(shown.Exposed());
    BatchWindow& window = *shown.window;
    STEP(CommandWithFile(window, "openJob", Path("saved.job")));
    auto* list = Named<QTreeWidget>(window, kFileList);
    QVERIFY2(list, Missing(kFileList));
    QCOMPARE(list->topLevelItemCount(), 2);
    auto* target = Named<QLineEdit>(window, kTargetEditor);
    QVERIFY2(target, Missing(kTargetEditor));
    QCOMPARE(target->text(), QString::fromStdString(out));
  }

  void savedJobTakesThePlaceOfNoFileOfTheRun() {
    const std::string trace = (Folder() / "trace.jsonl").string();
    ShownWindow shown(Folder(), "p.json", {{trace, "--trace"}});
    QVERIFY(shown.Exposed());
    BatchWindow& window = *shown.window;
    // The warning comes in a message box of its own once the file dialog is closed.
    QString warning;
    QTimer watch;
    connect(&watch, &QTimer::timeout, [&] {
      auto* message = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!message) return;
      warning = message->text();
      message->button(QMessageBox::Ok)->click();
      watch.stop();
    });
    watch.start(10);
    CommandWithFile(window, "saveJob", QString::fromStdString(trace));
    watch.stop();
    QVERIFY2(warning.startsWith("--trace and the saved job " + QString::fromStdString(trace) + " name the same file"),
             qPrintable(warning));
    QVERIFY(!fs::exists(trace));
  }

  void messageBoxBlocksThePanelUntilClosed() {
    ShownWindow shown(Folder(), "p.json");
    QVERIFY(shown.Exposed());
    BatchWindow& window = *shown.window;
    bool seen = false;
    // Runs inside the message box's own loop: the panel shows it when files are added
    // before a target directory is chosen.
    QTimer::singleShot(0, [&] {
      auto* message = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY2(message, "no message box is shown");
      // The box is closed however the checks end, or the test would wait for it.
      const auto close = qScopeGuard([message] { message->button(QMessageBox::Ok)->click(); });
      QCOMPARE(message->objectName(), QString(kNoTargetMessage));
      QVERIFY(velsim::ModalShown());
      const std::size_t boxes = velsim::Boxes().size(), calls = velsim::TheJournal().Entries().size();
      STEP(Click(window, kBrowseButton));
      QCOMPARE(velsim::Boxes().size(), boxes);
      QCOMPARE(velsim::TheJournal().Entries().size(), calls);
      seen = true;
    });
    STEP(AddParts(window, "\"bracket.VELPart\""));
    QVERIFY(seen);
    QVERIFY(!velsim::ModalShown());
    QCOMPARE(velsim::Messages().size(), std::size_t{1});
    QCOMPARE(ShownFileDialog(window), nullptr);
  }

  void fileDialogShowsTheFilterAndDirectoryThePanelSet() {
    ShownWindow shown(Folder(), "p.json");
    QVERIFY(shown.Exposed());
    BatchWindow& window = *shown.window;
    STEP(ChooseTargetDirectory(window));
    STEP(PickFormat(window, "STEP"));
    STEP(AddParts(window, "\"bracket.VELPart\""));

    STEP(Click(window, kAddButton));
    QFileDialog* dialog = ShownFileDialog(window);
    QVERIFY2(dialog, "Add opened no file dialog");
    const velsim::BoxRecord& box = *velsim::Boxes().back();
    QVERIFY(box.IsOpen());
    QCOMPARE(dialog->windowTitle().toStdString(), velsim::Describe(*velsim::DialogOf(box)).title);
    QCOMPARE(dialog->fileMode(), QFileDialog::ExistingFiles);
    QCOMPARE(dialog->nameFilters(), QStringList{"(*.VELProduct,*.VELPart,*.VELShape) (*.VELProduct *.VELPart *.VELShape)"});
    QCOMPARE(dialog->directory().absolutePath(), Path("parts"));
    dialog->reject();
    QVERIFY(!box.IsOpen());
    QCOMPARE(box.dismissed, 1);
  }

  void conversionOptionsOpenInAWindowOfTheirOwn() {
    ShownWindow shown(Folder(), "p.json");
    QVERIFY(shown.Exposed());
    BatchWindow& window = *shown.window;
    STEP(Click(window, kOptionsButton));
    auto* options = Named<QDialog>(window, kOptionsDialog);
    QVERIFY2(options, Missing(kOptionsDialog));
    QVERIFY(options->isWindow() && options->isVisible());
    QCOMPARE(options->windowTitle(), QString("Conversion options"));
    const velsim::WidgetView panel = velsim::Describe(shown.host.session->Panel());
    const auto& names = panel.children.back().settingsNames;
    QVERIFY(!names.empty());
    bool listed = false;
    for (const QLabel* label : options->findChildren<QLabel*>())
      listed = listed || label->text().contains(QString::fromStdString(names.front()));
    QVERIFY(listed);
  }

  void disabledButtonTakesNoClick() {
    ShownWindow shown(Folder(), "p.json");
    QVERIFY(shown.Exposed());
    BatchWindow& window = *shown.window;
    auto* remove = Named<QPushButton>(window, kRemoveButton);
    QVERIFY2(remove, Missing(kRemoveButton));
    QVERIFY(!remove->isEnabled());
    const std::size_t calls = velsim::TheJournal().Entries().size();
    QTest::mouseClick(remove, Qt::LeftButton);
    QCOMPARE(velsim::TheJournal().Entries().size(), calls);
    // Its enabled twin takes the click: the box opens, and its dialog with it.
    STEP(Click(window, kAddButton));
    QVERIFY(velsim::TheJournal().Entries().size() > calls);
    QFileDialog* dialog = ShownFileDialog(window);
    QVERIFY2(dialog, "Add opened no file dialog");
    dialog->reject();
  }
};

}  // namespace velbatch

QTEST_MAIN(velbatch::WindowTest)
#include "WindowTest.moc"
