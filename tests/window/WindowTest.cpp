// The batch window worked with the mouse under Qt's offscreen platform: a clicked job
// gives the journal and parameters file of the same job scripted, a message box blocks
// the panel, the file dialog shows what the panel set, a disabled button takes no click.
// SPDX-License-Identifier: Apache-2.0
#include "WindowSuites.h"
#include "WindowSupport.h"

namespace velbatch::test {

// Drives a shown batch window with synthesized clicks, keys and drops, and checks it against the
// same job run from a script in this process or by the host's programs. Tests that need the window
// build a ShownWindow as a local, so window and host are gone before the fixture's cleanup looks
// for leftover widgets. The journal and the box records are process-wide, so tests compare their
// sizes before and after an action. A failed check inside a helper or lambda returns only from
// there, which is why such calls are wrapped in STEP. Modal steps run their own event loop, so
// whatever answers them has to be set up before the step that opens them.
class WindowTest : public WindowFixture {
  Q_OBJECT

private slots:
  // Runs one job twice, first through JobRunner and then by mouse, and demands the same journal
  // and the same parameters file. The scripted run has a scope of its own, so its host is
  // destroyed before the window's host starts.
  void clickedJobGivesTheScriptedJobsJournalAndParameters() {
    ordered_json scriptedJournal;
    {
      // These paths are relative, while the dialogs used further down give absolute ones, so equal
      // results also need the script's words resolved to the same files. Rows count from zero:
      // "select 1" takes the second row, housing, just as ClickRow(*list, 1) does.
      std::ofstream(Folder() / "job") << "press _BtnBrowseTargetDir\nchoose out\nok\nformat STEP\npress _BtnAddFile\n"
                                         "choose parts/bracket.VELPart parts/housing.VELPart parts/shaft.VELPart\nok\n"
                                         "select 1\npress _BtnRemoveFile\nexport\n";
      Host host(Folder());
      QVERIFY(host.session);
      std::ostringstream out;
      JobRunner runner(
          host.session->Panel(), out, [&](const Failure& failure) { out << failure.message; },
          (Folder() / "scripted.json").string());
      auto script = ReadScript((Folder() / "job").string());
      QVERIFY(static_cast<bool>(script));
      QVERIFY(static_cast<bool>(RunScript(runner, *script)));
      // Copied out as JSON now, since the window's run below is read from the same process-wide
      // journal.
      scriptedJournal = Journal();
      // Shows that the script got as far as the export; two journals that both stopped early could
      // otherwise agree.
      QCOMPARE(scriptedJournal.back()["call"], "VELBatchFrame::FillParametersFile");
    }
    ShownWindow shown(Folder(), "clicked.json");
    QVERIFY(shown.Exposed());
    BatchWindow& window = *shown.window;
    STEP(ChooseTargetDirectory(window));
    STEP(PickFormat(window, "STEP"));
    // Several names go into the one file name line each in double quotes with a blank between
    // them, the form in which Qt's file dialog takes more than one file.
    STEP(AddParts(window, "\"bracket.VELPart\" \"housing.VELPart\" \"shaft.VELPart\""));
    auto* list = Named<QTreeView>(window, kFileList);
    QVERIFY2(list, Missing(kFileList));
    QCOMPARE(Rows(*list), 3);
    ClickRow(*list, 1);
    STEP(Click(window, kRemoveButton));
    QCOMPARE(Rows(*list), 2);
    STEP(Trigger(window, "runBatch"));

    // ordered_json keeps keys in the order they were put in, so comparing the dumped text compares
    // that order too.
    QCOMPARE(Journal().dump(1), scriptedJournal.dump(1));
    const std::string parameters = ReadFile(Folder() / "clicked.json");
    // ReadFile gives an empty string for a file that cannot be opened, so without this check two
    // missing files would pass as equal.
    QVERIFY(!parameters.empty());
    QCOMPARE(parameters, ReadFile(Folder() / "scripted.json"));
    auto* shownParameters = Named<QPlainTextEdit>(window, "parameters");
    QVERIFY2(shownParameters, Missing("parameters"));
    QCOMPARE(shownParameters->toPlainText().toStdString(), parameters);
    QVERIFY(window.statusBar()->currentMessage().contains("clicked.json"));
  }

