// The Windows side of the host's file writes: an exclusive temporary file beside the
// target, committed to the disk, then moved over the target. Every path stays in UTF-16
// from the command line to the system's calls, so no name goes through a code page.
// SPDX-License-Identifier: Apache-2.0
#include <algorithm>
#include <cerrno>
#include <cwctype>
#include <fcntl.h>
#include <io.h>
#include <optional>
#include <string_view>
#include <sys/stat.h>
#include <system_error>
#include <windows.h>

#include "OutputFileSink.h"
#include "velsim/records/Utf8Paths.h"

namespace velbatch {

namespace fs = std::filesystem;
using output::ErrnoText;

namespace {

constexpr int kNameAttempts = 64;

class ReplacingFile : public OutputFile::Sink {
public:
  explicit ReplacingFile(fs::path target) : _target(std::move(target)) {}
  ~ReplacingFile() override {
    if (_file >= 0) _close(_file);
    std::error_code ignored;
    if (!_temporary.empty()) fs::remove(_temporary, ignored);
  }

  Status Create() {
    const fs::path folder = _target.has_parent_path() ? _target.parent_path() : fs::path(L".");
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
      const fs::path candidate = folder / velsim::PathFromUtf8(output::TemporaryName());
      _file = _wopen(candidate.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
      if (_file >= 0) {
        _temporary = candidate;
        return {};
      }
      if (errno != EEXIST)
        return Failure{"cannot create the temporary file " + velsim::Utf8OfPath(candidate) + ": " + ErrnoText(errno)};
    }
    return Failure{"cannot create a temporary file in " + velsim::Utf8OfPath(folder) + ": every name tried was taken"};
  }

  bool Write(std::string_view rest) override {
    while (_failure == 0 && !rest.empty()) {
      const auto chunk = static_cast<unsigned>(std::min<std::size_t>(rest.size(), 1u << 20));
      const int written = _write(_file, rest.data(), chunk);
      if (written < 0) _failure = errno;
      else rest.remove_prefix(static_cast<std::size_t>(written));
    }
    return _failure == 0;
  }

  Status Finish() override {
    if (_failure != 0) return Failure{ErrnoText(_failure)};
    if (_commit(_file) != 0) return Failure{ErrnoText(errno)};
    const int closed = _close(_file);
    _file = -1;
    if (closed != 0) return Failure{ErrnoText(errno)};
    if (!MoveFileExW(_temporary.c_str(), _target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
      return Failure{std::system_category().message(static_cast<int>(GetLastError()))};
    _temporary.clear();
    return {};
  }

  bool IsStream() const override { return false; }

private:
  fs::path _target, _temporary;
  int _file = -1;
  int _failure = 0;
};

// The device that a file name stands for on Windows, if any: CON, PRN, AUX, NUL, COM1 to
// COM9 and LPT1 to LPT9 (with the superscript digits 1 to 3 too), CONIN$ and CONOUT$, in
// any case, whatever extension follows and with blanks before it, name a device in every
// directory.
std::optional<std::wstring> ReservedDevice(const fs::path& name) {
  std::wstring stem = name.native().substr(0, name.native().find(L'.'));
  stem.erase(stem.find_last_not_of(L' ') + 1);
  for (wchar_t& c : stem) c = static_cast<wchar_t>(std::towupper(c));
  for (const wchar_t* device : {L"CON", L"PRN", L"AUX", L"NUL", L"CONIN$", L"CONOUT$"})
    if (stem == device) return stem;
  const bool numbered = stem.size() == 4 && (stem.starts_with(L"COM") || stem.starts_with(L"LPT"));
  if (numbered && std::wstring_view(L"123456789\u00B9\u00B2\u00B3").find(stem[3]) != std::wstring_view::npos)
    return stem;
  return std::nullopt;
}

}  // namespace

namespace output {

Result<std::unique_ptr<OutputFile::Sink>> OpenTarget(const fs::path& target) {
  if (const std::optional<std::wstring> device = ReservedDevice(target.filename()))
    return Failure{"it names the device " + velsim::Utf8OfPath(fs::path(*device)) +
                   ", as Windows reserves that name (with any extension) in every directory; give the file another "
                   "name"};
  std::error_code error;
  const fs::file_status existing = fs::symlink_status(target, error);
  // The move would put a file in the place of a device or a directory.
  if (fs::exists(existing) && !fs::is_regular_file(existing) && !fs::is_symlink(existing))
    return Failure{"it exists and is not a regular file"};
  auto file = std::make_unique<ReplacingFile>(target);
  if (Status created = file->Create(); !created) return created.Fault();
  return std::unique_ptr<OutputFile::Sink>(std::move(file));
}

}  // namespace output

// The console's interrupt comes on a thread of its own while the file is open, and an
// open file cannot be removed on Windows: an interrupted run may leave its temporary file.
// Windows has no file-size signal.
void PrepareFileWrites() {}

}  // namespace velbatch
