// The file list at scale and under the keyboard: select all as one command, a selection
// the panel makes shown as it is, Delete alone removing, and undo and redo of the
// person's steps.
// SPDX-License-Identifier: Apache-2.0
#include <QScrollBar>

#include "VELDlgMultiList.h"

#include "WindowSuites.h"
#include "WindowSupport.h"

namespace velbatch::test {

class ListTest : public WindowFixture {
  Q_OBJECT

  // A script that chooses the target and adds that many files of parts/ (made or not:
  // the panel takes the names), one by one in one box.
  Script FilledJob(int rows) {
    std::vector<std::string> choose{"choose"};
    for (int row = 0; row < rows; ++row) choose.push_back((Folder() / "parts" / PartName(row)).string());
    return {"job",
            Folder(),
            {{1, {"press", kBrowseButton}},
             {2, {"choose", (Folder() / "out").string()}},
             {3, {"ok"}},
             {4, {"press", kAddButton}},
             {5, choose},
             {6, {"ok"}}}};
  }

  static std::vector<int> SelectedInThePanel(BatchWindow& window, HostSession& host) {
    (void)window;
    return velsim::SelectedRows(velsim::FindAs<VELDlgMultiList>(host.Panel(), kFileList));
  }

private slots:
  // Ctrl+A selects every row as one select command, which the panel takes: its Remove
  // enabled, the view showing them all selected.
  void selectAllIsOneCommand() {
    ShownWindow shown(Folder(), "p.json");
    QVERIFY(shown.Exposed());
    Script job = FilledJob(5000);
    QVERIFY(static_cast<bool>(shown.window->RunJob(job)));
    auto* list = Named<QTreeView>(*shown.window, kFileList);
    QVERIFY2(list, Missing(kFileList));
    QCOMPARE(Rows(*list), 5000);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
    const std::vector<int> selected = SelectedInThePanel(*shown.window, *shown.host.session);
    QCOMPARE(selected.size(), std::size_t{5000});
    QCOMPARE(selected.back(), 4999);
    QCOMPARE(list->selectionModel()->selectedRows().size(), 5000);
    auto* remove = Named<QPushButton>(*shown.window, kRemoveButton);
    QVERIFY2(remove, Missing(kRemoveButton));
    QVERIFY(remove->isEnabled());
    auto* output = Named<QPlainTextEdit>(*shown.window, "output");
    QVERIFY2(output, Missing("output"));
    QCOMPARE(output->toPlainText().count("> select "), 1);
  }

  // A selection the panel makes (here a script's) is the view's, as runs of rows.
  void panelsSelectionIsShown() {
    ShownWindow shown(Folder(), "p.json");
    QVERIFY(shown.Exposed());
    Script job = FilledJob(8);
    job.commands.push_back({7, {"select", "0", "2", "3", "4", "7"}});
    QVERIFY(static_cast<bool>(shown.window->RunJob(job)));
    auto* list = Named<QTreeView>(*shown.window, kFileList);
    QVERIFY2(list, Missing(kFileList));
    QList<int> rows;
    for (const QModelIndex& index : list->selectionModel()->selectedRows()) rows << index.row();
    std::sort(rows.begin(), rows.end());
    QCOMPARE(rows, (QList<int>{0, 2, 3, 4, 7}));
  }

  // Delete alone removes; Shift+Delete (cut, elsewhere) does nothing to the list.
  void shiftDeleteDoesNotRemove() {
    ShownWindow shown(Folder(), "p.json");
    QVERIFY(shown.Exposed());
    Script job = FilledJob(3);
    job.commands.push_back({7, {"select", "1"}});
    QVERIFY(static_cast<bool>(shown.window->RunJob(job)));
    auto* list = Named<QTreeView>(*shown.window, kFileList);
    QVERIFY2(list, Missing(kFileList));
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Delete, Qt::ShiftModifier);
    QCOMPARE(Rows(*list), 3);
    QTest::keyClick(list, Qt::Key_Delete);
    QCOMPARE(Rows(*list), 2);
  }

  // Select all and Delete, then undo: the rows are back (the job replayed without the
  // step into a new panel), redo removes them again, and a saved job holds the commands
  // that remain.
  void undoAndRedoTheLastSteps() {
    ShownWindow shown(Folder(), "p.json");
    QVERIFY(shown.Exposed());
    BatchWindow& window = *shown.window;
    STEP(ChooseTargetDirectory(window));
    STEP(AddParts(window, "\"bracket.VELPart\" \"housing.VELPart\" \"shaft.VELPart\""));
    auto* list = Named<QTreeView>(window, kFileList);
    QVERIFY2(list, Missing(kFileList));
    list->setFocus();
    list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
    QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(list, Qt::Key_Delete);
    QCOMPARE(Rows(*list), 0);
    const VELBatchFrame* before = &shown.host.session->Panel();
    STEP(Trigger(window, "undo"));  // the removal
    QCOMPARE(Rows(*list), 3);
    QVERIFY(&shown.host.session->Panel() != before);
    QCOMPARE(SelectedInThePanel(window, *shown.host.session), (std::vector<int>{0, 1, 2}));
    QCOMPARE(list->selectionModel()->selectedRows().size(), 3);
    QVERIFY(window.statusBar()->currentMessage().startsWith("Undone: press _BtnRemoveFile"));
    STEP(Trigger(window, "undo"));  // the selection
    QCOMPARE(list->selectionModel()->selectedRows().size(), 0);
    STEP(Trigger(window, "redo"));
    STEP(Trigger(window, "redo"));
    QCOMPARE(Rows(*list), 0);
    STEP(Trigger(window, "undo"));
    STEP(Trigger(window, "undo"));
    STEP(Trigger(window, "undo"));  // the files added
    QCOMPARE(Rows(*list), 0);
    auto* undo = Named<QAction>(window, "undo");
    QVERIFY2(undo, Missing("undo"));
    STEP(Trigger(window, "undo"));  // the target
    QVERIFY(!undo->isEnabled());
    STEP(Trigger(window, "redo"));
    STEP(Trigger(window, "redo"));
    QCOMPARE(Rows(*list), 3);
    STEP(CommandWithFile(window, "saveJob", Path("kept.job")));
    const std::string parts = (Folder() / "parts").string();
    QCOMPARE(ReadFile(Folder() / "kept.job"),
             "# A job recorded by velbatch; replay it with: velbatch FILE\n"
             "press _BtnBrowseTargetDir\nchoose " +
                 (Folder() / "out").string() + "\nok\npress _BtnAddFile\nchoose " + parts + "/bracket.VELPart " +
                 parts + "/housing.VELPart " + parts + "/shaft.VELPart\nok\n");
  }
};

QObject* MakeListTest() { return new ListTest; }

}  // namespace velbatch::test

#include "ListTest.moc"