  // Saves a clicked job, compares the script word for word, then opens it in a second window. The
  // first window ends with its scope, so the rows and target found later can only come from the
  // saved file.
  void savedJobReplaysTheClicks() {
    {
      ShownWindow shown(Folder(), "p.json");
      QVERIFY(shown.Exposed());
      BatchWindow& window = *shown.window;
      STEP(ChooseTargetDirectory(window));
      STEP(AddParts(window, "\"bracket.VELPart\" \"shaft.VELPart\""));
      STEP(CommandWithFile(window, "saveJob", Path("saved.job")));
      QVERIFY(window.statusBar()->currentMessage().startsWith("Job saved as " + Path("saved.job")));
    }
    const std::string out = (Folder() / "out").string(), parts = (Folder() / "parts").string();
    // The bare names typed in the dialog are written as absolute paths, and there is no format
    // line because no format was picked.
    QCOMPARE(ReadFile(Folder() / "saved.job"),
             "# A job recorded by velbatch; replay it with: velbatch FILE\n"
             "press _BtnBrowseTargetDir\nchoose " +
                 out +
                 "\nok\npress _BtnAddFile\n"
                 "choose " +
                 parts + "/bracket.VELPart " + parts + "/shaft.VELPart\nok\n");
    // Opened into a fresh window, the job gives the same rows.
    ShownWindow shown(Folder(), "p.json");
    QVERIFY(shown.Exposed());
    BatchWindow& window = *shown.window;
    // Opening a job also runs it: the rows and the target directory are checked straight
    // afterwards, with no further command.
    STEP(CommandWithFile(window, "openJob", Path("saved.job")));
    auto* list = Named<QTreeView>(window, kFileList);
    QVERIFY2(list, Missing(kFileList));
    QCOMPARE(Rows(*list), 2);
    auto* target = Named<QLineEdit>(window, kTargetEditor);
    QVERIFY2(target, Missing(kTargetEditor));
    QCOMPARE(target->text(), QString::fromStdString(out));
  }

  // The trace file is handed to the window as a file of this run together with the option that
  // named it, and the warning is expected to quote that option. Saving the job under the same path
  // has to be refused.
  void savedJobTakesThePlaceOfNoFileOfTheRun() {
    const std::string trace = (Folder() / "trace.jsonl").string();
    ShownWindow shown(Folder(), "p.json", {{trace, "--trace"}});
    QVERIFY(shown.Exposed());
    BatchWindow& window = *shown.window;
    // The warning comes in a message box of its own once the file dialog is closed.
    MessageBoxes boxes(QMessageBox::Ok);
    CommandWithFile(window, "saveJob", QString::fromStdString(trace));
    // value(0) gives an empty string when no box came up, so that case fails the next check
    // instead of reading past the end of the list.
    const QString warning = boxes.texts.value(0);
    QVERIFY2(warning.startsWith("--trace and the saved job " + QString::fromStdString(trace) + " name the same file"),
             qPrintable(warning));
    // The trace has not been written at this point, so a file found here would be the job that
    // should have been refused.
    QVERIFY(!fs::exists(trace));
  }

