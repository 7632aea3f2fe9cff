// What the host and the control surface read of a job's batch parameters: every call
// with its arguments and result, and the entries kept in each section.
#pragma once

#include <cstdint>
#include <deque>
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

// Deques: a job of many files grows them block by block, never holding a whole copy of
// one while it moves to a larger place.
using BatchCalls = std::deque<BatchCall>;
using BatchEntries = std::deque<BatchEntry>;

class VELBATCHHOST_API BatchParametersAccess {
public:
  // Every call with its arguments and result, made while the session's journal records.
  static const BatchCalls& Calls(const VELBatchParameters& parameters);
  static const BatchEntries& Input(const VELBatchParameters& parameters);
  static const BatchEntries& Output(const VELBatchParameters& parameters);
};

}  // namespace velsim
