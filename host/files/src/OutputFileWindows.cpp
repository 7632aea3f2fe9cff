// The Windows side of the host's file writes: an exclusive temporary file beside the
// target, made relative to the directory held, committed to the disk, then renamed there
// over the target. Every path stays in UTF-16 from the command line to the system's
// calls, so no name goes through a code page.
// SPDX-License-Identifier: Apache-2.0
// <windows.h> first, in a block of its own: the headers after it use its types.
#include <windows.h>

#include <winternl.h>

#include <algorithm>
#include <cstddef>
#include <cwctype>
#include <optional>
#include <string_view>
#include <vector>

#include "OutputFileSink.h"
#include "base/SystemText.h"
#include "velsim/records/Utf8Paths.h"

namespace velbatch {

namespace fs = std::filesystem;

namespace {

constexpr int kNameAttempts = 64;

std::string SystemText(DWORD error) { return WindowsErrorText(error); }

// A file of its own, made in the directory that the place holds and renamed there over
// the target when it is finished: every call names the directory by its handle, so a
// directory put in its path's place meanwhile is never written.
class ReplacingFile : public OutputFile::Sink {
public:
  ReplacingFile(const fs::path& target, std::shared_ptr<const OutputPlace> place)
      : _place(std::move(place)), _targetName(target.filename()) {}
  ~ReplacingFile() override {
    if (!_file) return;
    // Removed through its own handle: its name may lead elsewhere by now.
    FILE_DISPOSITION_INFO remove = {TRUE};
    SetFileInformationByHandle(_file, FileDispositionInfo, &remove, sizeof remove);
    CloseHandle(_file);
  }

  Status Create() {
    if (!_place->Held()) return Failure{"cannot create a temporary file in " + Folder() + ": " + _place->WhyNotHeld()};
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
      const std::wstring candidate = velsim::PathFromUtf8(output::TemporaryName()).native();
      const DWORD error = CreateIn(candidate);
      if (error == ERROR_SUCCESS) return {};
      if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS)
        return Failure{"cannot create the temporary file " + Folder(candidate) + ": " + SystemText(error)};
    }
    return Failure{"cannot create a temporary file in " + Folder() + ": every name tried was taken"};
  }

  Status Write(std::string_view rest) override {
    while (_failure == ERROR_SUCCESS && !rest.empty()) {
      const auto chunk = static_cast<DWORD>(std::min<std::size_t>(rest.size(), 1u << 20));
      DWORD written = 0;
      if (!WriteFile(_file, rest.data(), chunk, &written, nullptr)) _failure = GetLastError();
      else rest.remove_prefix(written);
    }
    if (_failure != ERROR_SUCCESS) return Failure{SystemText(_failure)};
    return {};
  }

  Status Finish() override {
    if (_failure != ERROR_SUCCESS) return Failure{SystemText(_failure)};
    if (!FlushFileBuffers(_file)) return Failure{SystemText(GetLastError())};
    VELBATCH_RETURN_IF_FAILED(_place->Unchanged());
    if (const DWORD error = RenameOverTarget(); error != ERROR_SUCCESS) return Failure{SystemText(error)};
    CloseHandle(_file);
    _file = nullptr;
    return {};
  }

  bool IsStream() const override { return false; }

private:
  // Makes the file of that name in the directory held, exclusively; the system's error.
  DWORD CreateIn(const std::wstring& name) {
    UNICODE_STRING text = {static_cast<USHORT>(name.size() * sizeof(wchar_t)),
                           static_cast<USHORT>(name.size() * sizeof(wchar_t)), const_cast<wchar_t*>(name.c_str())};
    OBJECT_ATTRIBUTES attributes;
    InitializeObjectAttributes(&attributes, &text, 0, _place->Handle(), nullptr);
    IO_STATUS_BLOCK io = {};
    HANDLE file = nullptr;
    const NTSTATUS status =
        NtCreateFile(&file, GENERIC_WRITE | DELETE | SYNCHRONIZE, &attributes, &io, nullptr, FILE_ATTRIBUTE_NORMAL,
                     FILE_SHARE_READ, FILE_CREATE, FILE_NON_DIRECTORY_FILE | FILE_SYNCHRONOUS_IO_NONALERT, nullptr, 0);
    if (status < 0) return RtlNtStatusToDosError(status);
    _file = file;
    return ERROR_SUCCESS;
  }

  // Renames the file over the target's name, in the directory held. Straight to the
  // system's own call: the one of the Windows API takes the name for a path from the
  // working directory.
  DWORD RenameOverTarget() const {
    const std::wstring& name = _targetName.native();
    const auto bytes = static_cast<ULONG>(name.size() * sizeof(wchar_t));
    std::vector<std::byte> buffer(sizeof(FILE_RENAME_INFORMATION) + bytes);
    auto* rename = reinterpret_cast<FILE_RENAME_INFORMATION*>(buffer.data());
    rename->ReplaceIfExists = TRUE;
    rename->RootDirectory = _place->Handle();
    rename->FileNameLength = bytes;
    std::copy(name.begin(), name.end(), rename->FileName);
    IO_STATUS_BLOCK io = {};
    const NTSTATUS status =
        NtSetInformationFile(_file, &io, rename, static_cast<ULONG>(buffer.size()), FileRenameInformation);
    return status < 0 ? RtlNtStatusToDosError(status) : ERROR_SUCCESS;
  }

  // The directory, or a name in it, as a message names it.
  std::string Folder(const std::wstring& name = {}) const {
    return velsim::Utf8OfPath(name.empty() ? _place->Directory() : _place->Directory() / name);
  }

  std::shared_ptr<const OutputPlace> _place;
  fs::path _targetName;
  HANDLE _file = nullptr;  // the temporary file, until it is renamed
  DWORD _failure = ERROR_SUCCESS;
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

Result<std::unique_ptr<OutputFile::Sink>> OpenTarget(const fs::path& target, std::shared_ptr<const OutputPlace> place) {
  if (const std::optional<std::wstring> device = ReservedDevice(target.filename()))
    return Failure{"it names the device " + velsim::Utf8OfPath(fs::path(*device)) +
                   ", as Windows reserves that name (with any extension) in every directory; give the file another "
                   "name"};
  // "p.json:stream" and "p.json::$DATA" name a stream of a file, which the rename of a
  // whole file cannot replace, and which no one looks in.
  if (target.filename().native().find(L':') != std::wstring::npos)
    return Failure{
        "its name holds a colon, which Windows takes for a stream of a file (name:stream); give the file "
        "a name without one"};
  std::error_code error;
  const fs::file_status existing = fs::symlink_status(place->Directory() / target.filename(), error);
  // The rename would put a file in the place of a device or a directory.
  if (fs::exists(existing) && !fs::is_regular_file(existing) && !fs::is_symlink(existing))
    return Failure{"it exists and is not a regular file"};
  auto file = std::make_unique<ReplacingFile>(target, std::move(place));
  VELBATCH_RETURN_IF_FAILED(file->Create());
  return std::unique_ptr<OutputFile::Sink>(std::move(file));
}

}  // namespace output

// The console's interrupt comes on a thread of its own while the file is open, and an
// open file cannot be removed on Windows: an interrupted run may leave its temporary file.
// Windows has no file-size signal.
void PrepareFileWrites() {}

}  // namespace velbatch
