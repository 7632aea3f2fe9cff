// What a job's batch parameters received, as plain records: every call with its
// arguments and result, and the entries kept in each section.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <variant>
#include <vector>

#include "velsim/records/Journal.h"

namespace velsim {

struct BatchCall {
  std::string operation;  // "InsertFile"
  std::vector<JournalValue> args;
  std::int32_t result;
};

// Each kind of entry holds the values of its call, and only those.
struct BatchFile {
  std::string name;
  std::string path;
  std::string comment;  // the text the host keeps with the file
  std::int64_t kind;
};
struct BatchFolder {
  std::string name;
  std::string path;
  std::string shownPath;
  std::int64_t kind;
  std::string filter;
};
struct BatchArg {
  std::string name;
  std::string value;
};
using BatchEntry = std::variant<BatchFile, BatchFolder, BatchArg>;

// Deques: a job of many files grows them block by block, never holding a whole copy of
// one while it moves to a larger place.
using BatchCalls = std::deque<BatchCall>;
using BatchEntries = std::deque<BatchEntry>;

}  // namespace velsim
