// Real-path resolution: the system resolves, the foundation hands out the new string.
#include "VELGetRealPath.h"

#include <new>
#include <string>

#include "RealPathResolution.h"
#include "velsim/standin/Runtime.h"

HRESULT VELGetRealPath(const VELUnicodeString& path, VELUnicodeString** realPath, int mode) {
  HRESULT result = E_FAIL;
  const std::string real = velsim::ResolveRealPath(path.ConvertToChar());
  if (realPath && !*realPath && !real.empty()) {
    *realPath = new (std::nothrow) VELUnicodeString(real.c_str());
    if (*realPath) result = S_OK;
  }
  velsim::Journal& journal = velsim::standin::Runtime::Get().journal;
  // The entry is built only for a journal that records: an export makes two per row.
  if (journal.Enabled())
    journal.Record({"VELGetRealPath", {std::string(path.ConvertToChar()), std::int64_t{mode}},
                    result == S_OK ? velsim::JournalValue(real) : velsim::JournalValue(nullptr)});
  return result;
}
