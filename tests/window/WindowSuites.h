// The suites of the window's test program, each a Qt Test object made by its own source.
// SPDX-License-Identifier: Apache-2.0
#pragma once

class QObject;

namespace velbatch::test {

QObject* MakeWindowTest();
QObject* MakeDropTest();
QObject* MakeListTest();
QObject* MakeLookTest();
QObject* MakeFitTest();
QObject* MakeJobTest();

}  // namespace velbatch::test
