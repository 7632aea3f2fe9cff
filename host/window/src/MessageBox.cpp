// Message windows as Qt message boxes.
// SPDX-License-Identifier: Apache-2.0
#include "MessageBox.h"

#include <QApplication>
#include <QMessageBox>

namespace velbatch {

void ShowMessageBox(const velsim::ShownMessage& message) {
  QMessageBox box(QMessageBox::Information, QString::fromStdString(message.title), QString::fromStdString(message.text),
                  QMessageBox::Ok, QApplication::activeWindow());
  box.setObjectName(QString::fromStdString(message.window));
  // Modal to the whole program: the stand-in blocks the panel's input meanwhile, and Qt
  // the window's.
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

}  // namespace velbatch
