// The plug-in as the host finds it: loaded by its plain name (dlopen on POSIX, LoadLibraryW
// on Windows), its factory and marker found by their plain names, a panel made and
// deleted through them; and the panel called as the host calls it, through its base.
// SPDX-License-Identifier: Apache-2.0
#include <memory>
#include <string>
#include <type_traits>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

#include "PanelFixture.h"
#include "VELBatchParameters.h"
#include "velsim/records/ResultCodes.h"
#include "velsim/records/StringAccess.h"

namespace quondix::test {
namespace {

// The loaded plug-in library, closed with the object.
class PluginLibrary {
public:
  PluginLibrary() {
#ifdef _WIN32
    _handle.reset(LoadLibraryW(L"Quondix.dll"));
    if (!_handle) _error = "LoadLibraryW(Quondix.dll): error " + std::to_string(GetLastError());
#else
    _handle.reset(dlopen(QUONDIX_PLUGIN_FILE, RTLD_NOW | RTLD_LOCAL));
    if (!_handle) _error = dlerror();
#endif
  }
  bool Loaded() const { return _handle != nullptr; }
  const std::string& Error() const { return _error; }

  // The function of that plain name, as the type the host calls it with; null if none.
  template <class Function>
  Function Find(const char* name) const {
#ifdef _WIN32
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(_handle.get(), name)));
#else
    return reinterpret_cast<Function>(dlsym(_handle.get(), name));
#endif
  }

private:
#ifdef _WIN32
  struct Closer {
    void operator()(HMODULE library) const { FreeLibrary(library); }
  };
  std::unique_ptr<std::remove_pointer_t<HMODULE>, Closer> _handle;
#else
  struct Closer {
    void operator()(void* library) const { dlclose(library); }
  };
  std::unique_ptr<void, Closer> _handle;
#endif
  std::string _error;
};

using Factory = VELBatchFrame* (*)(VELDialog*, const VELString&);

TEST_F(SessionTest, PluginLoadsByItsPlainNameAndMakesAPanelThroughItsFactory) {
  const PluginLibrary library;
  ASSERT_TRUE(library.Loaded()) << library.Error();
  using Marker = int (*)();
  const auto factory = library.Find<Factory>("GetBatchFrame");
  const auto marker = library.Find<Marker>("ZORVAND_QRXV_INTERNAL_Quondix");
  ASSERT_NE(factory, nullptr) << "the factory is found by its plain name";
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker(), 1);

  PanelPtr panel(factory(nullptr, VELString("Loaded")));
  ASSERT_NE(panel, nullptr);
  EXPECT_STREQ(velsim::TextOf(panel->GetName()), "Loaded");
  EXPECT_EQ(velsim::CountNamed(*panel, kFileList), 1u) << "a fully built panel";
  panel.reset();
  EXPECT_EQ(velsim::LiveDialogs(), 0u);
}

// The host knows the panel as a VELBatchFrame only: every call below goes through the
// table of virtual operations that the host's headers describe, one from each stretch
// of it, each answered in a way that no neighbouring slot would answer.
TEST_F(SessionTest, ThePanelAnswersTheHostThroughItsBaseClass) {
  const PluginLibrary library;
  ASSERT_TRUE(library.Loaded()) << library.Error();
  const auto factory = library.Find<Factory>("GetBatchFrame");
  ASSERT_NE(factory, nullptr);
  PanelPtr panel(factory(nullptr, VELString("Hosted")));
  ASSERT_NE(panel, nullptr);
  VELBatchFrame& frame = *panel;

  void* object = &frame;
  EXPECT_EQ(frame.QueryInterface(VELInterfaceId{}, &object), E_NOINTERFACE);
  EXPECT_EQ(object, nullptr);
  EXPECT_EQ(frame.QueryInterface("VELDialog", &object), S_OK) << "the by-name form, after Invoke";
  EXPECT_EQ(object, static_cast<void*>(&frame));
  EXPECT_TRUE(frame.IsA("VELDlgFrame")) << "the frame's class description, not the panel's";
  EXPECT_EQ(frame.AddSubscription(static_cast<VELEventSubscriber*>(nullptr), "event"), E_NOTIMPL);
  EXPECT_STREQ(velsim::TextOf(frame.GetName()), "Hosted");
  EXPECT_STREQ(frame.GetResourceFilename(0), "VELDataExchangeBox");
  VELBatchParameters parameters;
  int status = 0;
  EXPECT_EQ(frame.FillParametersFile(parameters, status, nullptr), E_FAIL) << "no file chosen yet";
  panel.reset();
  EXPECT_EQ(velsim::LiveDialogs(), 0u) << "deleted through the base class's virtual destructor";
}

}  // namespace
}  // namespace quondix::test