  // Adds a part with no target directory set and, while the resulting message box is open, clicks
  // Browse behind it. Neither a new box record nor a new journal entry may come of that click.
  void messageBoxBlocksThePanelUntilClosed() {
    ShownWindow shown(Folder(), "p.json");
    QVERIFY(shown.Exposed());
    BatchWindow& window = *shown.window;
    // Set as the lambda's last act. If the timer never fired inside the box's loop, none of the
    // checks in it would run, and only this flag would show it.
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
      // Counted while the box is already open, so the calls and the file box of Add itself are
      // included and only the effect of the Browse click is measured.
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

  // Adds one part first, so that the second file dialog has a filter from the chosen format and a
  // directory from the last choice to show.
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
    // The newest record belongs to the box Add has just opened. The reference is used again after
    // the dialog is rejected, so the record has to outlive its dialog.
    const velsim::BoxRecord& box = *velsim::Boxes().back();
    QVERIFY(box.IsOpen());
    QCOMPARE(dialog->windowTitle().toStdString(), velsim::Describe(*velsim::DialogOf(box)).title);
    QCOMPARE(dialog->fileMode(), QFileDialog::ExistingFiles);
    // Qt reads the patterns from the last pair of parentheses, where blanks separate them; the
    // comma-separated group in front is only the text a person sees.
    QCOMPARE(dialog->nameFilters(),
             QStringList{"(*.VELProduct,*.VELPart,*.VELShape) (*.VELProduct *.VELPart *.VELShape)"});
    QCOMPARE(dialog->directory().absolutePath(), Path("parts"));
    dialog->reject();
    QVERIFY(!box.IsOpen());
    // Closing the dialog has to reach the panel's box as one dismissal, neither lost nor reported
    // twice.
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
    // Kept in a local because names below refers into it; taken from the temporary result, that
    // reference would dangle.
    const velsim::WidgetView panel = velsim::Describe(shown.host.session->Panel());
    const auto& names = panel.children.back().settingsNames;
    QVERIFY(!names.empty());
    // Becomes true once a label contains the first settings name. The name is looked for as a part
    // of the text, so a label may hold more than the name.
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
    // Taken after the window is up, so calls made while the panel was being built do not count.
    const std::size_t calls = velsim::TheJournal().Entries().size();
    QTest::mouseClick(remove, Qt::LeftButton);
    QCOMPARE(velsim::TheJournal().Entries().size(), calls);
    // Its enabled twin takes the click: the box opens, and its dialog with it.
    STEP(Click(window, kAddButton));
    // The counterpart of the check above: a click that is taken does make the journal grow, so the
    // unchanged count for Remove means something.
    QVERIFY(velsim::TheJournal().Entries().size() > calls);
    QFileDialog* dialog = ShownFileDialog(window);
    QVERIFY2(dialog, "Add opened no file dialog");
    dialog->reject();
  }
  // Takes two awkward names through the whole round: picked in the window, exported, saved as a
  // job, and replayed by the velbatch program, whose parameters file must match the window's byte
  // for byte.
  void quoteAndLineBreakNamesReplayWithVelbatch() {
    const QString quote = "say \"hi\".VELPart", lineBreak = "line\nbreak.VELPart";
    for (const QString& name : {quote, lineBreak}) Touch(Folder() / "parts" / name.toStdString());
    {
      ShownWindow shown(Folder(), "clicked.json");
      QVERIFY(shown.Exposed());
      BatchWindow& window = *shown.window;
      STEP(ChooseTargetDirectory(window));
      STEP(Click(window, kAddButton));
      QFileDialog* dialog = ShownFileDialog(window);
      QVERIFY2(dialog, "Add opened no file dialog");
      dialog->setDirectory(Path("parts"));
      // The names are selected in the dialog's list, because double quotes delimit names in the
      // file name line and a line edit holds no line break.
      STEP(PickInDialog(*dialog, {quote, lineBreak}));
      auto* list = Named<QTreeView>(window, kFileList);
      QVERIFY2(list, Missing(kFileList));
      QCOMPARE(Rows(*list), 2);
      STEP(Trigger(window, "runBatch"));
      // Save the job proposes its name, and adds .job to one typed without it.
      QTimer::singleShot(0, [&window, this] {
        QFileDialog* save = ShownFileDialog(window);
        // Closing the unexpected modal window lets the Trigger below return; STEP then sees the
        // recorded failure and ends the test.
        if (!save) {
          if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
          QFAIL("Save the job opened no file dialog");
        }
        auto* line = Named<QLineEdit>(*save, "fileNameEdit");
        if (line) QCOMPARE(line->text(), QString(BatchWindow::kProposedJob));
        ChooseInDialog(*save, Path("replay"));
      });
      STEP(Trigger(window, "saveJob"));
      QVERIFY(fs::exists(Folder() / "replay.job"));
    }
    // The program runs with the job folder as its working directory, so both relative names
    // resolve there.
    const ProgramRun replay = RunHostProgram(VELBATCH_PROGRAM, {"--output", "replayed.json", "replay.job"}, Folder());
    QCOMPARE(replay.status, 0);
    const std::string clicked = ReadFile(Folder() / "clicked.json");
    // JSON writes the line break as \n and each quote as \", and the C++ literals double the
    // backslashes. This makes sure that both names really are in the file, which the equality
    // below would not show.
    QVERIFY(clicked.find("line\\nbreak") != std::string::npos && clicked.find("say \\\"hi\\\"") != std::string::npos);
    QCOMPARE(ReadFile(Folder() / "replayed.json"), clicked);
  }

