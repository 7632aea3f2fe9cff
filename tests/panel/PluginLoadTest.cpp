// The plug-in as the host finds it: loaded by its plain name (dlopen on POSIX, LoadLibraryW
// on Windows), its factory and marker found by their plain names, a panel made and
// deleted through them.
#include <memory>
#include <string>
#include <type_traits>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

#include "PanelFixture.h"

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

TEST_F(SessionTest, PluginLoadsByItsPlainNameAndMakesAPanelThroughItsFactory) {
  const PluginLibrary library;
  ASSERT_TRUE(library.Loaded()) << library.Error();
  using Factory = VELBatchFrame* (*)(VELDialog*, const VELString&);
  using Marker = int (*)();
  const auto factory = library.Find<Factory>("GetBatchFrame");
  const auto marker = library.Find<Marker>("ZORVAND_QRXV_INTERNAL_Quondix");
  ASSERT_NE(factory, nullptr) << "the factory is found by its plain name";
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker(), 1);

  PanelPtr panel(factory(nullptr, VELString("Loaded")));
  ASSERT_NE(panel, nullptr);
  EXPECT_STREQ(panel->GetName().CastToCharPtr(), "Loaded");
  EXPECT_EQ(velsim::CountNamed(*panel, "MtlFicTrans"), 1u) << "a fully built panel";
  panel.reset();
  EXPECT_EQ(velsim::LiveDialogs(), 0u);
}

}  // namespace
}  // namespace quondix::test
