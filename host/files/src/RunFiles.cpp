// The one-file rule between the files of a run.
// SPDX-License-Identifier: Apache-2.0
#include "files/RunFiles.h"

#include <algorithm>
#include <exception>
#include <filesystem>

#include "base/Shown.h"
#include "files/FileIdentity.h"
#include "velsim/records/Utf8Paths.h"
#include "velsim/sim/Observe.h"

#ifdef _WIN32
// <windows.h> first, in a block of its own: the headers after it use its types.
#include <windows.h>

#include <psapi.h>
#else
#include <link.h>
#endif

namespace velbatch {

namespace {

#ifdef _WIN32

std::string ModuleFile(HMODULE module) {
  std::wstring name(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(module, name.data(), static_cast<DWORD>(name.size()));
    if (length == 0) return {};
    if (length < name.size()) return velsim::Utf8OfPath(std::filesystem::path(name.substr(0, length)));
    name.resize(name.size() * 2);
  }
}

// The program's file first, then its libraries'.
std::vector<std::string> LoadedFiles() {
  std::vector<HMODULE> modules(256);
  DWORD needed = 0;
  for (;;) {
    const auto size = static_cast<DWORD>(modules.size() * sizeof(HMODULE));
    if (!EnumProcessModules(GetCurrentProcess(), modules.data(), size, &needed)) return {ModuleFile(nullptr)};
    if (needed <= size) break;
    modules.resize(needed / sizeof(HMODULE));
  }
  modules.resize(needed / sizeof(HMODULE));
  std::vector<std::string> files;
  for (const HMODULE module : modules) files.push_back(ModuleFile(module));
  return files;
}

#else

// The program's file first, then its libraries' (the system's own part of the process,
// the vDSO, has no file).
std::vector<std::string> LoadedFiles() {
  struct Found {
    std::vector<std::string> files;
    std::exception_ptr failure;  // the C library's walk lets no exception through
  } found;
  std::error_code unknown;
  found.files.push_back(velsim::Utf8OfPath(std::filesystem::read_symlink("/proc/self/exe", unknown)));
  dl_iterate_phdr(
      [](dl_phdr_info* library, std::size_t, void* into) {
        auto& found = *static_cast<Found*>(into);
        try {
          if (library->dlpi_name && library->dlpi_name[0] == '/') found.files.emplace_back(library->dlpi_name);
          return 0;
        } catch (...) {
          found.failure = std::current_exception();
          return 1;
        }
      },
      &found);
  if (found.failure) std::rethrow_exception(found.failure);
  return std::move(found.files);
}

#endif

// An output that a write would put a new file in the place of: not a device or a pipe,
// which are written through as they are.
bool Replaced(const RunFile& file) { return file.output && !IsStream(file.path); }

}  // namespace

Status Clash(const RunFile& file, std::span<const RunFile> files) {
  for (const RunFile& other : files)
    if ((Replaced(file) || Replaced(other)) && SameFile(file.path, other.path))
      return Failure{Escaped(WithWordsCut(
                         other.role + " and " + file.role + " name the same file; give each output a file of its own",
                         {other.path, file.path})),
                     kBadScript};
  return {};
}

Status FirstClash(std::span<const RunFile> files) {
  for (std::size_t i = 1; i < files.size(); ++i) VELBATCH_RETURN_IF_FAILED(Clash(files[i], files.first(i)));
  return {};
}

std::shared_ptr<const OutputPlace> HeldPlace(std::span<const RunFile> files, FileKind kind) {
  const auto held =
      std::find_if(files.begin(), files.end(), [&](const RunFile& file) { return file.output && file.kind == kind; });
  return held == files.end() ? nullptr : held->place;
}

RunFiles SessionResourceFiles() {
  RunFiles files;
  for (std::string& path : velsim::ResourceFilePaths())
    files.push_back({path, "the panel's resource file " + path, false});
  return files;
}

RunFiles StandardStreams() {
#ifdef _WIN32
  return {};
#else
  return {{"/dev/stdin", "the standard input", false},
          {"/dev/stdout", "the standard output (- for --output and --trace)", false},
          {"/dev/stderr", "the standard error", false}};
#endif
}

RunFiles ProgramFiles() {
  RunFiles files;
  for (std::string& file : LoadedFiles()) {
    if (file.empty()) continue;  // a program the system cannot name, with nothing to compare
    std::string role = files.empty() ? "the program " + file : "the library " + file + ", which the program has loaded";
    files.push_back({std::move(file), std::move(role), false});
  }
  return files;
}

}  // namespace velbatch