  // The run itself succeeds and the pane notes the command that no script can hold; only saving is
  // refused. The script's final cancel closes the file box, so no dialog is left open when the
  // save is tried.
  void jobThatCannotBeSavedAsItRanIsRefused() {
    ShownWindow shown(Folder(), "p.json");
    QVERIFY(shown.Exposed());
    BatchWindow& window = *shown.window;
    // A relative path taken from a directory whose name is not UTF-8 is no job script's word.
    Script script{
        "job", Folder() / "\xff", {{1, {"press", kAddButton}}, {2, {"choose", "a.VELPart"}}, {3, {"cancel"}}}};
    QVERIFY(static_cast<bool>(window.RunJob(script)));
    auto* output = Named<QPlainTextEdit>(window, "output");
    QVERIFY2(output, Missing("output"));
    QVERIFY2(output->toPlainText().contains("A job script cannot hold this command"),
             qPrintable(output->toPlainText()));
    // Only message boxes are answered here. The refusal therefore has to come before any file
    // dialog, which nothing in this test would close.
    MessageBoxes boxes(QMessageBox::Ok);
    STEP(Trigger(window, "saveJob"));
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY2(boxes.texts.front().startsWith("The job cannot be saved as it ran, so nothing was written"),
             qPrintable(boxes.texts.front()));
    QCOMPARE(ShownFileDialog(window), nullptr);
  }

  // Runs the same script through the velbatch program and through the window, then splits the
  // pane's text into commands and output and compares each part with its source.
  void outputPaneKeepsWhatVelbatchPrints() {
    const std::string out = (Folder() / "out").string(), parts = (Folder() / "my parts").string();
    fs::create_directories(parts);
    for (const char* part : {"a b.VELPart", "c.VELPart"}) Touch(fs::path(parts) / part);
    // The first choice comes before a target is set, so a message window is part of the output,
    // and the blank in "a b.VELPart" brings the quoting of words into the comparison.
    const std::vector<std::vector<std::string>> commands = {{"press", kAddButton},
                                                            {"choose", parts + "/c.VELPart"},
                                                            {"ok"},  // no target yet: a message window
                                                            {"press", kBrowseButton},
                                                            {"choose", out},
                                                            {"ok"},
                                                            {"format", "STEP"},
                                                            {"press", kAddButton},
                                                            {"choose", parts + "/a b.VELPart", parts + "/c.VELPart"},
                                                            {"ok"},
                                                            {"select", "1"},
                                                            {"press", kRemoveButton},
                                                            {"press", kRemoveButton},
                                                            {"show"},
                                                            {"export"}};
    const std::string script = ScriptOf(commands);
    std::ofstream(Folder() / "pane.job") << script;
    const ProgramRun velbatch = RunHostProgram(VELBATCH_PROGRAM, {"--output", "p.json", "pane.job"}, Folder());
    QCOMPARE(velbatch.status, 0);
    QCOMPARE(velbatch.err, QByteArray());

    // The script meets a message window and nothing in this test answers it, so with
    // Person::Absent the run has to get past it by itself.
    ShownWindow shown(Folder(), "p.json", {}, BatchWindow::Person::Absent);
    QVERIFY(shown.Exposed());
    auto read = ReadScript((Folder() / "pane.job").string());
    QVERIFY(static_cast<bool>(read));
    QVERIFY(static_cast<bool>(shown.window->RunJob(*read)));
    auto* output = Named<QPlainTextEdit>(*shown.window, "output");
    QVERIFY2(output, Missing("output"));
    // Each command as the script writes it after its prompt mark, then what velbatch printed.
    std::string commandLines, printed;
    // The line "> ok" loses its first two characters and goes to commandLines as "ok"; other lines
    // go to printed whole. Splitting removed the line breaks, so one is put back after each line.
    for (const QString& line : output->toPlainText().split('\n'))
      (line.startsWith("> ") ? commandLines : printed) += line.mid(line.startsWith("> ") ? 2 : 0).toStdString() + "\n";
    QCOMPARE(commandLines, script);
    QCOMPARE(printed, velbatch.out.toStdString());
  }

