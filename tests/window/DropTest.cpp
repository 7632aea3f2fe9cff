// Files and folders dropped on the file list: names as they are on disk, the dialog's
// match and order, what cannot be read named in the question, and every refusal said on
// the status line and in a message box.
// SPDX-License-Identifier: Apache-2.0
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFileSystemModel>
#include <QListView>

#include "WindowSuites.h"
#include "WindowSupport.h"

namespace velbatch::test {

namespace {

// Drags the data over the list and drops it; whether the list took the drag.
bool Drag(QTreeView& list, const QMimeData& data) {
  const QPoint at = list.viewport()->rect().center();
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(list.viewport(), &enter);
  QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(list.viewport(), &dropped);
  return enter.isAccepted();
}

// Drops the URLs on the list, as a file manager does; whether the list took the drag.
bool DropOn(QTreeView& list, const QList<QUrl>& urls) {
  QMimeData data;
  data.setUrls(urls);
  return Drag(list, data);
}

// A drag from another program as the platform gives it to Qt: its URI list, the bytes as
// they came (a QMimeData of Qt's own reads a URI list into URLs and writes them anew).
class ForeignDrag : public QMimeData {
public:
  explicit ForeignDrag(QByteArray uriList) : _uriList(std::move(uriList)) {}
  QStringList formats() const override { return {"text/uri-list"}; }

protected:
  QVariant retrieveData(const QString& format, QMetaType) const override {
    return format == "text/uri-list" ? QVariant(_uriList) : QVariant();
  }

private:
  QByteArray _uriList;
};

// A file URL whose path is these bytes, as a file manager sends a name that is not UTF-8.
QUrl FileUrl(const std::string& path) {
  return QUrl::fromEncoded("file://" +
                           QByteArray(path.data(), static_cast<qsizetype>(path.size())).toPercentEncoding("/"));
}

// While it lives, this thread reads the file system as an ordinary user does, not as
// root, whom no permission stops: a folder of mode 0 is then one it cannot read.
class AsOrdinaryUser {
public:
  AsOrdinaryUser() : _root(geteuid() == 0) {
    if (_root) setfsuid(65534);
  }
  ~AsOrdinaryUser() {
    if (_root) setfsuid(0);
  }

private:
  bool _root;
};

}  // namespace

class DropTest : public WindowFixture {
  Q_OBJECT

  // The window with a target directory and the parts' filter, and its file list.
  struct Ready {
    ShownWindow shown;
    QTreeView* list = nullptr;
  };
  void Prepare(Ready& ready) {
    QVERIFY(ready.shown.Exposed());
    STEP(ChooseTargetDirectory(*ready.shown.window));
    STEP(PickFormat(*ready.shown.window, "STEP"));
    ready.list = Named<QTreeView>(*ready.shown.window, kFileList);
    QVERIFY2(ready.list, Missing(kFileList));
  }

private slots:
  // What the drop cannot add is refused, named, and said where it lasts: on the status
  // line (not the box's Cancel), in a message box, and in the Output pane when a command
  // refused it; never a row for a file that is not there.
  void refusedDropIsSaidWhereItLasts_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("made");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("byCommand");
    QTest::newRow("not UTF-8") << QByteArray("caf\xe9.VELPart") << true
                               << "caf\\xE9.VELPart cannot be added: its name is not UTF-8" << false;
    QTest::newRow("gone") << QByteArray("gone.VELPart") << false
                          << "gone.VELPart cannot be added: No such file or directory" << false;
    QTest::newRow("backslash") << QByteArray("back\\slash.VELPart") << true << "back\\slash.VELPart holds a backslash"
                               << true;
  }
  void refusedDropIsSaidWhereItLasts() {
    QFETCH(QByteArray, name);
    QFETCH(bool, made);
    QFETCH(QString, reason);
    QFETCH(bool, byCommand);
    const std::string path = (Folder() / "parts").string() + "/" + name.toStdString();
    if (made) std::ofstream(fs::path(path)).put('x');
    // Qt's temporary folder cannot remove a name that is not UTF-8: the test does.
    const auto removed = qScopeGuard([&] { fs::remove(fs::path(path)); });
    Ready ready{ShownWindow(Folder(), "p.json")};
    STEP(Prepare(ready));
    MessageBoxes boxes(QMessageBox::Ok);
    QVERIFY(DropOn(*ready.list, {FileUrl(path)}));
    QCOMPARE(Rows(*ready.list), 0);
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY2(boxes.texts.front().contains(reason), qPrintable(boxes.texts.front()));
    const QString status = ready.shown.window->statusBar()->currentMessage();
    QVERIFY2(status.contains(reason), qPrintable(status));
    QVERIFY(!velsim::User::OpenBox());
    auto* output = Named<QPlainTextEdit>(*ready.shown.window, "output");
    QVERIFY2(output, Missing("output"));
    QCOMPARE(output->toPlainText().contains(QRegularExpression("\nerror: .*" + QRegularExpression::escape(reason))),
             byCommand);
  }

