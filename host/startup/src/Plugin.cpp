// Loading the plug-in: dlopen on POSIX, LoadLibraryW on Windows, UTF-16 for every
// Windows call.
// SPDX-License-Identifier: Apache-2.0
#include "startup/Plugin.h"

#include <filesystem>

#include "FactorySymbol.h"
#include "LibraryFile.h"
#include "base/SystemText.h"
#include "velsim/records/Utf8Paths.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#include <unistd.h>
#endif

namespace velbatch {

#ifdef _WIN32
namespace {

std::string LastErrorText() { return WindowsErrorText(GetLastError()); }

}  // namespace
#endif

// On POSIX, the directory /opt/job and the name Quondix give /opt/job/libQuondix.so.
std::string Plugin::FileName(const std::string& directory, const std::string& name) {
#ifdef _WIN32
  const std::string file = name + ".dll";
#else
  const std::string file = "lib" + name + ".so";
#endif
  return velsim::Utf8OfPath(velsim::PathFromUtf8(directory) / velsim::PathFromUtf8(file));
}

// unique_ptr calls this only for a handle that is not null, so a failed load unloads nothing.
void Plugin::Unload::operator()(void* library) const {
#ifdef _WIN32
  FreeLibrary(static_cast<HMODULE>(library));
#else
  dlclose(library);
#endif
}

// The handle is owned from the moment the library loads, so each later failure unloads it on
// return. The factory pointer is valid only while the library stays loaded, which is why both go
// into the same Plugin.
Result<Plugin> Plugin::Load(const std::string& file) {
  const std::string tried = "cannot load the plug-in " + file + ": ";
  if (Status checked = CheckLibraryFile(file); !checked) return Failure{tried + checked.Fault().message};
#ifdef _WIN32
  std::unique_ptr<void, Unload> library(LoadLibraryW(velsim::PathFromUtf8(file).c_str()));
  if (!library) return Failure{tried + LastErrorText()};
  auto* symbol = reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library.get()), "GetBatchFrame"));
  if (!symbol) return Failure{tried + "it exports no GetBatchFrame (" + LastErrorText() + ")"};
#else
  // RTLD_NOW resolves every function the library needs at once, so a missing one fails here and
  // not at its first call. RTLD_LOCAL keeps its symbols out of the look-ups of libraries loaded
  // later.
  std::unique_ptr<void, Unload> library(dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL));
  if (!library) return Failure{tried + dlerror()};
  dlerror();
  void* symbol = dlsym(library.get(), "GetBatchFrame");
  if (!symbol) return Failure{tried + "it exports no GetBatchFrame"};
#endif
  if (Status callable = CheckFactorySymbol(library.get(), symbol); !callable)
    return Failure{tried + callable.Fault().message};
  return Plugin(std::move(library), reinterpret_cast<GetBatchFrameFunction>(symbol));
}

std::string ProgramDirectory() {
#ifdef _WIN32
  std::wstring buffer(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (length == 0) return {};
    // A path that does not fit is cut and the buffer's full size returned, so only a smaller
    // length means a whole path. Otherwise the buffer doubles, from 260 to 520 and so on.
    if (length < buffer.size()) {
      buffer.resize(length);
      break;
    }
    buffer.resize(buffer.size() * 2);
  }
  return velsim::Utf8OfPath(std::filesystem::path(buffer).parent_path());
#else
  std::error_code error;
  // On Linux this link names the running executable, whatever the current directory or argv[0].
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string() : velsim::Utf8OfPath(program.parent_path());
#endif
}

}  // namespace velbatch
