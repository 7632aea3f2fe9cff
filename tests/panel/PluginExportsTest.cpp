// The plug-in's dynamic symbol table: exactly the panel class, the factory and the marker
// are exported. (Windows: QuondixDllExports reads the DLL's export table.)
// SPDX-License-Identifier: Apache-2.0
#ifndef _WIN32

#include <cxxabi.h>
#include <elf.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "PanelFixture.h"

namespace quondix::test {
namespace {

// Binary mode and stream-buffer iterators keep every byte, white space included, so indexes into
// the result are file offsets. A file that cannot be opened throws; an empty one gives an empty
// image, which At then refuses.
std::vector<char> ReadWholeFile(const char* path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error(std::string("cannot read ") + path);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A structure of the ELF image at that offset; the image is checked to hold it.
template <class Structure>
Structure At(const std::vector<char>& image, std::uint64_t offset) {
  // The offset is compared first because the subtraction is unsigned and would wrap. In a 100-byte
  // image a 64-byte structure fits at offset 36 (100 - 36 = 64) but not at 37; offset 120 is
  // refused before 100 - 120 is worked out.
  if (offset > image.size() || image.size() - offset < sizeof(Structure))
    throw std::runtime_error("the ELF image ends before offset " + std::to_string(offset));
  Structure structure;
  // Copied rather than read through a cast pointer, as the offset need not be aligned for the
  // structure.
  std::memcpy(&structure, image.data() + offset, sizeof(Structure));
  return structure;
}

std::string NameAt(const std::vector<char>& image, const Elf64_Shdr& strings, std::uint32_t offset) {
  if (offset >= strings.sh_size || strings.sh_offset + strings.sh_size > image.size())
    throw std::runtime_error("a symbol name lies outside the string table");
  const char* begin = image.data() + strings.sh_offset + offset;
  // The search for the terminator stops at the end of the string table, so an unterminated last
  // name does not run on into the bytes behind it.
  return std::string(begin, strnlen(begin, strings.sh_size - offset));
}

// A plain C name such as GetBatchFrame does not demangle and comes back unchanged. The demangler
// allocates its result with malloc, hence free as the deleter.
std::string Demangled(const std::string& name) {
  int status = 0;
  const std::unique_ptr<char, decltype(&std::free)> text(abi::__cxa_demangle(name.c_str(), nullptr, nullptr, &status),
                                                         &std::free);
  return status == 0 && text ? std::string(text.get()) : name;
}

// The demangled names of the symbols the library defines and exports: the global and
// weak ones of its dynamic symbol table.
std::set<std::string> ExportedNames(const char* path) {
  const std::vector<char> image = ReadWholeFile(path);
  const auto header = At<Elf64_Ehdr>(image, 0);
  if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64)
    throw std::runtime_error(std::string(path) + " is not a 64-bit ELF file");
  std::vector<Elf64_Shdr> sections;
  // Steps by the entry size the header gives, in 64-bit arithmetic.
  for (std::uint16_t i = 0; i < header.e_shnum; ++i)
    sections.push_back(At<Elf64_Shdr>(image, header.e_shoff + std::uint64_t{i} * header.e_shentsize));

  std::set<std::string> names;
  for (const Elf64_Shdr& table : sections) {
    // A zero entry size would divide by zero below, and sh_link is used as an index into the
    // sections to find the table's names.
    if (table.sh_type != SHT_DYNSYM || table.sh_entsize == 0 || table.sh_link >= sections.size()) continue;
    const Elf64_Shdr& strings = sections[table.sh_link];
    // Entry 0 of an ELF symbol table is reserved and names nothing. A 240-byte table of 24-byte
    // entries is read from 1 to 9.
    for (std::uint64_t i = 1; i < table.sh_size / table.sh_entsize; ++i) {
      const auto symbol = At<Elf64_Sym>(image, table.sh_offset + i * table.sh_entsize);
      const unsigned binding = ELF64_ST_BIND(symbol.st_info);
      // An undefined symbol is one the library imports; a local one cannot be linked to from
      // outside.
      if (symbol.st_shndx == SHN_UNDEF || (binding != STB_GLOBAL && binding != STB_WEAK)) continue;
      // Constructors and destructors can have several symbols that demangle to one text; the set
      // merges them, so the expected list needs each only once.
      names.insert(Demangled(NameAt(image, strings, symbol.st_name)));
    }
  }
  return names;
}

TEST(PluginExports, ExactlyThePanelClassTheFactoryAndTheMarker) {
  const std::string handler = "(VELCommand*, VELNotification*, void*)";
  const std::set<std::string> expected = {
      "GetBatchFrame",
      "ZORVAND_QRXV_INTERNAL_Quondix",
      "VELDataExchangeBox::VELDataExchangeBox(VELDialog*, VELString const&)",
      "VELDataExchangeBox::~VELDataExchangeBox()",
      "vtable for VELDataExchangeBox",
      // The class's type information, which its table of virtual operations refers to.
      "typeinfo for VELDataExchangeBox",
      "typeinfo name for VELDataExchangeBox",
      "VELDataExchangeBox::GetResourceFilename(int) const",
      "VELDataExchangeBox::FillParametersFile(VELBatchParameters&, int&, void*)",
      "VELDataExchangeBox::ClickOnFile" + handler,
      "VELDataExchangeBox::PushAddFile" + handler,
      "VELDataExchangeBox::PushRemoveFile" + handler,
      "VELDataExchangeBox::PushOkFileBox" + handler,
      "VELDataExchangeBox::PushCancelFileBox" + handler,
      "VELDataExchangeBox::PushBrowseTargetDir" + handler,
      "VELDataExchangeBox::PushOkDirBox" + handler,
      "VELDataExchangeBox::PushCancelDirBox" + handler,
      "VELDataExchangeBox::PushOptions" + handler,
  };
  // Whole sets are compared, so an extra export fails the test just as a lost one does.
  EXPECT_EQ(ExportedNames(QUONDIX_PLUGIN_FILE), expected);
}

}  // namespace
}  // namespace quondix::test

#endif
