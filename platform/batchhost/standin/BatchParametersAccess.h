// What the host and the control surface read of a job's batch parameters: every call
// with its arguments and result, and the entries kept in each section.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Journal.h"
#include "VELBatchHostExport.h"
#include "VELBatchParameters.h"

namespace velsim {

struct BatchCall {
  std::string operation;  // "InsertFile"
  std::vector<JournalValue> args;
  std::int32_t result;
};

struct BatchEntry {
  enum class Type { File, Folder, Arg };
  Type type;
  std::string name;
  std::string path;     // file, folder
  std::string value;    // arg
  std::string comment;  // file: the third argument
  std::string shownPath;  // folder: the third argument
  std::string filter;   // folder: the fifth argument
  std::int64_t kind = 0;  // file, folder
};

class VELBATCHHOST_API BatchParametersAccess {
public:
  static const std::vector<BatchCall>& Calls(const VELBatchParameters& parameters);
  static const std::vector<BatchEntry>& Input(const VELBatchParameters& parameters);
  static const std::vector<BatchEntry>& Output(const VELBatchParameters& parameters);
};

}  // namespace velsim
