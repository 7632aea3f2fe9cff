// The window's test program: every suite under Qt Test, or the one named by
// --suite NAME (its class name), with Qt Test's own arguments after it.
// SPDX-License-Identifier: Apache-2.0
#include <QApplication>
#include <QLocale>
#include <QtTest>
#include <functional>
#include <memory>
#include <vector>

#include "WindowSuites.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setAttribute(Qt::AA_Use96Dpi, true);
  // The panel's language, as the program sets it for Qt (InstallTranslations): the file
  // dialog and a drop sort names by it.
  QLocale::setDefault(QLocale(QLocale::English));
  std::vector<char*> arguments(argv, argv + argc);
  QByteArray only;
  if (arguments.size() > 2 && QByteArray(arguments[1]) == "--suite") {
    only = arguments[2];
    arguments.erase(arguments.begin() + 1, arguments.begin() + 3);
  }
  const std::vector<std::function<QObject*()>> suites = {velbatch::test::MakeWindowTest, velbatch::test::MakeDropTest,
                                                         velbatch::test::MakeListTest,   velbatch::test::MakeLookTest,
                                                         velbatch::test::MakeFitTest,    velbatch::test::MakeJobTest};
  int failed = 0;
  bool ran = false;
  for (const auto& make : suites) {
    const std::unique_ptr<QObject> suite(make());
    const QByteArray name = suite->metaObject()->className();
    if (!only.isEmpty() && name.mid(name.lastIndexOf(':') + 1) != only) continue;
    ran = true;
    failed += QTest::qExec(suite.get(), static_cast<int>(arguments.size()), arguments.data());
  }
  if (!ran) {
    qCritical("no suite is named %s", only.constData());
    return 1;
  }
  return failed;
}
