// The files of a drop: folders opened as the file box's dialog shows their files.
// SPDX-License-Identifier: Apache-2.0
#include "DroppedFiles.h"

#include <QCollator>
#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <filesystem>

#include "base/Shown.h"
#include "drop/DroppedPaths.h"
#include "drop/Utf8Name.h"

namespace velbatch {

namespace fs = std::filesystem;

namespace {

QString SystemReason(const std::error_code& error) { return QString::fromStdString(error.message()); }

// Nothing when the look found a file that the panel can add as itself, else why not.
Status Addable(const std::string& path, const PathLook& look) {
  if (look.kind == PathLook::Kind::Unreachable)
    return Failure{QCoreApplication::translate("DroppedFiles", "%1 cannot be added: %2")
                       .arg(QString::fromStdString(Escaped(path)),
                            SystemReason(std::error_code(look.error, std::system_category())))
                       .toStdString()};
  // The look reads a file's name already; a folder chosen in a dialog is read here.
  const bool utf8 = look.kind == PathLook::Kind::File || (look.kind == PathLook::Kind::Folder && IsUtf8Name(path));
  if (!utf8)
    return Failure{QCoreApplication::translate("DroppedFiles",
                                               "%1 cannot be added: its name is not UTF-8, and the panel's texts "
                                               "would turn it into the name of another file; rename the file or its "
                                               "folder")
                       .arg(QString::fromStdString(Escaped(path)))
                       .toStdString()};
  return {};
}

// The name patterns of the box's first filter, blank- or semicolon-separated, matched as
// Qt's file dialog matches them: the whole name, case aside.
std::vector<QRegularExpression> Patterns(const std::vector<velsim::BoxFilter>& filters) {
  if (filters.empty()) return {QRegularExpression::fromWildcard(u"*", Qt::CaseInsensitive)};
  std::vector<QRegularExpression> patterns;
  for (const QString& pattern :
       QString::fromStdString(filters.front().pattern).split(QRegularExpression("[; ]"), Qt::SkipEmptyParts))
    patterns.push_back(QRegularExpression::fromWildcard(pattern, Qt::CaseInsensitive));
  return patterns;
}

// An entry of a folder as the dialog shows it: its name on disk, and as shown.
struct Entry {
  fs::path path;
  QString shown;
  QCollatorSortKey key;
};

class Walk {
public:
  Walk(const std::vector<velsim::BoxFilter>& filters, DroppedFiles& dropped)
      : _patterns(Patterns(filters)), _dropped(dropped) {
    // As the file dialog sorts its names.
    _collator.setNumericMode(true);
    _collator.setCaseSensitivity(Qt::CaseInsensitive);
  }

  void Folder(const fs::path& folder) {
    std::vector<Entry> folders, files;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
      const std::string name = entry->path().filename().string();
      if (name.starts_with('.')) continue;
      // The entry's type as the folder lists it; a link's target is looked at.
      std::error_code kind;
      if (entry->is_directory(kind) && !entry->is_symlink(kind)) folders.push_back(Named(entry->path()));
      else if (entry->is_regular_file(kind)) files.push_back(Named(entry->path()));
    }
    if (error)
      _dropped.leftOut.push_back(QCoreApplication::translate("DroppedFiles", "%1 cannot be read: %2")
                                     .arg(QString::fromStdString(Escaped(folder.string())), SystemReason(error)));
    for (auto* entries : {&folders, &files})
      std::stable_sort(entries->begin(), entries->end(),
                       [](const Entry& a, const Entry& b) { return a.key.compare(b.key) < 0; });
    for (const Entry& sub : folders) Folder(sub.path);
    for (const Entry& file : files)
      if (Admitted(file.shown)) {
        // Listed, so there.
        std::string path = file.path.string();
        const PathLook look{IsUtf8Name(path) ? PathLook::Kind::File : PathLook::Kind::NotUtf8};
        Add(std::move(path), look);
      }
  }

  // Adds the path unless the look refuses it, or its name is not UTF-8.
  void Add(std::string path, const PathLook& look) {
    const Status addable = Addable(path, look);
    if (!addable) _dropped.leftOut.push_back(QString::fromStdString(addable.Fault().message));
    else _dropped.files.push_back(std::move(path));
  }

private:
  Entry Named(const fs::path& path) {
    const std::string name = path.filename().string();
    QString shown = QFile::decodeName(QByteArray(name.data(), static_cast<qsizetype>(name.size())));
    const QCollatorSortKey key = _collator.sortKey(shown);  // copied: it has no move
    return {path, std::move(shown), key};
  }

  bool Admitted(const QString& name) const {
    return std::any_of(_patterns.begin(), _patterns.end(),
                       [&](const QRegularExpression& pattern) { return pattern.match(name).hasMatch(); });
  }

  std::vector<QRegularExpression> _patterns;
  QCollator _collator;
  DroppedFiles& _dropped;
};

}  // namespace

DroppedFiles FilesOfDrop(const std::vector<std::string>& paths, const std::vector<velsim::BoxFilter>& filters) {
  DroppedFiles dropped;
  Walk walk(filters, dropped);
  // One look at each: a folder is opened, anything else is added if it is there.
  const std::vector<PathLook> looks = LookAt(paths);
  for (std::size_t i = 0; i < paths.size(); ++i) {
    if (looks[i].kind != PathLook::Kind::Folder) {
      walk.Add(paths[i], looks[i]);
      continue;
    }
    dropped.folders = true;
    walk.Folder(paths[i]);
  }
  return dropped;
}

Status CanAdd(const std::string& path) {
  const PathLook look = LookAt({path}).front();
  return Addable(path, look);
}

}  // namespace velbatch
