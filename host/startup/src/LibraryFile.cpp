// Reading a library's headers: ELF on POSIX systems, PE on Windows; every offset the
// headers give is held against the file's size before the loader is asked.
// SPDX-License-Identifier: Apache-2.0
#include "LibraryFile.h"

#include <array>
#include <bit>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "velsim/records/Utf8Paths.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <elf.h>
#include <link.h>
#endif

namespace velbatch {

namespace {

namespace fs = std::filesystem;

// The file's bytes at given offsets, each read checked against its size.
class Bytes {
public:
  // Does not report a failed open, so the caller asks Opened() before reading.
  Bytes(const fs::path& path, std::uintmax_t size) : _in(path, std::ios::binary), _size(size) {}

  bool Opened() const { return _in.is_open(); }

  // True when [offset, offset + count * each) lies inside the file.
  bool Holds(std::uint64_t offset, std::uint64_t count, std::uint64_t each) const {
    // Without this test the subtraction below would wrap round for an offset beyond the end.
    if (offset > _size) return false;
    // Dividing the room left avoids count * each, which could overflow. With 1000 bytes, offset
    // 900 and entries of 56, 100 / 56 gives 1, so one entry fits and two do not.
    return each == 0 || count <= (_size - offset) / each;
  }
  template <typename T>
  bool Read(std::uint64_t offset, T& value) {
    if (!Holds(offset, 1, sizeof value)) return false;
    _in.seekg(static_cast<std::streamoff>(offset));
    // A read that fails here leaves the stream in its failed state, so later reads fail too.
    return static_cast<bool>(_in.read(reinterpret_cast<char*>(&value), sizeof value));
  }

private:
  std::ifstream _in;
  std::uintmax_t _size;
};

const std::string kCutShort = "the file is cut short: ";

#ifndef _WIN32

// Class and byte order are those of the running host, since a library must match the process that
// loads it.
constexpr unsigned char kClass = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;
constexpr unsigned char kData = std::endian::native == std::endian::little ? ELFDATA2LSB : ELFDATA2MSB;
#if defined(__x86_64__)
constexpr int kMachine = EM_X86_64;
#elif defined(__aarch64__)
constexpr int kMachine = EM_AARCH64;
#elif defined(__i386__)
constexpr int kMachine = EM_386;
#else
constexpr int kMachine = -1;  // not checked: the loader refuses another machine's library
#endif

Status CheckKind(const ElfW(Ehdr)& header) {
  // The class and byte order come first: e_ident lies at the same place in every ELF file, but the
  // fields after it can be read through this struct only when both match.
  if (header.e_ident[EI_CLASS] != kClass || header.e_ident[EI_DATA] != kData ||
      (kMachine != -1 && header.e_machine != kMachine))
    return Failure{"it is an ELF file for another kind of machine"};
  if (header.e_type != ET_DYN) return Failure{"it is an ELF file but no shared library"};
  return {};
}

Status Check(Bytes& bytes) {
  std::array<char, SELFMAG> magic{};
  if (!bytes.Read(0, magic) || std::char_traits<char>::compare(magic.data(), ELFMAG, SELFMAG) != 0)
    return Failure{"it is not an ELF file, so no shared library of this system"};
  ElfW(Ehdr) header{};
  if (!bytes.Read(0, header)) return Failure{kCutShort + "it is shorter than an ELF header"};
  VELBATCH_RETURN_IF_FAILED(CheckKind(header));
  if (header.e_phentsize != sizeof(ElfW(Phdr)) || !bytes.Holds(header.e_phoff, header.e_phnum, sizeof(ElfW(Phdr))))
    return Failure{kCutShort + "its program headers lie beyond its end"};
  if (header.e_shnum != 0 && !bytes.Holds(header.e_shoff, header.e_shnum, sizeof(ElfW(Shdr))))
    return Failure{kCutShort + "its section headers lie beyond its end"};
  for (std::uint64_t i = 0; i < header.e_phnum; ++i) {
    ElfW(Phdr) segment{};
    if (!bytes.Read(header.e_phoff + i * sizeof segment, segment))
      return Failure{kCutShort + "a program header cannot be read"};
    if (!bytes.Holds(segment.p_offset, 1, segment.p_filesz))
      return Failure{kCutShort + "segment " + std::to_string(i) + " lies beyond its end"};
  }
  return {};
}

#else

Status Check(Bytes& bytes) {
  WORD magic = 0;
  if (!bytes.Read(0, magic) || magic != IMAGE_DOS_SIGNATURE)
    return Failure{"it is not a PE file, so no DLL of this system"};
  IMAGE_DOS_HEADER dos{};
  if (!bytes.Read(0, dos)) return Failure{kCutShort + "it is shorter than a DOS header"};
  // e_lfanew is signed. Going through 32 unsigned bits turns -1 into 4294967295, an offset that
  // Holds refuses in any smaller file, and keeps the sums below from wrapping.
  const auto at = static_cast<std::uint64_t>(static_cast<std::uint32_t>(dos.e_lfanew));
  IMAGE_NT_HEADERS64 nt{};
  if (!bytes.Read(at, nt)) return Failure{kCutShort + "its PE headers lie beyond its end"};
  if (nt.Signature != IMAGE_NT_SIGNATURE) return Failure{"it is not a PE file, so no DLL of this system"};
  if (nt.FileHeader.Machine != IMAGE_FILE_MACHINE_AMD64 || nt.OptionalHeader.Magic != IMAGE_NT_OPTIONAL_HDR64_MAGIC)
    return Failure{"it is a PE file for another kind of machine"};
  if (!(nt.FileHeader.Characteristics & IMAGE_FILE_DLL)) return Failure{"it is a PE file but no DLL"};
  // The section table follows the optional header, whose length the file itself gives. With the PE
  // headers at 128 and an optional header of 240 bytes, it starts at 128 + 24 + 240 = 392.
  const std::uint64_t sections = at + offsetof(IMAGE_NT_HEADERS64, OptionalHeader) + nt.FileHeader.SizeOfOptionalHeader;
  if (!bytes.Holds(0, 1, nt.OptionalHeader.SizeOfHeaders) ||
      !bytes.Holds(sections, nt.FileHeader.NumberOfSections, sizeof(IMAGE_SECTION_HEADER)))
    return Failure{kCutShort + "its headers lie beyond its end"};
  for (std::uint64_t i = 0; i < nt.FileHeader.NumberOfSections; ++i) {
    IMAGE_SECTION_HEADER section{};
    if (!bytes.Read(sections + i * sizeof section, section))
      return Failure{kCutShort + "a section header cannot be read"};
    // A section without raw data has size 0 and passes as long as its offset is not beyond the
    // end.
    if (!bytes.Holds(section.PointerToRawData, 1, section.SizeOfRawData))
      return Failure{kCutShort + "section " + std::to_string(i) + " lies beyond its end"};
  }
  return {};
}

#endif

}  // namespace

Status CheckLibraryFile(const std::string& file) {
  const fs::path path = velsim::PathFromUtf8(file);
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  if (!fs::exists(status)) return Failure{error ? error.message() : std::string("it does not exist")};
  if (!fs::is_regular_file(status)) return Failure{"it is not a regular file"};
  const std::uintmax_t size = fs::file_size(path, error);
  if (error) return Failure{error.message()};
  errno = 0;
  Bytes bytes(path, size);
  // The stream keeps the system's reason in errno (too many open files, say).
  if (!bytes.Opened())
    return Failure{"it cannot be opened: " + std::generic_category().message(errno) + "; check that you may read it"};
  return Check(bytes);
}

}  // namespace velbatch
