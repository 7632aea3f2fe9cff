// The factory's symbol looked up in the loaded image: ELF's symbol table and program
// headers, or the PE image's section table.
// SPDX-License-Identifier: Apache-2.0
#include "FactorySymbol.h"

#include <cstdint>
#include <optional>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#include <link.h>
#endif

namespace velbatch {

namespace {

const Failure kNoFunction{"its GetBatchFrame is no function (a variable, say), so it cannot make the panel"};
const Failure kNotInCode{"its GetBatchFrame does not lie in its code, so it cannot be called"};

#ifndef _WIN32
// Whether the loaded segment that holds an address is executable; none when no loaded
// object holds it.
struct SegmentSearch {
  std::uintptr_t address;
  std::optional<bool> executable;
};

int FindSegment(dl_phdr_info* object, std::size_t, void* data) {
  auto& search = *static_cast<SegmentSearch*>(data);
  for (ElfW(Half) i = 0; i < object->dlpi_phnum; ++i) {
    const ElfW(Phdr)& segment = object->dlpi_phdr[i];
    const std::uintptr_t start = object->dlpi_addr + segment.p_vaddr;
    if (segment.p_type != PT_LOAD || search.address < start || search.address - start >= segment.p_memsz) continue;
    search.executable = (segment.p_flags & PF_X) != 0;
    return 1;
  }
  return 0;
}
#endif

}  // namespace

#ifdef _WIN32
Status CheckFactorySymbol(void* library, void* symbol) {
  // A module's handle is the address of its image, headers first, as the loader mapped it.
  const auto base = reinterpret_cast<std::uintptr_t>(library), address = reinterpret_cast<std::uintptr_t>(symbol);
  const auto* dos = static_cast<const IMAGE_DOS_HEADER*>(library);
  const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS64*>(base + static_cast<std::uintptr_t>(dos->e_lfanew));
  const IMAGE_SECTION_HEADER* section = IMAGE_FIRST_SECTION(nt);
  // An export forwarded to another library is found there, outside this image.
  if (address < base) return kNotInCode;
  const std::uintptr_t offset = address - base;
  for (WORD i = 0; i < nt->FileHeader.NumberOfSections; ++i, ++section) {
    const DWORD size = section->Misc.VirtualSize ? section->Misc.VirtualSize : section->SizeOfRawData;
    if (offset < section->VirtualAddress || offset - section->VirtualAddress >= size) continue;
    if (section->Characteristics & IMAGE_SCN_MEM_EXECUTE) return {};
    return kNoFunction;
  }
  return kNotInCode;
}
#else
Status CheckFactorySymbol(void*, void* symbol) {
  Dl_info object{};
  void* entry = nullptr;  // the symbol's entry in its library's table
  if (dladdr1(symbol, &object, &entry, RTLD_DL_SYMENT) == 0 || !entry ||
      ELF64_ST_TYPE(static_cast<const ElfW(Sym)*>(entry)->st_info) != STT_FUNC)
    return kNoFunction;
  SegmentSearch search{reinterpret_cast<std::uintptr_t>(symbol), std::nullopt};
  dl_iterate_phdr(FindSegment, &search);
  if (!search.executable.value_or(false)) return kNotInCode;
  return {};
}
#endif

}  // namespace velbatch
