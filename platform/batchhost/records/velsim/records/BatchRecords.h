// What a job's batch parameters received, as plain records: every call with its
// arguments and result, and the entries kept in each section.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "velsim/records/Journal.h"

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

}  // namespace velsim
