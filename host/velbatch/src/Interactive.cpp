// The prompt, the built-in commands of a session, and the recording.
// SPDX-License-Identifier: Apache-2.0
#include "Interactive.h"

#include <filesystem>
#include <iostream>
#include <optional>

#include "base/Doing.h"
#include "base/Shown.h"
#include "files/OutputFile.h"
#include "job/JobScript.h"
#include "lines/LineEditor.h"
#include "lines/SessionLine.h"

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
    runner.Fail({"cannot write the recorded job " + Escaped(_path) + ": " + Escaped(reason) +
                 "; the job is not recorded whole"},
                _place.get());
  }

  std::string _path;
  std::shared_ptr<const OutputPlace> _place;  // the directory held for the record
  JobRecord _record;
};

// A typed line that cannot be run, said as the session says it; the session goes on.
void Refused(const std::string& message) { std::cout << "error: " << message << "\n"; }

enum class Session { kGoesOn, kEnds };

// Runs one typed line: whether the session goes on after it (the user may end it).
Session RunLine(JobRunner& runner, Recorder& recorder, const std::string& line, const std::filesystem::path& here) {
  const auto typed = SessionWords(line);
  if (!typed) {
    Refused(typed.Fault().message);
    return Session::kGoesOn;
  }
  if (typed->empty()) return Session::kGoesOn;
  const std::vector<std::string>& words = *typed;
  if (words.front() == "quit") return Session::kEnds;
  if (words.front() == "help") {
    PrintHelp();
    return Session::kGoesOn;
  }
  const Doing doing("running the command", words.front());
  const auto ran = runner.Run(words, here, recorder.Admission());
  if (!ran) Refused(ran.Fault().message);
  else recorder.Keep(runner, *ran);
  return Session::kGoesOn;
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

Status RunInteractive(JobRunner& runner, const std::string& recordPath,
                      std::shared_ptr<const OutputPlace> recordPlace) {
  Recorder recorder(recordPath, std::move(recordPlace));
  std::error_code error;
  const std::filesystem::path here = std::filesystem::current_path(error);
  LineEditor editor([&](std::string_view toCursor) {
    return CompleteWord(
        toCursor, [&](const std::vector<std::string>& before) { return Candidates(runner, before); }, here);
  });
  std::cout << "velbatch interactive session: type help for the commands, quit to end.\n";
  while (const std::optional<std::string> line = editor.Read("velbatch> ")) {
    const Session session = RunLine(runner, recorder, *line, here);
    VELBATCH_RETURN_IF_FAILED(runner.Continuing());
    if (session == Session::kEnds) return {};
  }
  std::cout << "\n";
  return {};
}

}  // namespace velbatch