  // Runs a job that meets a message window in both programs. The window program has to print the
  // same first line and end with the same status, whatever that status is.
  void screenshotAnswersAMessageWindowAsVelbatchDoes() {
    std::ofstream(Folder() / "message.job") << "press _BtnAddFile\nchoose parts/shaft.VELPart\nok\nexport\n";
    const ProgramRun velbatch = RunHostProgram(VELBATCH_PROGRAM, {"message.job"}, Folder());
    // Cuts the first line with its line break. Without a line break indexOf gives -1, left(0) is
    // empty, and the next check fails and shows the whole output.
    const QByteArray message = velbatch.out.left(velbatch.out.indexOf('\n') + 1);
    QVERIFY2(message.startsWith("message window "), velbatch.out.constData());
    const ProgramRun window =
        RunHostProgram(VELBATCH_WINDOW_PROGRAM, {"--screenshot", "shot.png", "message.job"}, Folder());
    QCOMPARE(window.status, velbatch.status);
    // Only the beginning is compared, because the window program prints its screenshot line as
    // well.
    QVERIFY2(window.out.startsWith(message), window.out.constData());
    QVERIFY(fs::exists(Folder() / "shot.png"));
  }

  // The picture's name as every name the host prints: its control characters escaped.
  void screenshotNameIsShownEscaped() {
    Touch(Folder() / "empty.job");
    // The hex escape ends at the dot, which is no hex digit, so the name holds the single byte
    // 0x1B.
    const ProgramRun window =
        RunHostProgram(VELBATCH_WINDOW_PROGRAM, {"--screenshot", "shot\x1b.png", "empty.job"}, Folder());
    QCOMPARE(window.status, 0);
    // An empty job prints nothing of its own, so this line is the entire output. The escaping is
    // for display only: the file checked next carries the raw byte.
    QCOMPARE(window.out, QByteArray("screenshot: shot\\x1B.png\n"));
    QVERIFY(fs::exists(Folder() / "shot\x1b.png"));
  }

  // Standard output is a pipe whose reading end is already closed, so writing to it fails. Status
  // 1 also shows that the program ended by itself: one killed by a signal would come back from
  // RunHostProgram as -1000 or lower.
  void closedStandardOutputIsAFailedWrite() {
    Touch(Folder() / "empty.job");
    const ProgramRun window =
        RunHostProgram(VELBATCH_WINDOW_PROGRAM, {"--screenshot", "shot.png", "empty.job"}, Folder(), true);
    QCOMPARE(window.status, 1);
    QVERIFY2(window.err.contains("standard output could not take everything"), window.err.constData());
  }