  // A drag's URI list is read as it came: a name sent percent-encoded or not, with or
  // without localhost, between comments and blank lines, is the bytes it names.
  void uriListIsTakenAsItsBytes() {
    const std::vector<std::string> names = {"with space.VELPart", "caf\xc3\xa9.VELPart", "100%.VELPart",
                                            "hash#.VELPart"};
    for (const std::string& name : names) std::ofstream(Folder() / "parts" / name);
    const QByteArray parts = QFile::encodeName(Path("parts"));
    const QByteArray list = "# dragged from a file manager\r\nfile://" + parts + "/with space.VELPart\r\n\r\n" +
                            "file://localhost" + parts + "/caf%C3%A9.VELPart\r\nfile:" + parts + "/100%.VELPart\n" +
                            "FILE://" + parts + "/hash%23.VELPart\r\n";
    Ready ready{ShownWindow(Folder(), "p.json")};
    STEP(Prepare(ready));
    QVERIFY(Drag(*ready.list, ForeignDrag(list)));
    QStringList expected;
    for (const std::string& name : names) expected << QString::fromStdString(name);
    QCOMPARE(Column(*ready.list, 0), expected);
  }

  // A drop of many files of a folder, which reads the folder once (the folders of a large
  // drop side by side), takes and refuses each as a look at each would: a link to a file
  // is added, a link to nowhere, a name not there and one that is not UTF-8 are named as
  // left out.
  void manyFilesOfAFolderAreLookedAtOneByOne_data() {
    QTest::addColumn<int>("folders");
    QTest::addColumn<int>("files");
    QTest::newRow("one folder read") << 1 << 70;
    QTest::newRow("two folders read side by side") << 2 << 2100;
  }
  void manyFilesOfAFolderAreLookedAtOneByOne() {
    QFETCH(int, folders);
    QFETCH(int, files);
    QList<QUrl> urls;
    QStringList added;
    for (int f = 0; f < folders; ++f) {
      const fs::path folder = Folder() / ("many-" + std::to_string(f));
      fs::create_directories(folder);
      for (int i = 0; i < files; ++i) {
        const std::string name = "part-" + std::to_string(f) + "-" + std::to_string(i) + ".VELPart";
        Touch(folder / name);
        urls << QUrl::fromLocalFile(QString::fromStdString((folder / name).string()));
        added << QString::fromStdString(name);
      }
    }
    const fs::path folder = Folder() / "many-0";
    fs::create_symlink(folder / "part-0-0.VELPart", folder / "link.VELPart");
    fs::create_symlink(folder / "nowhere", folder / "dangling.VELPart");
    Touch(folder / "caf\xe9.VELPart");
    // Qt's temporary folder cannot remove a name that is not UTF-8: the test does.
    const auto removed = qScopeGuard([folder] { fs::remove_all(folder); });
    for (const char* name : {"link.VELPart", "dangling.VELPart", "missing.VELPart", "caf\xe9.VELPart"})
      urls << FileUrl((folder / name).string());
    added << "link.VELPart";
    Ready ready{ShownWindow(Folder(), "p.json")};
    STEP(Prepare(ready));
    MessageBoxes boxes(QMessageBox::Yes);
    QVERIFY(DropOn(*ready.list, urls));
    QCOMPARE(Column(*ready.list, 0), added);
    QCOMPARE(boxes.texts.size(), 1);
    const QString& question = boxes.texts.front();
    for (const char* left : {"dangling.VELPart cannot be added: No such file or directory",
                             "missing.VELPart cannot be added: No such file or directory",
                             "caf\\xE9.VELPart cannot be added: its name is not UTF-8"})
      QVERIFY2(question.contains(QString("Files to add: %1.").arg(added.size())) && question.contains(left),
               qPrintable(question));
  }

