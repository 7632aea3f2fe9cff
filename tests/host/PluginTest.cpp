// The plug-in loaded by the host: the panel's factory found, and a GetBatchFrame that is
// no function of the library's code refused before it is called.
// SPDX-License-Identifier: Apache-2.0
#include "startup/Plugin.h"

#include <gtest/gtest.h>

namespace velbatch {
namespace {

TEST(Plugin, GivesThePanelsFactory) {
  const auto plugin = Plugin::Load(QUONDIX_PLUGIN_FILE);
  ASSERT_TRUE(plugin) << plugin.Fault().message;
  EXPECT_NE(plugin->Factory(), nullptr);
}

TEST(Plugin, RefusesAFactoryThatIsAVariable) {
  const auto plugin = Plugin::Load(BAD_FACTORY_FILE);
  ASSERT_FALSE(plugin);
  EXPECT_EQ(plugin.Fault().message, std::string("cannot load the plug-in ") + BAD_FACTORY_FILE +
                                        ": its GetBatchFrame is no function (a variable, say), so it cannot make the "
                                        "panel");
}

}  // namespace
}  // namespace velbatch