  void windowFitsA1024PixelScreenWithALongTarget() {
    fs::path target = Folder();
    while (target.string().size() < 164) target /= "long-folder-name";
    // The loop adds 17 characters a round and may overshoot, so the cut makes the length 164
    // however long the temporary folder's path is: 30 characters grow to 166 and lose the last
    // two.
    target = fs::path(target.string().substr(0, 164));
    // The dialog picks an existing directory, so the path has to be there before it is typed.
    fs::create_directories(target);
    ShownWindow shown(Folder(), "p.json");
    QVERIFY(shown.Exposed());
    BatchWindow& window = *shown.window;
    // A precondition of the width checks below: on a wider or narrower screen they would not test
    // the fit this case is about.
    QCOMPARE(window.screen()->geometry().width(), 1024);
    STEP(Click(window, kBrowseButton));
    QFileDialog* dialog = ShownFileDialog(window);
    QVERIFY2(dialog, "Browse opened no file dialog");
    ChooseInDialog(*dialog, QString::fromStdString(target.string()));
    STEP(Click(window, kOptionsButton));  // the view is made afresh
    // An editor that has been replaced can live on hidden until its deferred deletion, and a plain
    // look-up by name might return it. Asking for the shown one is right whether the view was
    // rebuilt or kept.
    auto* editor = ShownNamed<QLineEdit>(window, kTargetEditor);
    QVERIFY2(editor, Missing(kTargetEditor));
    QCOMPARE(editor->toolTip().toStdString(), target.string());
    // A window's layout does not let it become narrower than this hint, so a long path that
    // widened it would keep the window from fitting.
    QVERIFY2(window.minimumSizeHint().width() <= 1024, qPrintable(QString::number(window.minimumSizeHint().width())));
    // Polled, because the window may take its new size only after further events have been
    // handled.
    QTRY_VERIFY_WITH_TIMEOUT(window.frameGeometry().width() <= 1024, kHang);
  }

  void columnsFitTheirRowsAndKeepAWidthThePersonSet() {
    ShownWindow shown(Folder(), "p.json");
    QVERIFY(shown.Exposed());
    BatchWindow& window = *shown.window;
    STEP(ChooseTargetDirectory(window));
    STEP(AddParts(window, "\"bracket.VELPart\""));
    auto* list = Named<QTreeView>(window, kFileList);
    QVERIFY2(list, Missing(kFileList));
    // The cast is needed to call sizeHintForColumn: it is public in QAbstractItemView, but
    // QTreeView overrides it as protected.
    for (int column = 0; column < list->model()->columnCount(); ++column)
      QVERIFY2(list->columnWidth(column) >= static_cast<QAbstractItemView*>(list)->sizeHintForColumn(column),
               qPrintable(QString::number(column)));
    list->header()->resizeSection(1, 33);  // as the person drags the column's edge
    STEP(Click(window, kOptionsButton));   // the view is made afresh
    list = ShownNamed<QTreeView>(window, kFileList);
    QVERIFY2(list, Missing(kFileList));
    QCOMPARE(list->columnWidth(1), 33);
  }

  void closedOptionsWindowStaysClosed() {
    ShownWindow shown(Folder(), "p.json");
    QVERIFY(shown.Exposed());
    BatchWindow& window = *shown.window;
    // Counts visible dialogs only, since a closed one may still be a child of the window. Each
    // isVisible() adds 0 or 1.
    const auto shownOptions = [&] {
      int count = 0;
      for (QDialog* dialog : window.findChildren<QDialog*>(kOptionsDialog)) count += dialog->isVisible();
      return count;
    };
    STEP(Click(window, kOptionsButton));
    QCOMPARE(shownOptions(), 1);
    QDialog* options = nullptr;
    // Keeps the last visible dialog. The count of 1 just checked means there is one, so options is
    // not null afterwards.
    for (QDialog* dialog : window.findChildren<QDialog*>(kOptionsDialog))
      options = dialog->isVisible() ? dialog : options;
    // Sized to its title and contents, with a Close button.
    QVERIFY(options->width() > options->fontMetrics().horizontalAdvance(options->windowTitle()));
    auto* buttons = options->findChild<QDialogButtonBox*>();
    QVERIFY2(buttons && buttons->button(QDialogButtonBox::Close), "the options window has no Close button");
    QTest::keyClick(options, Qt::Key_Escape);
    QCOMPARE(shownOptions(), 0);
    // The count has to be 1 again, not 2: opening a new options window must not bring back the one
    // that was closed.
    STEP(Click(window, kOptionsButton));
    QCOMPARE(shownOptions(), 1);
  }

