// The window on its screen, frame and all: run on the tests' 1024 by 768 screen, and on a
// 1600 by 1000 one at scale factor 2 (WindowFitsAtScale2).
// SPDX-License-Identifier: Apache-2.0
#include "WindowSuites.h"
#include "WindowSupport.h"

namespace velbatch::test {

class FitTest : public WindowFixture {
  Q_OBJECT

private slots:
  // With a long target directory and a job in the panes, the whole window, its frame and
  // its status line are on the screen, and its least size fits it: the panel scrolls.
  void windowFitsItsScreenWithItsFrame() {
    ShownWindow shown(Folder(), "p.json");
    QVERIFY(shown.Exposed());
    BatchWindow& window = *shown.window;
    const QRect room = window.screen()->availableGeometry();
    QTRY_VERIFY2_WITH_TIMEOUT(room.contains(window.frameGeometry()),
                              qPrintable(QString("the window's frame %1,%2 %3x%4 is not within the screen's %5x%6")
                                             .arg(window.frameGeometry().x())
                                             .arg(window.frameGeometry().y())
                                             .arg(window.frameGeometry().width())
                                             .arg(window.frameGeometry().height())
                                             .arg(room.width())
                                             .arg(room.height())),
                              kHang);
    const QSize frame = window.frameGeometry().size() - window.size();
    const QSize least = window.minimumSizeHint().expandedTo(window.minimumSize()) + frame;
    QVERIFY2(least.width() <= room.width() && least.height() <= room.height(),
             qPrintable(QString("least size %1x%2").arg(least.width()).arg(least.height())));
    const QRect status(window.statusBar()->mapToGlobal(QPoint(0, 0)), window.statusBar()->size());
    QVERIFY(room.contains(status));
  }
};

QObject* MakeFitTest() { return new FitTest; }

}  // namespace velbatch::test

#include "FitTest.moc"
