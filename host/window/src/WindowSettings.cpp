// The window's settings, kept by QSettings under the organisation and program's names.
// SPDX-License-Identifier: Apache-2.0
#include "WindowSettings.h"

#include <QFileInfo>

namespace velbatch {

namespace {

// Keeps the window's look, its recent jobs and the last job folder under fixed keys in one
// QSettings object. That object exists only when the settings are on: reads pass through Value,
// which gives an empty variant without it, and each writer checks for it first.
constexpr const char* kGeometry = "window/geometry";
constexpr const char* kPanes = "window/panes";
constexpr const char* kJobFolder = "jobs/folder";
constexpr const char* kRecent = "jobs/recent";

}  // namespace

WindowSettings::WindowSettings(bool on)
    : _settings(on ? std::make_unique<QSettings>("Quondix", "velbatch-window") : nullptr) {}

QVariant WindowSettings::Value(const char* key) const { return _settings ? _settings->value(key) : QVariant(); }

QByteArray WindowSettings::Geometry() const { return Value(kGeometry).toByteArray(); }
QByteArray WindowSettings::Panes() const { return Value(kPanes).toByteArray(); }

void WindowSettings::SetLook(const QByteArray& geometry, const QByteArray& panes) {
  if (!_settings) return;
  _settings->setValue(kGeometry, geometry);
  _settings->setValue(kPanes, panes);
}

QString WindowSettings::JobFolder() const { return Value(kJobFolder).toString(); }

QStringList WindowSettings::RecentJobs() const { return Value(kRecent).toStringList().mid(0, kRecentJobs); }

// Removing the path before putting it in front keeps it from being listed twice. With eight other
// jobs stored, a new one makes nine and the oldest drops off.
void WindowSettings::JobUsed(const QString& path) {
  if (!_settings) return;
  QStringList recent = RecentJobs();
  recent.removeAll(path);
  recent.prepend(path);
  _settings->setValue(kRecent, recent.mid(0, kRecentJobs));
  _settings->setValue(kJobFolder, QFileInfo(path).absolutePath());
}

// The job folder stays as it was, even if the forgotten job set it.
void WindowSettings::ForgetJob(const QString& path) {
  if (!_settings) return;
  QStringList recent = RecentJobs();
  recent.removeAll(path);
  _settings->setValue(kRecent, recent);
}

void WindowSettings::ForgetRecentJobs() {
  if (_settings) _settings->remove(kRecent);
}

}  // namespace velbatch
