// Completing the word at the cursor of a job-script line, as the interactive session's
// line editor offers it: the word written as the script will read it, so that the line
// shown is the line that runs.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace velbatch {

// What may stand where a word is being completed: one of these names, or a path of the
// file system.
struct CompletionCandidates {
  std::vector<std::string> names;
  bool paths = false;
};
// The candidates for the word, given the words before it on the line.
using CandidatesFor = std::function<CompletionCandidates(const std::vector<std::string>& before)>;

struct Completion {
  // The line up to the cursor with its word completed as far as every candidate agrees,
  // written as a job script reads it (quoted or escaped, quotes closed) and followed by a
  // blank when it is whole (a name, a file; a directory goes on): unchanged when the
  // candidates agree on no more than was typed.
  std::string line;
  // The candidates as a list shows them, in order: the names, or the entries of the
  // directory with a '/' after a directory's. Empty when nothing can stand there.
  std::vector<std::string> choices;
};

// Completes the word at the end of `toCursor` (the line up to the cursor). A relative
// path is looked up from `base`; names that no job script can hold (bytes that are not
// UTF-8) and hidden entries (unless the word starts with '.') are not offered. A line
// that cannot be read so far, or a word that nothing can complete, gives no choices.
Completion CompleteWord(std::string_view toCursor, const CandidatesFor& candidatesFor,
                        const std::filesystem::path& base);

}  // namespace velbatch
