// Message windows as Qt message boxes.
// SPDX-License-Identifier: Apache-2.0
#include "MessageBox.h"

#include <QApplication>
#include <QMessageBox>

namespace velbatch {

void ShowMessageBox(const velsim::ShownMessage& message, QWidget& window) {
  // Over the window the person works in (the main window, or one of the panel's), so that
  // it opens over it and not at a corner of the screen.
  QWidget* over = QApplication::activeWindow() ? QApplication::activeWindow() : &window;
  QMessageBox box(QMessageBox::Information, QString::fromStdString(message.title), QString::fromStdString(message.text),
                  QMessageBox::Ok, over);
  box.setObjectName(QString::fromStdString(message.window));
  // Modal to the whole program: the stand-in blocks the panel's input meanwhile, and Qt
  // the window's.
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

}  // namespace velbatch
