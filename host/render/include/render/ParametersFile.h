// The parameters file: a job's batch parameters as the JSON document that velbatch
// writes, one piece at a time, whole or as the panel exports.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "VELBatchParameters.h"
#include "velsim/records/BatchRecords.h"

namespace velbatch {

// Writes {"format", "version", "input": [...], "output": [...]} through `write` as
// nlohmann-json's dump(2) of the whole document would write it, byte for byte: the
// entries kept in each section, in the order of the calls, paths in the system's native
// separators. The file is handed over in pieces of about 64 KiB and never held in memory
// as one document. A text that is not UTF-8 (the panel's texts always are) throws
// nlohmann's type_error, as the document's dump would, after some pieces were written.
void WriteParametersFile(const VELBatchParameters& parameters, const std::function<void(std::string_view)>& write);

// The same file written as the batch parameters keep their entries, during the export:
// each entry as it comes, each piece handed over as it fills. It is the file of
// WriteParametersFile while the entries come in the file's own order (the input
// section's, then the output section's); an entry that comes out of that order ends the
// stream, and the file is then written whole after the export.
class ParametersFileStream {
public:
  // `write` takes each piece, and must outlive the stream.
  explicit ParametersFileStream(const std::function<void(std::string_view)>& write);
  ParametersFileStream(const ParametersFileStream&) = delete;
  ParametersFileStream& operator=(const ParametersFileStream&) = delete;
  ~ParametersFileStream();

  // Writes the entry just kept in that section; false, writing nothing, once an entry
  // came out of the file's order. Throws as WriteParametersFile does.
  bool Add(velsim::BatchSection section, const velsim::BatchEntry& entry);
  // Ends the file and hands over its last piece, when what was added is every entry
  // that the parameters keep, in their order; false, writing nothing more, otherwise.
  bool Finish(const VELBatchParameters& parameters);

private:
  class Writer;
  std::unique_ptr<Writer> _writer;
};

}  // namespace velbatch
