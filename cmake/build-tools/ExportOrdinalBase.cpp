// export-ordinal-base DLL: gives a DLL's export table the layout Microsoft's linker writes,
// ordinal base 1 and no empty entry. lld-link 14 numbers the exports from 1 too, but sets
// the base to 0 and leaves the address table's entry 0 empty.
//
// Exit status: 0 when the table is right (rewritten, or already so), 1 when the file cannot
// be read, written or taken for a 64-bit DLL with such a table. The DLL is rewritten whole
// through a temporary file beside it, so a failure leaves it as it was.
// SPDX-License-Identifier: Apache-2.0
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Refusal : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A little-endian field at a file offset, every access checked against the file's size.
class Image {
public:
  explicit Image(std::vector<unsigned char> bytes) : _bytes(std::move(bytes)) {}

  template <typename T>
  T Get(std::uint64_t offset) const {
    Check(offset, sizeof(T));
    T value = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) value |= static_cast<T>(T{_bytes[offset + i]} << (8 * i));
    return value;
  }
  template <typename T>
  void Set(std::uint64_t offset, T value) {
    Check(offset, sizeof(T));
    for (std::size_t i = 0; i < sizeof(T); ++i) _bytes[offset + i] = static_cast<unsigned char>(value >> (8 * i));
  }
  const std::vector<unsigned char>& Bytes() const { return _bytes; }

private:
  void Check(std::uint64_t offset, std::uint64_t size) const {
    if (offset > _bytes.size() || _bytes.size() - offset < size)
      throw Refusal("it is cut short: offset " + std::to_string(offset) + " lies beyond its end");
  }
  std::vector<unsigned char> _bytes;
};

// Offsets in the PE format, as Microsoft's "PE Format" documents them.
constexpr std::uint64_t kNewHeaderOffset = 0x3c;
constexpr std::uint32_t kPeSignature = 0x00004550;  // "PE\0\0"
constexpr std::uint16_t kPe32Plus = 0x20b;
constexpr std::uint64_t kOptionalHeader = 24;  // after the signature and the COFF header
constexpr std::uint64_t kCheckSum = 64;        // in the PE32+ optional header
constexpr std::uint64_t kDirectoryCount = 108;
constexpr std::uint64_t kExportDirectory = 112;  // the first data directory
constexpr std::uint64_t kSectionHeaderSize = 40;
// In the export directory.
constexpr std::uint64_t kOrdinalBase = 16;
constexpr std::uint64_t kFunctionCount = 20;
constexpr std::uint64_t kNameCount = 24;
constexpr std::uint64_t kAddressTable = 28;
constexpr std::uint64_t kOrdinalTable = 36;

// A 64-bit PE image whose headers have been checked: where its addresses lie in the file.
class PeImage {
public:
  explicit PeImage(Image& image) : _image(image), _headers(image.Get<std::uint32_t>(kNewHeaderOffset)) {
    if (image.Get<std::uint16_t>(0) != 0x5a4d || image.Get<std::uint32_t>(_headers) != kPeSignature)
      throw Refusal("it is not a PE file");
    const std::uint64_t optional = _headers + kOptionalHeader;
    if (image.Get<std::uint16_t>(optional) != kPe32Plus) throw Refusal("it is not a 64-bit (PE32+) image");
    // A checksum would have to be made again; lld-link writes none unless told to (/release).
    if (image.Get<std::uint32_t>(optional + kCheckSum) != 0)
      throw Refusal("it has a checksum, which this tool does not make again");
    if (image.Get<std::uint32_t>(optional + kDirectoryCount) == 0 ||
        image.Get<std::uint32_t>(optional + kExportDirectory) == 0)
      throw Refusal("it has no export table");
  }

  Image& Bytes() { return _image; }
  std::uint32_t ExportDirectory() const {
    return _image.Get<std::uint32_t>(_headers + kOptionalHeader + kExportDirectory);
  }

  // The file offset of an address relative to the image.
  std::uint64_t Offset(std::uint32_t rva) const {
    const auto sections = _image.Get<std::uint16_t>(_headers + 6);
    const std::uint64_t table = _headers + kOptionalHeader + _image.Get<std::uint16_t>(_headers + 20);
    for (std::uint64_t i = 0; i < sections; ++i) {
      const std::uint64_t section = table + i * kSectionHeaderSize;
      const auto address = _image.Get<std::uint32_t>(section + 12);
      if (rva >= address && rva - address < _image.Get<std::uint32_t>(section + 16))
        return _image.Get<std::uint32_t>(section + 20) + std::uint64_t{rva - address};
    }
    throw Refusal("the address " + std::to_string(rva) + " lies in none of its sections");
  }

private:
  Image& _image;
  std::uint64_t _headers;
};

// Moves the base from 0 to 1, past the empty entry 0, and each name's index into the
// address table with it. True when the table changed, false when its base is not 0.
bool RebaseExports(PeImage pe) {
  Image& image = pe.Bytes();
  const std::uint64_t directory = pe.Offset(pe.ExportDirectory());
  if (image.Get<std::uint32_t>(directory + kOrdinalBase) != 0) return false;
  const auto functions = image.Get<std::uint32_t>(directory + kFunctionCount);
  const auto addresses = image.Get<std::uint32_t>(directory + kAddressTable);
  if (functions == 0 || image.Get<std::uint32_t>(pe.Offset(addresses)) != 0)
    throw Refusal("its export table has base 0 and an entry 0 that is not empty");
  const std::uint64_t ordinals = pe.Offset(image.Get<std::uint32_t>(directory + kOrdinalTable));
  for (std::uint64_t i = 0; i < image.Get<std::uint32_t>(directory + kNameCount); ++i) {
    const auto index = image.Get<std::uint16_t>(ordinals + 2 * i);
    if (index == 0) throw Refusal("a name of its export table stands for the empty entry 0");
    image.Set<std::uint16_t>(ordinals + 2 * i, static_cast<std::uint16_t>(index - 1));
  }
  image.Set<std::uint32_t>(directory + kOrdinalBase, 1);
  image.Set<std::uint32_t>(directory + kFunctionCount, functions - 1);
  image.Set<std::uint32_t>(directory + kAddressTable, addresses + 4);
  return true;
}

std::vector<unsigned char> ReadWhole(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw Refusal("it cannot be opened for reading");
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteWhole(const fs::path& path, const std::vector<unsigned char>& bytes) {
  fs::path temporary = path;
  temporary += ".export-ordinal-base";
  std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  out.close();
  std::error_code error;
  if (out) fs::rename(temporary, path, error);
  if (!out || error) {
    fs::remove(temporary, error);
    throw Refusal("it cannot be written again through " + temporary.string());
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: export-ordinal-base DLL\n";
    return 1;
  }
  try {
    Image image(ReadWhole(argv[1]));
    if (RebaseExports(PeImage(image))) WriteWhole(argv[1], image.Bytes());
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "export-ordinal-base: " << argv[1] << ": " << error.what() << '\n';
    return 1;
  }
}
