// The prompt, the built-in commands of a session, and the recording.
#include "Interactive.h"

#include <filesystem>
#include <iostream>

#include "JobScript.h"
#include "OutputFile.h"

namespace velbatch {

namespace {

void PrintHelp() {
  std::cout << "Commands, one a line (quote a word that holds blanks):\n";
  for (const std::string& usage : JobRunner::CommandUsages()) std::cout << "  " << usage << "\n";
  std::cout << "  help\n  quit (or the end of input)\n";
}

// One line of a script that replays the command.
std::string ScriptLine(const std::vector<std::string>& words) {
  std::string line;
  for (const std::string& word : words) {
    line += line.empty() ? "" : " ";
    line += std::get<std::string>(QuoteWord(word));
  }
  return line + "\n";
}

class Recorder {
public:
  explicit Recorder(std::string path) : _path(std::move(path)) {}

  // Keeps the command; the file is rewritten whole so that it is a full script at any time.
  void Keep(JobRunner& runner, const std::vector<std::string>& words) {
    if (_path.empty()) return;
    _script += ScriptLine(words);
    if (const auto error = WriteWhole(_path, _script)) {
      std::cerr << "velbatch: cannot write the recorded job " << _path << ": " << *error
                << "; choose a --record path in a directory you may write to\n";
      runner.WriteFailed();
    }
  }

private:
  std::string _path;
  std::string _script = "# A job recorded by velbatch; replay it with: velbatch FILE\n";
};

}  // namespace

void RunInteractive(JobRunner& runner, const std::string& recordPath) {
  Recorder recorder(recordPath);
  std::cout << "velbatch interactive session: type help for the commands, quit to end.\n";
  std::error_code error;
  const std::filesystem::path here = std::filesystem::current_path(error);
  std::string line;
  while (std::cout << "velbatch> " << std::flush && std::getline(std::cin, line)) {
    ParsedScript parsed = ParseJobScript(line);
    if (const auto* fault = std::get_if<ScriptError>(&parsed)) {
      std::cout << "error: " << fault->message << "\n";
      continue;
    }
    for (const ScriptCommand& command : std::get<std::vector<ScriptCommand>>(parsed)) {
      if (command.words.front() == "quit") return;
      if (command.words.front() == "help") {
        PrintHelp();
        continue;
      }
      auto ran = runner.Run(command.words, here);
      if (const auto* wrong = std::get_if<std::string>(&ran)) {
        std::cout << "error: " << *wrong << "\n";
        continue;
      }
      recorder.Keep(runner, std::get<std::vector<std::string>>(ran));
    }
  }
  std::cout << "\n";
}

}  // namespace velbatch