  // A folder holding a name that is not UTF-8: the files the filter admits but that name,
  // which is named as left out.
  void folderWithANameThatIsNotUtf8() {
    fs::create_directories(Folder() / "mixed");
    for (const char* name : {"caf\xe9.VELPart", "plain.VELPart"}) Touch(Folder() / "mixed" / name);
    // Qt's temporary folder cannot remove a name that is not UTF-8: the test does.
    const auto removed = qScopeGuard([this] { fs::remove_all(Folder() / "mixed"); });
    Ready ready{ShownWindow(Folder(), "p.json")};
    STEP(Prepare(ready));
    MessageBoxes boxes(QMessageBox::Yes);
    QVERIFY(DropOn(*ready.list, {QUrl::fromLocalFile(Path("mixed"))}));
    QCOMPARE(Column(*ready.list, 0), QStringList{"plain.VELPart"});
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY2(boxes.texts.front().contains("Files to add: 1,") &&
                 boxes.texts.front().contains("caf\\xE9.VELPart cannot be added: its name is not UTF-8"),
             qPrintable(boxes.texts.front()));
  }

  // The drop takes the files that the box's dialog lists for the same folder, in its
  // order: its match (case aside, hidden files left out) and its sort (folders first,
  // numbers by their value, case aside).
  void dropAdmitsWhatTheDialogShows() {
    const fs::path folder = Folder() / "many";
    fs::create_directories(folder / "sub");
    for (const char* name :
         {"a10.VELPart", "a9.VELPart", "UPPER.velpart", "b.VELPart", ".hidden.VELPart", "notes.txt", "sub/c.VELPart"})
      Touch(folder / name);
    Ready ready{ShownWindow(Folder(), "p.json")};
    STEP(Prepare(ready));
    MessageBoxes boxes(QMessageBox::Yes);
    QVERIFY(DropOn(*ready.list, {QUrl::fromLocalFile(Path("many"))}));
    const QStringList dropped = Column(*ready.list, 0);
    QCOMPARE(dropped, (QStringList{"c.VELPart", "a9.VELPart", "a10.VELPart", "b.VELPart", "UPPER.velpart"}));
    // The dialog of the same box, on the same folder, lists the same files in that order
    // (less the subfolder's, which it shows as a folder).
    STEP(Click(*ready.shown.window, kAddButton));
    QFileDialog* dialog = ShownFileDialog(*ready.shown.window);
    QVERIFY2(dialog, "Add opened no file dialog");
    const auto close = qScopeGuard([dialog] { dialog->reject(); });
    dialog->setDirectory(Path("many"));
    auto* files = dialog->findChild<QFileSystemModel*>();
    auto* view = Named<QListView>(*dialog, "listView");
    QVERIFY2(files && view, Missing("listView"));
    const auto listed = [&] {
      QStringList names;
      for (int row = 0; row < files->rowCount(view->rootIndex()); ++row) {
        const QModelIndex index = files->index(row, 0, view->rootIndex());
        if (!files->isDir(index) && !view->isRowHidden(row)) names << index.data().toString();
      }
      return names;
    };
    QTRY_COMPARE_WITH_TIMEOUT(listed(), dropped.mid(1), kHang);
  }

