// The batch parameters of one job: an input section and an output section, filled by
// the job's panel and handed by the batch host to the conversion batch.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <memory>

#include "VELBatchHostExport.h"
#include "VELComFileType.h"
#include "VELTypes.h"

namespace velsim::standin {
class BatchParametersAccess;
}

class VELBATCHHOST_API VELBatchParameters {
public:
  VELBatchParameters();
  ~VELBatchParameters();
  VELBatchParameters(const VELBatchParameters&) = delete;
  VELBatchParameters& operator=(const VELBatchParameters&) = delete;

  // Each operation returns a result code, negative on failure. The texts are 8-bit and
  // valid only during the call: the host copies what it keeps.
  HRESULT BeginInput();
  // A file to process: name, path, a text the host keeps with it, and its kind.
  HRESULT InsertFile(const char* name, const char* path, const char* comment, VELComFileType kind);
  HRESULT EndInput();
  HRESULT BeginOutput();
  // A folder to write into: name, path, the folder as shown, kind, and a file filter.
  HRESULT InsertFolder(const char* name, const char* path, const char* shownPath, VELComFileType kind,
                       const char* filter);
  // A named text argument, in the open section.
  HRESULT InsertSimpleArg(const char* name, const char* value);
  HRESULT EndOutput();

private:
  friend class velsim::standin::BatchParametersAccess;
  struct Store;
  std::unique_ptr<Store> _store;
};
