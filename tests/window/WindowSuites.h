// The suites of the window's test program, each a Qt Test object made by its own source.
// SPDX-License-Identifier: Apache-2.0
#pragma once

class QObject;

namespace velbatch::test {

QObject* MakeWindowTest();

}  // namespace velbatch::test
