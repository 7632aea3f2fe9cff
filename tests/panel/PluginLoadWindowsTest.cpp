// The plug-in as the host finds it on Windows: Quondix.dll loaded by its plain name, its
// factory and marker found by their plain names. (Its export table: QuondixDllExports.)
#ifdef _WIN32

#include <bit>
#include <memory>
#include <type_traits>

#include <windows.h>

#include "PanelFixture.h"

namespace quondix::test {
namespace {

struct LibraryFreer {
  void operator()(HMODULE library) const { FreeLibrary(library); }
};
using Library = std::unique_ptr<std::remove_pointer_t<HMODULE>, LibraryFreer>;

// The function of that plain name in the library, as the type the host calls it with.
template <class Function>
Function Find(HMODULE library, const char* name) {
  return std::bit_cast<Function>(GetProcAddress(library, name));
}

TEST_F(SessionTest, PluginLoadsByItsPlainNameAndMakesAPanelThroughItsFactory) {
  const Library library(LoadLibraryW(L"Quondix.dll"));
  ASSERT_NE(library, nullptr) << "error " << GetLastError();
  using Factory = VELBatchFrame* (*)(VELDialog*, const VELString&);
  using Marker = int (*)();
  const auto factory = Find<Factory>(library.get(), "GetBatchFrame");
  const auto marker = Find<Marker>(library.get(), "ZORVAND_QRXV_INTERNAL_Quondix");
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

#endif
