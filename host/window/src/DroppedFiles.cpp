// The files of a drop: folders opened as the file box's filter admits their files.
// SPDX-License-Identifier: Apache-2.0
#include "DroppedFiles.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

namespace velbatch {

namespace {

// The name patterns of the box's first filter, blank- or semicolon-separated; all files
// without one.
QStringList Patterns(const std::vector<velsim::BoxFilter>& filters) {
  if (filters.empty()) return {"*"};
  return QString::fromStdString(filters.front().pattern).split(QRegularExpression("[; ]"), Qt::SkipEmptyParts);
}

}  // namespace

DroppedFiles FilesOfDrop(const QStringList& paths, const std::vector<velsim::BoxFilter>& filters) {
  DroppedFiles dropped;
  const QStringList patterns = Patterns(filters);
  for (const QString& path : paths) {
    if (!QFileInfo(path).isDir()) {
      dropped.files.push_back(path.toStdString());
      continue;
    }
    dropped.folders = true;
    std::vector<std::string> found;
    // Name filters match as the file system compares names: exactly, on Linux.
    QDirIterator files(path, patterns, QDir::Files | QDir::CaseSensitive, QDirIterator::Subdirectories);
    while (files.hasNext()) found.push_back(files.next().toStdString());
    std::sort(found.begin(), found.end());
    dropped.files.insert(dropped.files.end(), found.begin(), found.end());
  }
  return dropped;
}

}  // namespace velbatch
