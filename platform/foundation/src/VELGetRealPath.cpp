// Real-path resolution: the system resolves (through the export's cache while a host
// holds it open), the foundation hands out the new string.
// SPDX-License-Identifier: Apache-2.0
#include "VELGetRealPath.h"

#include <new>
#include <string>
#include <string_view>

#include "velsim/standin/Runtime.h"

HRESULT VELGetRealPath(const VELUnicodeString& path, VELUnicodeString** realPath, int mode) {
  velsim::standin::Runtime& runtime = velsim::standin::Runtime::Get();
  const std::string_view text(path.ConvertToChar());
  VELUnicodeString real = runtime.realPaths.Resolve(path);
  HRESULT result = E_FAIL;
  if (realPath && !*realPath && !real.IsNull()) {
    *realPath = new (std::nothrow) VELUnicodeString(std::move(real));
    if (*realPath) result = S_OK;
  }
  // The entry is built only for a journal that records: an export makes two per row.
  if (runtime.journal.Enabled())
    runtime.journal.Record({"VELGetRealPath",
                            {std::string(text), std::int64_t{mode}},
                            result == S_OK ? velsim::JournalValue(std::string((*realPath)->ConvertToChar()))
                                           : velsim::JournalValue(nullptr)});
  return result;
}
