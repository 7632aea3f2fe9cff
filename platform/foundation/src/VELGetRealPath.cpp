// Real-path resolution on POSIX: both separators accepted, realpath(3) does the rest.
#include "VELGetRealPath.h"

#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include "Runtime.h"

namespace {

// The real form of the path, or an empty text when it has none.
std::string Resolve(const char* path) {
#ifdef _WIN32
#error "the Windows resolution lives in VELGetRealPathWindows.cpp"
#else
  std::string native(path);
  for (char& c : native)
    if (c == '\\') c = '/';
  if (native.empty()) return {};
  std::unique_ptr<char, decltype(&std::free)> real(realpath(native.c_str(), nullptr), &std::free);
  return real ? std::string(real.get()) : std::string();
#endif
}

}  // namespace

HRESULT VELGetRealPath(const VELUnicodeString& path, VELUnicodeString** realPath, int mode) {
  HRESULT result = E_FAIL;
  const std::string real = Resolve(path.ConvertToChar());
  if (realPath && !*realPath && !real.empty()) {
    *realPath = new (std::nothrow) VELUnicodeString(real.c_str());
    if (*realPath) result = S_OK;
  }
  velsim::Runtime::Get().journal.Record(
      {"VELGetRealPath", {std::string(path.ConvertToChar()), std::int64_t{mode}},
       result == S_OK ? velsim::JournalValue(real) : velsim::JournalValue(nullptr)});
  return result;
}
