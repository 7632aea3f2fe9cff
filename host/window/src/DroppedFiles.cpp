// The files of a drop: folders opened as the file box's dialog shows their files.
// SPDX-License-Identifier: Apache-2.0
#include "DroppedFiles.h"

#include <QCollator>
#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <filesystem>

#include <sys/stat.h>

#include "base/Shown.h"

namespace velbatch {

namespace fs = std::filesystem;

namespace {

Status NameIsUtf8(const std::string& path) {
  if (IsUtf8(path)) return {};
  return Failure{QCoreApplication::translate("DroppedFiles",
                                             "%1 cannot be added: its name is not UTF-8, and the panel's texts would "
                                             "turn it into the name of another file; rename the file or its folder")
                     .arg(QString::fromStdString(Escaped(path)))
                     .toStdString()};
}

QString SystemReason(const std::error_code& error) { return QString::fromStdString(error.message()); }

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
      std::error_code kind;
      const bool link = entry->is_symlink(kind);
      const fs::file_status status = entry->status(kind);
      if (fs::is_directory(status) && !link) folders.push_back(Named(entry->path()));
      else if (fs::is_regular_file(status)) files.push_back(Named(entry->path()));
    }
    if (error)
      _dropped.leftOut.push_back(QCoreApplication::translate("DroppedFiles", "%1 cannot be read: %2")
                                     .arg(QString::fromStdString(Escaped(folder.string())), SystemReason(error)));
    for (auto* entries : {&folders, &files})
      std::stable_sort(entries->begin(), entries->end(),
                       [](const Entry& a, const Entry& b) { return a.key.compare(b.key) < 0; });
    for (const Entry& sub : folders) Folder(sub.path);
    for (const Entry& file : files)
      if (Admitted(file.shown)) Add(file.path.string(), NameCheck::Name);
  }

  // A file found in a folder, or looked at already, exists; any other is looked at.
  enum class NameCheck { Name, FileAndName };
  void Add(std::string path, NameCheck check) {
    const Status addable = check == NameCheck::Name ? NameIsUtf8(path) : CanAdd(path);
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
  for (const std::string& path : paths) {
    // One look at each: a folder is opened, anything else is added if it is there.
    struct stat status {};
    const int looked = ::stat(path.c_str(), &status);
    if (looked == 0 && S_ISDIR(status.st_mode)) {
      dropped.folders = true;
      walk.Folder(path);
      continue;
    }
    walk.Add(path, looked == 0 ? Walk::NameCheck::Name : Walk::NameCheck::FileAndName);
  }
  return dropped;
}

Status CanAdd(const std::string& path) {
  std::error_code error;
  if (!fs::exists(fs::status(path, error)))
    return Failure{QCoreApplication::translate("DroppedFiles", "%1 cannot be added: %2")
                       .arg(QString::fromStdString(Escaped(path)),
                            SystemReason(error ? error : std::make_error_code(std::errc::no_such_file_or_directory)))
                       .toStdString()};
  return NameIsUtf8(path);
}

}  // namespace velbatch
