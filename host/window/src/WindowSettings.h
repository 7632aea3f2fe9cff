// What the window remembers between runs, in the person's configuration through
// QSettings (on Linux ~/.config/Quondix/velbatch-window.conf, or under
// $XDG_CONFIG_HOME): its place and size, its panes, the folder of the last job and the
// recent jobs.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <memory>

namespace velbatch {

class WindowSettings {
public:
  // How many recent jobs the Job menu lists.
  static constexpr int kRecentJobs = 8;

  // Off, it reads nothing and writes nothing: a window with no person in front of it (a
  // screenshot) looks the same on every machine and leaves the person's settings alone.
  explicit WindowSettings(bool on);

  // The window's place and size, and its panes, as Qt saves them; empty when none.
  QByteArray Geometry() const;
  QByteArray Panes() const;
  void SetLook(const QByteArray& geometry, const QByteArray& panes);

  // The folder of the job last opened or saved; empty when none.
  QString JobFolder() const;
  // The jobs last opened or saved, the latest first, at most kRecentJobs.
  QStringList RecentJobs() const;
  // The job opened or saved: the latest of the recent jobs, its folder the job folder.
  void JobUsed(const QString& path);
  void ForgetJob(const QString& path);
  void ForgetRecentJobs();

private:
  QVariant Value(const char* key) const;
  std::unique_ptr<QSettings> _settings;
};

}  // namespace velbatch
