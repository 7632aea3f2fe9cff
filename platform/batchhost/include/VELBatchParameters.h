// The batch parameters of one job: an input section and an output section, filled by
// the job's panel and handed by the batch host to the conversion batch.
#pragma once

#include <memory>

#include "VELBatchHostExport.h"
#include "VELComFileType.h"
#include "VELTypes.h"

namespace velsim {
class BatchParametersAccess;
}

class VELBATCHHOST_API VELBatchParameters {
public:
  VELBatchParameters();
  ~VELBatchParameters();
  VELBatchParameters(const VELBatchParameters&) = delete;
  VELBatchParameters& operator=(const VELBatchParameters&) = delete;

  // Each operation copies the texts it keeps and returns S_OK, or a negative code with
  // nothing kept: E_UNEXPECTED out of order (a section begun inside another, an entry
  // or an end outside its section), E_INVALIDARG for a null text.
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
  friend class velsim::BatchParametersAccess;
  struct Store;
  std::unique_ptr<Store> _store;
};
