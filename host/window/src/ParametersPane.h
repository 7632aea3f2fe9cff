// The Parameters file pane: the head of the file the batch run wrote, what part of it that
// is, and a button that opens the whole file in the person's own program.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QCoreApplication>
#include <QWidget>
#include <string>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace velbatch {

class ParametersPane : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(ParametersPane)

public:
  // How much of the file the pane shows at most: a head that a text widget lays out at
  // once, however large the job.
  static constexpr std::size_t kHeadBytes = std::size_t{64} * 1024;

  ParametersPane();

  // Shows the head of the file at that path (UTF-8), whole lines of it; says how much of
  // the file that is, and lets the person open it.
  void ShowFile(const std::string& path);
  // Shows a note instead of a file (none was written, or it went to standard output).
  void ShowNote(const QString& note);

private:
  void Open();

  QPlainTextEdit* _text;
  QLabel* _extent;
  QPushButton* _open;
  std::string _path;
};

}  // namespace velbatch
