// The parameters file: a job's batch parameters as the JSON document that velbatch
// writes, one piece at a time.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <functional>
#include <string_view>

#include "VELBatchParameters.h"

namespace velbatch {

// Writes {"format", "version", "input": [...], "output": [...]} through `write` as
// nlohmann-json's dump(2) of the whole document would write it, byte for byte: the
// entries kept in each section, in the order of the calls, paths in the system's native
// separators. The file is handed over in pieces of about 64 KiB and never held in memory
// as one document. A text that is not UTF-8 (the panel's texts always are) throws
// nlohmann's type_error, as the document's dump would, after some pieces were written.
void WriteParametersFile(const VELBatchParameters& parameters, const std::function<void(std::string_view)>& write);

}  // namespace velbatch
