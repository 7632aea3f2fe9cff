// What a job's batch parameters received, as plain records: every call with its
// arguments and result, and the entries kept in each section.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "velsim/records/Journal.h"

namespace velsim {

struct BatchCall {
  std::string operation;  // "InsertFile"
  std::vector<JournalValue> args;
  std::int32_t result;
};

// Each kind of entry holds the values of its call, and only those. Its texts are views
// of the batch parameters' own copies, which live as long as the parameters: a job of
// many files repeats most texts (a name, the target folder, an extension), and each is
// kept once for a run of entries that repeat it.
struct BatchFile {
  std::string_view name;
  std::string_view path;
  std::string_view comment;  // the text the host keeps with the file
  std::int64_t kind;
};
struct BatchFolder {
  std::string_view name;
  std::string_view path;
  std::string_view shownPath;
  std::int64_t kind;
  std::string_view filter;
};
struct BatchArg {
  std::string_view name;
  std::string_view value;
};
using BatchEntry = std::variant<BatchFile, BatchFolder, BatchArg>;

// Deques: a job of many files grows them block by block, never holding a whole copy of
// one while it moves to a larger place.
using BatchCalls = std::deque<BatchCall>;
using BatchEntries = std::deque<BatchEntry>;

}  // namespace velsim