  // A folder beneath that cannot be read: what can be read is added, and the question
  // names the rest with the system's reason.
  void unreadableSubfolderIsNamedInTheQuestion() {
    const fs::path folder = Folder() / "partly";
    fs::create_directories(folder / "locked");
    Touch(folder / "open.VELPart");
    Touch(folder / "locked" / "hidden-away.VELPart");
    // The ordinary user reaches the job folder, and not into the locked one.
    for (fs::path up = folder; up != Folder().parent_path(); up = up.parent_path()) chmod(up.c_str(), 0755);
    chmod((folder / "locked").c_str(), 0);
    Ready ready{ShownWindow(Folder(), "p.json")};
    STEP(Prepare(ready));
    MessageBoxes boxes(QMessageBox::Yes);
    {
      const AsOrdinaryUser user;
      QVERIFY(DropOn(*ready.list, {QUrl::fromLocalFile(Path("partly"))}));
    }
    chmod((folder / "locked").c_str(), 0755);
    QCOMPARE(Column(*ready.list, 0), QStringList{"open.VELPart"});
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY2(boxes.texts.front().contains((folder / "locked").string().c_str() +
                                          QString(" cannot be read: Permission denied")),
             qPrintable(boxes.texts.front()));
  }

  // No to the question adds nothing, and closes the box.
  void folderAnsweredNoAddsNothing() {
    fs::create_directories(Folder() / "refused");
    Touch(Folder() / "refused" / "a.VELPart");
    Ready ready{ShownWindow(Folder(), "p.json")};
    STEP(Prepare(ready));
    MessageBoxes boxes(QMessageBox::No);
    QVERIFY(DropOn(*ready.list, {QUrl::fromLocalFile(Path("refused"))}));
    QCOMPARE(boxes.texts.size(), 1);
    QCOMPARE(Rows(*ready.list), 0);
    QVERIFY(!velsim::User::OpenBox());
    QVERIFY(ready.shown.window->statusBar()->currentMessage().contains("nothing was added"));
  }

  // A choice in the file dialog that the panel cannot take (a backslash in the name, on
  // POSIX) is said in a message box and on the status line; the box stays open, and its
  // dialog opens again where the person was, not at the box's starting folder.
  void refusedChoiceReopensWhereThePersonWas() {
    fs::create_directories(Folder() / "elsewhere");
    Touch(Folder() / "elsewhere" / "back\\slash.VELPart");
    Ready ready{ShownWindow(Folder(), "p.json")};
    STEP(Prepare(ready));
    BatchWindow& window = *ready.shown.window;
    STEP(AddParts(window, "\"shaft.VELPart\""));  // the next box starts in parts/
    STEP(Click(window, kAddButton));
    QFileDialog* dialog = ShownFileDialog(window);
    QVERIFY2(dialog, "Add opened no file dialog");
    QCOMPARE(dialog->directory().absolutePath(), Path("parts"));
    dialog->setDirectory(Path("elsewhere"));
    MessageBoxes boxes(QMessageBox::Ok);
    STEP(PickInDialog(*dialog, {"back\\slash.VELPart"}));
    QTRY_COMPARE_WITH_TIMEOUT(boxes.texts.size(), 1, kHang);
    QVERIFY2(boxes.texts.front().contains("holds a backslash"), qPrintable(boxes.texts.front()));
    QVERIFY(window.statusBar()->currentMessage().contains("holds a backslash"));
    QVERIFY(velsim::User::OpenBox());
    QFileDialog* again = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((again = ShownFileDialog(window)) != nullptr, kHang);
    QCOMPARE(again->directory().absolutePath(), Path("elsewhere"));
    again->reject();
    QCOMPARE(Rows(*ready.list), 1);
  }

  // A drag is taken whole or not at all: a local file beside a web address is refused,
  // and its drop reaches nothing.
  void dragMixingAFileWithARemoteUrlIsRefused() {
    Ready ready{ShownWindow(Folder(), "p.json")};
    STEP(Prepare(ready));
    const std::size_t calls = velsim::TheJournal().Entries().size();
    QVERIFY(!DropOn(*ready.list,
                    {QUrl::fromLocalFile(Path("parts/shaft.VELPart")), QUrl("https://example.com/b.VELPart")}));
    QCOMPARE(Rows(*ready.list), 0);
    QCOMPARE(velsim::TheJournal().Entries().size(), calls);
  }
};

QObject* MakeDropTest() { return new DropTest; }

}  // namespace velbatch::test

#include "DropTest.moc"
