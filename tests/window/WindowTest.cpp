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
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>
#include <fstream>
#include <optional>

#include "BatchWindow.h"
#include "MessageBox.h"
#include "render/StateJson.h"

namespace velbatch {
namespace {

namespace fs = std::filesystem;
using nlohmann::ordered_json;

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

template <class Widget>
Widget* Named(const QWidget& root, const char* name) {
  auto* widget = root.findChild<Widget*>(name);
  if (!widget) qWarning() << "no widget named" << name;
  return widget;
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
  dialog.findChild<QLineEdit*>("fileNameEdit")->setText(names);
  auto* buttons = dialog.findChild<QDialogButtonBox*>("buttonBox");
  for (QAbstractButton* button : buttons->buttons())
    if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole) QTest::mouseClick(button, Qt::LeftButton);
}

// Triggers the window's command, then picks the path in the file dialog it opens.
void CommandWithFile(BatchWindow& window, const char* command, const QString& path) {
  QTimer::singleShot(0, [&window, path] {
    QFileDialog* dialog = ShownFileDialog(window);
    QVERIFY(dialog);
    ChooseInDialog(*dialog, path);
  });
  window.findChild<QAction*>(command)->trigger();
}

}  // namespace

class WindowTest : public QObject {
  Q_OBJECT

private:
  QTemporaryDir _folder;
  fs::path Folder() const { return fs::path(_folder.path().toStdString()); }
  QString Path(const char* relative) const { return QString::fromStdString((Folder() / relative).string()); }

  // Picks the combo's line in its popup list, as a click does.
  static void PickLine(QComboBox& combo, const QString& line) {
    combo.showPopup();
    QAbstractItemView* popup = combo.view();
    const QModelIndex index = popup->model()->index(combo.findText(line), 0);
    QTest::mouseClick(popup->viewport(), Qt::LeftButton, {}, popup->visualRect(index).center());
  }

  static void ClickRow(QTreeWidget& list, int row) {
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.topLevelItem(row)).center());
  }

  void ChooseTargetDirectory(BatchWindow& window) {
    QTest::mouseClick(Named<QPushButton>(window, "_BtnBrowseTargetDir"), Qt::LeftButton);
    QFileDialog* dialog = ShownFileDialog(window);
    QVERIFY(dialog);
    QCOMPARE(dialog->fileMode(), QFileDialog::Directory);
    ChooseInDialog(*dialog, Path("out"));
  }

  void AddParts(BatchWindow& window, const QString& names) {
    QTest::mouseClick(Named<QPushButton>(window, "_BtnAddFile"), Qt::LeftButton);
    QFileDialog* dialog = ShownFileDialog(window);
    QVERIFY(dialog);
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
    ChooseTargetDirectory(window);
    PickLine(*Named<QComboBox>(window, "ComExtOutput"), "STEP");
    AddParts(window, "\"bracket.VELPart\" \"housing.VELPart\" \"shaft.VELPart\"");
    auto* list = Named<QTreeWidget>(window, "MtlFicTrans");
    QCOMPARE(list->topLevelItemCount(), 3);
    ClickRow(*list, 1);
    QTest::mouseClick(Named<QPushButton>(window, "_BtnRemoveFile"), Qt::LeftButton);
    QCOMPARE(list->topLevelItemCount(), 2);
    window.findChild<QAction*>("runBatch")->trigger();

    QCOMPARE(Journal().dump(1), scriptedJournal.dump(1));
    const std::string parameters = ReadFile(Folder() / "clicked.json");
    QVERIFY(!parameters.empty());
    QCOMPARE(parameters, ReadFile(Folder() / "scripted.json"));
    QCOMPARE(Named<QPlainTextEdit>(window, "parameters")->toPlainText().toStdString(), parameters);
    QVERIFY(window.statusBar()->currentMessage().contains("clicked.json"));
  }

  void savedJobReplaysTheClicks() {
    {
      ShownWindow shown(Folder(), "p.json");
      QVERIFY(shown.Exposed());
      BatchWindow& window = *shown.window;
      ChooseTargetDirectory(window);
      AddParts(window, "\"bracket.VELPart\" \"shaft.VELPart\"");
      CommandWithFile(window, "saveJob", Path("saved.job"));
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
    CommandWithFile(window, "openJob", Path("saved.job"));
    QCOMPARE(Named<QTreeWidget>(window, "MtlFicTrans")->topLevelItemCount(), 2);
    QCOMPARE(Named<QLineEdit>(window, "EdtTargetDir")->text(), QString::fromStdString(out));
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
      QVERIFY(message);
      QCOMPARE(message->objectName(), QString("notif2"));
      QVERIFY(velsim::ModalShown());
      const std::size_t boxes = velsim::Boxes().size(), calls = velsim::TheJournal().Entries().size();
      QTest::mouseClick(Named<QPushButton>(window, "_BtnBrowseTargetDir"), Qt::LeftButton);
      QCOMPARE(velsim::Boxes().size(), boxes);
      QCOMPARE(velsim::TheJournal().Entries().size(), calls);
      seen = true;
      message->button(QMessageBox::Ok)->click();
    });
    AddParts(window, "\"bracket.VELPart\"");
    QVERIFY(seen);
    QVERIFY(!velsim::ModalShown());
    QCOMPARE(velsim::Messages().size(), std::size_t{1});
    QCOMPARE(ShownFileDialog(window), nullptr);
  }

  void fileDialogShowsTheFilterAndDirectoryThePanelSet() {
    ShownWindow shown(Folder(), "p.json");
    QVERIFY(shown.Exposed());
    BatchWindow& window = *shown.window;
    ChooseTargetDirectory(window);
    PickLine(*Named<QComboBox>(window, "ComExtOutput"), "STEP");
    AddParts(window, "\"bracket.VELPart\"");

    QTest::mouseClick(Named<QPushButton>(window, "_BtnAddFile"), Qt::LeftButton);
    QFileDialog* dialog = ShownFileDialog(window);
    QVERIFY(dialog);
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
    QTest::mouseClick(Named<QPushButton>(window, "Options"), Qt::LeftButton);
    auto* options = Named<QDialog>(window, "PanelOptions");
    QVERIFY(options);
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
    auto* remove = Named<QPushButton>(window, "_BtnRemoveFile");
    QVERIFY(!remove->isEnabled());
    const std::size_t calls = velsim::TheJournal().Entries().size();
    QTest::mouseClick(remove, Qt::LeftButton);
    QCOMPARE(velsim::TheJournal().Entries().size(), calls);
    // Its enabled twin takes the click: the box opens, and its dialog with it.
    QTest::mouseClick(Named<QPushButton>(window, "_BtnAddFile"), Qt::LeftButton);
    QVERIFY(velsim::TheJournal().Entries().size() > calls);
    QFileDialog* dialog = ShownFileDialog(window);
    QVERIFY(dialog);
    dialog->reject();
  }
};

}  // namespace velbatch

QTEST_MAIN(velbatch::WindowTest)
#include "WindowTest.moc"
