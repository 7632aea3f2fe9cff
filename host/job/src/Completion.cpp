// Completion of the word at the cursor: the candidates found, their common part, and
// the word written back as the job script reads it.
// SPDX-License-Identifier: Apache-2.0
#include "job/Completion.h"

#include <algorithm>
#include <utf8.h>

#include "job/JobScript.h"
#include "velsim/records/Utf8Paths.h"

namespace velbatch {

namespace fs = std::filesystem;

namespace {

struct Candidate {
  std::string word;    // what the word becomes
  std::string choice;  // how a list shows it
  bool whole;          // a name or a file, not a directory that a path goes on into
  bool operator<(const Candidate& other) const { return word < other.word; }
};

// The entries of the word's directory whose names start as the word's last name does.
std::vector<Candidate> PathCandidates(const std::string& word, const fs::path& base) {
  const std::size_t slash = word.rfind('/');
  const std::string folder = slash == std::string::npos ? std::string() : word.substr(0, slash + 1);
  const std::string start = word.substr(folder.size());
  const fs::path directory = folder.empty() ? base : base / velsim::PathFromUtf8(folder);
  std::vector<Candidate> found;
  std::error_code error;
  for (fs::directory_iterator entry(directory, error), end; !error && entry != end; entry.increment(error)) {
    const std::string name = velsim::Utf8OfPath(entry->path().filename());
    if (!name.starts_with(start) || (name.starts_with('.') && !start.starts_with('.'))) continue;
    std::error_code unknown;
    const bool directoryEntry = entry->is_directory(unknown);
    const std::string shown = name + (directoryEntry ? "/" : "");
    found.push_back({folder + shown, shown, !directoryEntry});
  }
  return found;
}

std::vector<Candidate> NameCandidates(const std::vector<std::string>& names, const std::string& word) {
  std::vector<Candidate> found;
  for (const std::string& name : names)
    if (name.starts_with(word)) found.push_back({name, name, true});
  return found;
}

// The longest start that every candidate shares, cut between characters.
std::string CommonStart(const std::vector<Candidate>& candidates) {
  std::string common = candidates.front().word;
  for (const Candidate& candidate : candidates) {
    const auto differs = std::mismatch(common.begin(), common.end(), candidate.word.begin(), candidate.word.end());
    common.erase(differs.first, common.end());
  }
  common.erase(utf8::find_invalid(common.begin(), common.end()), common.end());
  return common;
}

}  // namespace

Completion CompleteWord(std::string_view toCursor, const CandidatesFor& candidatesFor, const fs::path& base) {
  const auto atCursor = ReadWordAtCursor(toCursor);
  if (!atCursor) return {std::string(toCursor), {}};
  const CompletionCandidates candidates = candidatesFor(atCursor->before);
  std::vector<Candidate> found =
      candidates.paths ? PathCandidates(atCursor->word, base) : NameCandidates(candidates.names, atCursor->word);
  // A name that no script can hold could not be run as it is shown.
  std::erase_if(found, [](const Candidate& candidate) { return !QuoteWord(candidate.word); });
  if (found.empty()) return {std::string(toCursor), {}};
  std::sort(found.begin(), found.end());
  std::vector<std::string> choices;
  choices.reserve(found.size());
  for (const Candidate& candidate : found) choices.push_back(candidate.choice);
  const std::string common = CommonStart(found);
  if (found.size() > 1 && common.size() <= atCursor->word.size()) return {std::string(toCursor), std::move(choices)};
  const bool whole = found.size() == 1 && found.front().whole;
  return {std::string(toCursor.substr(0, atCursor->start)) + *QuoteWord(common) + (whole ? " " : ""),
          std::move(choices)};
}

}  // namespace velbatch
