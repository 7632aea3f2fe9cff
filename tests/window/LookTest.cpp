// What the person sees of the window: a fixed-pitch Output pane, focus that starts in the
// panel, a status line whose tooltip holds all of it, the panel's widgets kept when it
// opens a window, windows that do not hide each other, dialogs over the window, and names
// for a screen reader in the panel's language.
// SPDX-License-Identifier: Apache-2.0
#include <QAccessible>
#include <QScrollBar>
#include <QTranslator>

#include "WindowSuites.h"
#include "WindowSupport.h"
#include "window/WindowLanguage.h"

namespace velbatch::test {

namespace {

QString AccessibleName(QWidget* widget) {
  QAccessibleInterface* accessible = widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
  return accessible ? accessible->text(QAccessible::Name) : QString("<no accessible interface>");
}

// The title a label of the panel shows, in the session's language.
QString LabelText(HostSession& host, const char* label) {
  return QString::fromStdString(velsim::Describe(velsim::Find(host.Panel(), label)).title);
}

}  // namespace

class LookTest : public WindowFixture {
  Q_OBJECT

private slots:
  void outputPaneIsFixedPitchAndFocusStartsInThePanel() {
    ShownWindow shown(Folder(), "p.json");
    QVERIFY(shown.Exposed());
    auto* output = Named<QPlainTextEdit>(*shown.window, "output");
    QVERIFY2(output, Missing("output"));
    QVERIFY2(QFontInfo(output->font()).fixedPitch(), qPrintable(QFontInfo(output->font()).family()));
    QCOMPARE(shown.window->focusWidget() ? shown.window->focusWidget()->objectName() : QString(),
             QString(kTargetEditor));
  }

  void longStatusShowsAllOfItInItsTooltip() {
    ShownWindow shown(Folder(), "p.json");
    QVERIFY(shown.Exposed());
    const std::string folder = (Folder() / std::string(300, 'x')).string();
    Script script{"job", Folder(), {{1, {"press", kAddButton}}, {2, {"choose", folder + "/a.VELPart"}}}};
    QVERIFY(static_cast<bool>(shown.window->RunJob(script)));
    const QString status = shown.window->statusBar()->currentMessage();
    QVERIFY(status.contains(QString::fromStdString(folder)));
    QCOMPARE(shown.window->statusBar()->toolTip(), status);
    shown.window->findChild<QFileDialog*>()->reject();
  }

  // Options opens its window without making the panel's widgets afresh: the list, its
  // scroll position and the focus stay; a second options window opens away from the
  // first.
  void optionsKeepThePanelAndOpenAwayFromEachOther() {
    ShownWindow shown(Folder(), "p.json");
    QVERIFY(shown.Exposed());
    BatchWindow& window = *shown.window;
    std::vector<std::string> files{"choose"};
    for (int i = 0; i < 200; ++i) files.push_back((Folder() / "parts" / PartName(i)).string());
    Script script{"job",
                  Folder(),
                  {{1, {"press", kBrowseButton}},
                   {2, {"choose", (Folder() / "out").string()}},
                   {3, {"ok"}},
                   {4, {"press", kAddButton}},
                   {5, files},
                   {6, {"ok"}}}};
    QVERIFY(static_cast<bool>(window.RunJob(script)));
    auto* list = Named<QTreeView>(window, kFileList);
    QVERIFY2(list, Missing(kFileList));
    list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum() / 2);
    const int scrolled = list->verticalScrollBar()->value();
    QVERIFY(scrolled > 0);
    auto* options = Named<QPushButton>(window, kOptionsButton);
    QVERIFY2(options, Missing(kOptionsButton));
    options->setFocus();
    QTest::keyClick(options, Qt::Key_Space);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(ShownNamed<QTreeView>(window, kFileList), list);
    QCOMPARE(list->verticalScrollBar()->value(), scrolled);
    QCOMPARE(window.focusWidget(), options);
    STEP(Click(window, kOptionsButton));
    QList<QPoint> places;
    for (QDialog* dialog : window.findChildren<QDialog*>(kOptionsDialog))
      if (dialog->isVisible()) places << dialog->pos();
    QCOMPARE(places.size(), 2);
    QVERIFY2(places[0] != places[1], "the second options window lies exactly over the first");
  }

  // Every widget of the panel is named for a screen reader by its label, the combo too,
  // and each pane by its title: in English and in German.
  void namesForAScreenReader_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("parameters");
    QTest::newRow("en") << "en"
                        << "Output"
                        << "Parameters file";
    QTest::newRow("de") << "de"
                        << "Ausgabe"
                        << "Parameterdatei";
  }
  void namesForAScreenReader() {
    QFETCH(QString, language);
    QFETCH(QString, output);
    QFETCH(QString, parameters);
    QVERIFY(static_cast<bool>(InstallTranslations(*qApp, language.toStdString())));
    const auto english = qScopeGuard([] {
      for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
      }
    });
    ShownWindow shown(Folder(), "p.json", {}, BatchWindow::Person::Present, language.toStdString());
    QVERIFY(shown.Exposed());
    HostSession& host = *shown.host.session;
    const struct {
      const char* widget;
      QString name;
    } named[] = {{kTargetEditor, LabelText(host, "_LblTargetDir")},
                 {kFormatCombo, LabelText(host, "_LblExtOutput")},
                 {kFileList, LabelText(host, "_LblMultiList")},
                 {"output", output},
                 {"parameters", parameters}};
    for (const auto& [widget, name] : named) {
      QVERIFY(!name.isEmpty());
      QCOMPARE(AccessibleName(Named<QWidget>(*shown.window, widget)), name);
    }
    QVERIFY(AccessibleName(Named<QWidget>(*shown.window, kFormatCombo)) !=
            Named<QComboBox>(*shown.window, kFormatCombo)->currentText());
  }

  // A job script's dialog and message come up over the window, once it is shown.
  void dialogsOfAScriptOpenOverTheWindow() {
    Host host(Folder());
    QVERIFY(host.session);
    BatchWindow window(*host.session, (Folder() / "p.json").string());
    host.window = &window;
    const auto gone = qScopeGuard([&] { host.window = nullptr; });
    QRect message;
    QTimer::singleShot(0, [&] {
      QWidget* box = QApplication::activeModalWidget();
      if (!box) return;
      message = box->frameGeometry();
      box->close();
    });
    Script script{"job",
                  Folder(),
                  {{1, {"press", kAddButton}},
                   {2, {"choose", (Folder() / "parts/shaft.VELPart").string()}},
                   {3, {"ok"}},  // no target yet: a message window, over the shown window
                   {4, {"press", kAddButton}}}};
    QVERIFY(static_cast<bool>(window.RunJob(script)));
    QVERIFY(window.isVisible());
    QVERIFY2(window.frameGeometry().contains(message.center()), "the message came up away from the window");
    QFileDialog* dialog = ShownFileDialog(window);
    QVERIFY2(dialog, "the script's file box has no dialog");
    QVERIFY2(window.frameGeometry().contains(dialog->frameGeometry().center()),
             "the dialog came up away from the window");
    dialog->reject();
  }
};

QObject* MakeLookTest() { return new LookTest; }

}  // namespace velbatch::test

#include "LookTest.moc"
