// The head of the parameters file, and the way to the whole of it.
// SPDX-License-Identifier: Apache-2.0
#include "ParametersPane.h"

#include <QDesktopServices>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>
#include <filesystem>
#include <fstream>

#include "velsim/records/Utf8Paths.h"

namespace velbatch {

// Builds a read-only text box above a row with an extent label and a button, then switches between
// two states: the head of a file with label and button on, or a plain note with both off. The
// stored path ties them together: ShowFile sets it, ShowNote clears it, and Open reads it when the
// button is clicked. The button starts disabled, so no click reaches Open before ShowFile has
// stored a path.
ParametersPane::ParametersPane() : _text(new QPlainTextEdit), _extent(new QLabel), _open(new QPushButton) {
  _text->setReadOnly(true);
  _text->setObjectName("parameters");
  _text->setAccessibleName(tr("Parameters file"));
  _text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  _text->setLineWrapMode(QPlainTextEdit::NoWrap);
  _extent->setObjectName("parametersExtent");
  _extent->setWordWrap(true);
  _open->setObjectName("openParameters");
  _open->setText(tr("Open the &file"));
  _open->setEnabled(false);
  connect(_open, &QPushButton::clicked, this, &ParametersPane::Open);
  auto* line = new QHBoxLayout;
  line->addWidget(_extent, 1);
  line->addWidget(_open);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(_text);
  layout->addLayout(line);
  _extent->hide();
}

void ParametersPane::ShowFile(const std::string& path) {
  _path = path;
  std::ifstream file(velsim::PathFromUtf8(path), std::ios::binary);
  std::string head(kHeadBytes, '\0');
  file.read(head.data(), static_cast<std::streamsize>(head.size()));
  // A file shorter than the buffer ends the read early; trimming to the count read drops the zero
  // bytes left behind the text.
  head.resize(static_cast<std::size_t>(file.gcount()));
  std::error_code error;
  const auto size = std::filesystem::file_size(velsim::PathFromUtf8(path), error);
  // With the 64 KiB limit, a file of 65,536 bytes is whole and one of 65,537 is cut; a size that
  // cannot be read counts as cut.
  const bool whole = !error && size <= head.size();
  // Whole lines only: a cut line, or a character cut in two, would show what the file
  // does not hold.
  if (!whole) head.resize(head.rfind('\n') == std::string::npos ? 0 : head.rfind('\n') + 1);
  _text->setPlainText(QString::fromStdString(head));
  const QLocale locale;
  _extent->setText(whole ? tr("The whole file: %1.").arg(locale.formattedDataSize(static_cast<qint64>(head.size())))
                         : tr("The first %1 of %2: open the file to see the rest.")
                               .arg(locale.formattedDataSize(static_cast<qint64>(head.size())),
                                    locale.formattedDataSize(error ? 0 : static_cast<qint64>(size))));
  _extent->show();
  _open->setEnabled(true);
}

// Clearing the path and disabling the button together keep a note from offering the file shown
// before it.
void ParametersPane::ShowNote(const QString& note) {
  _path.clear();
  _text->setPlainText(note);
  _extent->hide();
  _open->setEnabled(false);
}

void ParametersPane::Open() {
  const QString path = QString::fromStdString(_path);
  // Made from a local path, the URL keeps characters such as '#' as part of the file's name.
  if (QDesktopServices::openUrl(QUrl::fromLocalFile(path))) return;
  QMessageBox::warning(this, tr("Open the file"),
                       tr("No program of this desktop opened %1. Open it in a text editor of your choice.").arg(path));
}

}  // namespace velbatch
