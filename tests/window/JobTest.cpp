// The job as a file the window remembers: its place and folders and the recent jobs
// kept between runs, a question before changes are lost, Save the job proposing the job's
// folder and refusing what it cannot write.
// SPDX-License-Identifier: Apache-2.0
#include <QMenu>

#include "WindowSuites.h"
#include "WindowSupport.h"

namespace velbatch::test {

class JobTest : public WindowFixture {
  Q_OBJECT

  // Triggers Save the job and chooses `path` in its dialog; the folder the dialog opened
  // at.
  QString SaveAs(BatchWindow& window, const QString& path) {
    QString folder;
    QTimer::singleShot(0, [&] {
      QFileDialog* dialog = ShownFileDialog(window);
      if (!dialog) {
        if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
        return;
      }
      folder = dialog->directory().absolutePath();
      // Chosen whole: the name it proposes (the job's own) is selected in its list.
      dialog->selectFile(path);
      QMetaObject::invokeMethod(dialog, "accept");
    });
    Trigger(window, "saveJob");
    return folder;
  }

private slots:
  // A second window (a second run) opens where the first was, with its job among the
  // recent jobs and its folder the one Save the job proposes.
  void rememberedBetweenRuns() {
    fs::create_directories(Folder() / "jobs");
    QRect place;
    {
      ShownWindow shown(Folder(), "p.json");
      QVERIFY(shown.Exposed());
      BatchWindow& window = *shown.window;
      window.setGeometry(40, 30, 700, 560);
      place = window.geometry();
      STEP(ChooseTargetDirectory(window));
      (void)SaveAs(window, Path("jobs/first.job"));
      QVERIFY(fs::exists(Folder() / "jobs/first.job"));
      window.close();
    }
    ShownWindow shown(Folder(), "p.json");
    QVERIFY(shown.Exposed());
    BatchWindow& window = *shown.window;
    QCOMPARE(window.geometry(), place);
    auto* recent = Named<QMenu>(window, "recentJobs");
    QVERIFY2(recent, Missing("recentJobs"));
    auto* first = Named<QAction>(window, "recentJob1");
    QVERIFY2(first && first->toolTip() == Path("jobs/first.job"), Missing("recentJob1"));
    first->trigger();
    QVERIFY(window.windowTitle().startsWith("first.job"));
    STEP(AddParts(window, "\"shaft.VELPart\""));
    // The parts' folder was the last one visited; the job's is proposed.
    QCOMPARE(SaveAs(window, Path("jobs/second.job")), Path("jobs"));
  }

  // Quitting, a new job or another job with changes not saved asks first; Cancel keeps
  // the job, Discard lets it go.
  void changesNotSavedAreAskedFor() {
    ShownWindow shown(Folder(), "p.json");
    QVERIFY(shown.Exposed());
    BatchWindow& window = *shown.window;
    window.close();  // nothing changed: no question
    QVERIFY(!window.isVisible());
    window.show();
    QVERIFY(shown.Exposed());
    STEP(ChooseTargetDirectory(window));
    QVERIFY(window.isWindowModified());
    {
      MessageBoxes boxes(QMessageBox::Cancel);
      window.close();
      QCOMPARE(boxes.texts, QStringList{"The job has changes that are not saved. Save them first?"});
      QVERIFY(window.isVisible());
      STEP(Trigger(window, "newJob"));
      QCOMPARE(boxes.texts.size(), 2);
      auto* target = Named<QLineEdit>(window, kTargetEditor);
      QVERIFY2(target, Missing(kTargetEditor));
      QVERIFY(!target->text().isEmpty());
    }
    MessageBoxes boxes(QMessageBox::Discard);
    STEP(Trigger(window, "newJob"));
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY(ShownNamed<QLineEdit>(window, kTargetEditor)->text().isEmpty());
    QVERIFY(!window.isWindowModified());
  }

  // A job that cannot be written is said in a message box, and the status line does not
  // say that it was saved.
  void saveIntoAMissingFolderWarns() {
    ShownWindow shown(Folder(), "p.json");
    QVERIFY(shown.Exposed());
    BatchWindow& window = *shown.window;
    STEP(ChooseTargetDirectory(window));
    MessageBoxes boxes(QMessageBox::Ok);
    // The dialog takes a path in a folder that is not there only where it cannot look:
    // the folder goes while the dialog is open.
    fs::create_directories(Folder() / "soon-gone");
    QTimer::singleShot(0, [&] {
      QFileDialog* dialog = ShownFileDialog(window);
      if (!dialog) return;
      dialog->setDirectory(Path("soon-gone"));
      fs::remove(Folder() / "soon-gone");
      ChooseInDialog(*dialog, Path("soon-gone/job.job"));
    });
    STEP(Trigger(window, "saveJob"));
    const QString warning = boxes.texts.value(0);
    QVERIFY2(warning.startsWith("The job could not be written to " + Path("soon-gone/job.job")), qPrintable(warning));
    QVERIFY2(!window.statusBar()->currentMessage().contains("saved"), qPrintable(window.statusBar()->currentMessage()));
    QVERIFY(window.isWindowModified());
  }

  // The parameters file's folder replaced during the run: Run the batch writes nothing
  // there nor in the folder checked, a message box says why, and the run stops there:
  // the window runs no more commands of the job (a click opens no dialog), and says why.
  void aRunWhoseFolderChangedStops() {
    fs::create_directories(Folder() / "written");
    const std::string parameters = (Folder() / "written" / "p.json").string();
    ShownWindow shown(Folder(), "written/p.json",
                      {{parameters, "--output", true, FileKind::kParameters, OutputPlace::Hold(parameters)}});
    QVERIFY(shown.Exposed());
    BatchWindow& window = *shown.window;
    STEP(ChooseTargetDirectory(window));
    STEP(AddParts(window, "\"shaft.VELPart\""));
    fs::rename(Folder() / "written", Folder() / "checked");
    fs::create_directories(Folder() / "written");
    const char* changed = "is no longer the one velbatch checked";
    MessageBoxes boxes(QMessageBox::Ok);
    STEP(Trigger(window, "runBatch"));
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY2(boxes.texts.front().contains(changed), qPrintable(boxes.texts.front()));
    QVERIFY(fs::is_empty(Folder() / "written") && fs::is_empty(Folder() / "checked"));
    QCOMPARE(window.ExitStatus(), 1);
    bool opened = false;
    QTimer::singleShot(0, [&] {
      if (QFileDialog* dialog = ShownFileDialog(window)) {
        opened = true;
        dialog->reject();
      }
    });
    STEP(Click(window, kBrowseButton));
    QVERIFY2(!opened && !ShownFileDialog(window) && boxes.texts.size() == 1, "a command ran after the run stopped");
    QVERIFY2(window.statusBar()->currentMessage().contains(changed), qPrintable(window.statusBar()->currentMessage()));
    auto* output = Named<QPlainTextEdit>(window, "output");
    QVERIFY2(output, Missing("output"));
    QVERIFY2(output->toPlainText().contains(QString("> press ") + kBrowseButton +
                                            "\nerror: cannot write the parameters file"
                                            " " +
                                            Path("written/p.json") + ": the directory"),
             qPrintable(output->toPlainText()));
  }
};

QObject* MakeJobTest() { return new JobTest; }

}  // namespace velbatch::test

#include "JobTest.moc"
