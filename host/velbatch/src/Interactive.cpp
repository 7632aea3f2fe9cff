// The prompt, the built-in commands of a session, and the recording.
// SPDX-License-Identifier: Apache-2.0
#include "Interactive.h"

#include <filesystem>
#include <iostream>
#include <optional>

#include "LineEditor.h"
#include "base/Doing.h"
#include "base/Shown.h"
#include "files/OutputFile.h"
#include "job/JobScript.h"

namespace velbatch {

namespace {

void PrintHelp() {
  std::cout << "Commands, one a line (quote a word that holds blanks):\n";
  for (const std::string& usage : JobRunner::CommandUsages()) std::cout << "  " << usage << "\n";
  std::cout << "  help\n  quit (or the end of input)\n";
}

// The recorded job: exactly the commands that ran, each as it ran. A command that the
// record could not hold is refused before it runs, so a replay never takes another way.
class Recorder {
public:
  Recorder(std::string path, std::shared_ptr<const OutputPlace> place)
      : _path(std::move(path)), _place(std::move(place)) {}

  JobRunner::Admission Admission() const {
    if (_path.empty()) return {};
    return [](const std::vector<std::string>& words) -> Status {
      const auto line = ScriptLine(words);
      if (line) return {};
      return Failure{"the command cannot be recorded, as " + line.Fault().message +
                     ", which a job script cannot hold; it was not run"};
    };
  }

  // Keeps the command; the file is rewritten whole so that it is a full script at any time.
  void Keep(JobRunner& runner, const std::vector<std::string>& words) {
    if (_path.empty()) return;
    if (Status kept = _record.Keep(words); !kept)
      return Refuse(runner, kept.Fault().message + ", which a job script cannot hold");
    if (Status written = WriteWhole(_path, _record.Script(), _place); !written) Refuse(runner, written.Fault().message);
  }

private:
  void Refuse(JobRunner& runner, const std::string& reason) const {
    std::cerr << "velbatch: cannot write the recorded job " << Escaped(_path) << ": " << Escaped(reason)
              << "; the job is not recorded whole\n";
    runner.WriteFailed(_place.get());
  }

  std::string _path;
  std::shared_ptr<const OutputPlace> _place;  // the directory held for the record
  JobRecord _record;
};

// Runs one typed line; false when the session ends (the user ends it, or the run stopped).
bool RunLine(JobRunner& runner, Recorder& recorder, const std::string& line, const std::filesystem::path& here) {
  // Refused as a script line is: no name velbatch takes can hold such bytes.
  if (!IsUtf8(line)) {
    std::cout << "error: the line is not valid UTF-8 (" << Escaped(line)
              << "); the terminal's text is read as UTF-8, and no name that is not UTF-8 can be chosen\n";
    return true;
  }
  const ParsedScript parsed = ParseJobScript(line);
  if (!parsed) {
    std::cout << "error: " << parsed.Fault().message << "\n";
    return true;
  }
  if (parsed->empty()) return true;
  const std::vector<std::string>& words = parsed->front().words;
  if (words.front() == "quit") return false;
  if (words.front() == "help") {
    PrintHelp();
    return true;
  }
  const Doing doing("running the command", words.front());
  const auto ran = runner.Run(words, here, recorder.Admission());
  if (!ran) std::cout << "error: " << ran.Fault().message << "\n";
  else recorder.Keep(runner, *ran);
  // A directory of the run's outputs is no longer the one checked: the write has said so.
  return !runner.Stopped();
}

// What may stand at the word being completed: the command's name, the widget that press
// names, and the paths of the commands that take paths (choose, snapshot).
CompletionCandidates Candidates(const JobRunner& runner, const std::vector<std::string>& before) {
  if (before.empty()) {
    std::vector<std::string> names = {"help", "quit"};
    for (const std::string& usage : JobRunner::CommandUsages()) names.push_back(usage.substr(0, usage.find(' ')));
    return {names};
  }
  if (before.front() == "press" && before.size() == 1) return {runner.ButtonNames()};
  return {{}, JobRunner::TakesPaths(before.front())};
}

}  // namespace

void RunInteractive(JobRunner& runner, const std::string& recordPath, std::shared_ptr<const OutputPlace> recordPlace) {
  Recorder recorder(recordPath, std::move(recordPlace));
  std::error_code error;
  const std::filesystem::path here = std::filesystem::current_path(error);
  LineEditor editor([&](std::string_view toCursor) {
    return CompleteWord(
        toCursor, [&](const std::vector<std::string>& before) { return Candidates(runner, before); }, here);
  });
  std::cout << "velbatch interactive session: type help for the commands, quit to end.\n";
  while (const std::optional<std::string> line = editor.Read("velbatch> "))
    if (!RunLine(runner, recorder, *line, here)) return;
  std::cout << "\n";
}

}  // namespace velbatch