  void keyboardPressesButtonsTabsThroughTheGridAndDeletesRows() {
    ShownWindow shown(Folder(), "p.json");
    QVERIFY(shown.Exposed());
    BatchWindow& window = *shown.window;
    // QApplication::focusWidget() is null while no window of the program is active, and the Tab
    // loop below sends its keys to that widget.
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    STEP(ChooseTargetDirectory(window));
    STEP(AddParts(window, "\"bracket.VELPart\" \"housing.VELPart\""));
    // Tab goes row by row, left to right; the disabled Remove takes no focus.
    auto* editor = Named<QLineEdit>(window, kTargetEditor);
    QVERIFY2(editor, Missing(kTargetEditor));
    editor->setFocus();
    QStringList order{editor->objectName()};
    // The focus widget is asked for anew in each round, so every Tab goes to where the last one
    // led. Five rounds after the editor give the six names compared below.
    for (int i = 0; i < 5; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      order << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(order, (QStringList{kTargetEditor, kBrowseButton, kFormatCombo, kFileList, kAddButton, kOptionsButton}));
    // Delete with no row selected does nothing; with one, it presses Remove once.
    auto* list = Named<QTreeView>(window, kFileList);
    QVERIFY2(list, Missing(kFileList));
    const std::size_t calls = velsim::TheJournal().Entries().size();
    QTest::keyClick(list, Qt::Key_Delete);
    QCOMPARE(velsim::TheJournal().Entries().size(), calls);
    ClickRow(*list, 0);
    QTest::keyClick(list, Qt::Key_Delete);
    QCOMPARE(Rows(*list), 1);
    auto* output = Named<QPlainTextEdit>(window, "output");
    QVERIFY2(output, Missing("output"));
    // The pane gets a line for each press, so a count of 1 shows that neither the first Delete,
    // with no row selected, nor a doubled key handler pressed Remove.
    QCOMPARE(output->toPlainText().count("> press _BtnRemoveFile"), 1);
    // Enter presses the focused button: Browse opens its dialog.
    auto* browse = Named<QPushButton>(window, kBrowseButton);
    QVERIFY2(browse, Missing(kBrowseButton));
    browse->setFocus();
    QTest::keyClick(browse, Qt::Key_Return);
    QFileDialog* dialog = ShownFileDialog(window);
    QVERIFY2(dialog, "Enter on Browse opened no file dialog");
    dialog->reject();
  }

  // Drops a single file and then a folder, and checks that each arrives as one press of Add with
  // its choice, in the order the file dialog would give.
  void droppedFilesAndFoldersAreOneAdd() {
    const fs::path dropped = Folder() / "dropped";
    fs::create_directories(dropped / "sub");
    for (const char* file : {"b.VELPart", "a.VELPart", "sub/c.VELPart", "notes.txt"}) Touch(dropped / file);
    ShownWindow shown(Folder(), "p.json");
    QVERIFY(shown.Exposed());
    BatchWindow& window = *shown.window;
    STEP(ChooseTargetDirectory(window));
    STEP(PickFormat(window, "STEP"));  // the file box's filter: parts
    auto* list = Named<QTreeView>(window, kFileList);
    QVERIFY2(list, Missing(kFileList));
    // Delivers a drag and its drop by hand to the viewport, where an item view receives them. The
    // events only point to data and do not own it; sendEvent returns after delivery, so a local is
    // enough. The enter event must be accepted, because a real drag drops only onto a widget that
    // accepted it.
    const auto drop = [&](const QList<QUrl>& urls) {
      QMimeData data;
      data.setUrls(urls);
      const QPoint at = list->viewport()->rect().center();
      QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(list->viewport(), &enter);
      QVERIFY(enter.isAccepted());
      QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(list->viewport(), &dropped);
    };
    // No box is being answered yet: a single dropped file has to be added without a question.
    STEP(drop({QUrl::fromLocalFile(Path("parts/shaft.VELPart"))}));
    QCOMPARE(Rows(*list), 1);
    auto* output = Named<QPlainTextEdit>(window, "output");
    QVERIFY2(output, Missing("output"));
    const std::string shaft = (Folder() / "parts" / "shaft.VELPart").string();
    QVERIFY(
        output->toPlainText().endsWith(QString::fromStdString("> press _BtnAddFile\n> choose " + shaft + "\n> ok")));
    // A folder: the files the filter admits beneath it, in name order, once the person agrees.
    MessageBoxes boxes(QMessageBox::Yes);
    STEP(drop({QUrl::fromLocalFile(Path("dropped"))}));
    QCOMPARE(boxes.texts.size(), 1);
    // Three files are announced: a, b and the c in the subfolder. notes.txt does not match the
    // filter and is not counted.
    QVERIFY2(boxes.texts.front().contains(": 3,"), qPrintable(boxes.texts.front()));
    // The dialog's order: the folder's folders first, each with what it holds.
    QCOMPARE(Column(*list, 0), (QStringList{"shaft.VELPart", "c.VELPart", "a.VELPart", "b.VELPart"}));
  }

  // Looks up each character of the resource texts and of the window's translations in the window's
  // font, so a new text or language with an unsupported character fails here and names its source.
  void everyShippedTextHasGlyphsInTheWindowsFont() {
    ShownWindow shown(Folder(), "p.json");
    QVERIFY(shown.Exposed());
    const QFontMetrics metrics(shown.window->font());
    const auto check = [&](const QString& where, const QString& text) {
      // toUcs4 gives whole code points, so a character beyond U+FFFF is looked up once and not as
      // two surrogate halves. Spaces are left out, as they need no visible glyph.
      for (const char32_t c : text.toUcs4())
        if (!QChar::isSpace(c) && !metrics.inFontUcs4(c))
          QFAIL(qPrintable(QString("%1: the window's font has no glyph for U+%2 in: %3")
                               .arg(where, QString::number(c, 16).toUpper(), text)));
    };
    for (const fs::directory_entry& language : fs::directory_iterator(QUONDIX_RESOURCE_DIR))
      for (const fs::directory_entry& file : fs::directory_iterator(language.path())) {
        const velsim::ResourceParse parse = velsim::ReadResourceFile(file.path().string());
        // The conditional keeps Fault() from being asked of a parse that succeeded.
        QVERIFY2(parse, parse ? "" : parse.Fault().Describe().c_str());
        for (const auto& [key, text] : *parse)
          STEP(check(QString::fromStdString(file.path().string() + ": " + key), QString::fromStdString(text)));
      }
    for (const fs::directory_entry& source : fs::directory_iterator(WINDOW_TRANSLATIONS)) {
      QFile file(QString::fromStdString(source.path().string()));
      QVERIFY(file.open(QIODevice::ReadOnly));
      QXmlStreamReader xml(&file);
      // readNextStartElement also returns false at a closing tag, so atEnd decides when to stop.
      // After a translation comes the closing tag of its parent: the call gives false, the
      // document is not at its end, and the loop goes on to the next element. For the same reason
      // the body first asks whether it stands on a start element.
      while (xml.readNextStartElement() || !xml.atEnd())
        if (xml.isStartElement() && xml.name() == u"translation") STEP(check(file.fileName(), xml.readElementText()));
    }
  }
};

// The caller owns the suite; the test program's main keeps it in a unique_ptr while it runs. Its
// --suite option compares the part of the class name after the last colon, here WindowTest.
QObject* MakeWindowTest() { return new WindowTest; }

}  // namespace velbatch::test

#include "WindowTest.moc"
