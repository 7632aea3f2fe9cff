// The prompt, the built-in commands of a session, and the recording.
#include "Interactive.h"

#include <filesystem>
#include <iostream>
#include <optional>

#include "JobScript.h"
#include "OutputFile.h"
#include "Shown.h"

namespace velbatch {

namespace {

void PrintHelp() {
  std::cout << "Commands, one a line (quote a word that holds blanks):\n";
  for (const std::string& usage : JobRunner::CommandUsages()) std::cout << "  " << usage << "\n";
  std::cout << "  help\n  quit (or the end of input)\n";
}

// One line of a script that replays the command; none when a word holds what no script
// can (a double quote, in a path made absolute from a directory whose name has one).
std::optional<std::string> ScriptLine(const std::vector<std::string>& words) {
  std::string line;
  for (const std::string& word : words) {
    const auto quoted = QuoteWord(word);
    if (!std::holds_alternative<std::string>(quoted)) return std::nullopt;
    line += (line.empty() ? "" : " ") + std::get<std::string>(quoted);
  }
  return line + "\n";
}

class Recorder {
public:
  explicit Recorder(std::string path) : _path(std::move(path)) {}

  // Keeps the command; the file is rewritten whole so that it is a full script at any time.
  void Keep(JobRunner& runner, const std::vector<std::string>& words) {
    if (_path.empty()) return;
    const std::optional<std::string> line = ScriptLine(words);
    if (!line) return Refuse(runner, "the command holds a double quote, which a job script cannot hold");
    _script += *line;
    if (const auto error = WriteWhole(_path, _script)) Refuse(runner, *error);
  }

private:
  void Refuse(JobRunner& runner, const std::string& reason) const {
    std::cerr << "velbatch: cannot write the recorded job " << Escaped(_path) << ": " << Escaped(reason)
              << "; the job is not recorded whole\n";
    runner.WriteFailed();
  }

  std::string _path;
  std::string _script = "# A job recorded by velbatch; replay it with: velbatch FILE\n";
};

// Runs one typed line; false when the user ends the session.
bool RunLine(JobRunner& runner, Recorder& recorder, const std::string& line, const std::filesystem::path& here) {
  const ParsedScript parsed = ParseJobScript(line);
  if (const auto* fault = std::get_if<ScriptError>(&parsed)) {
    std::cout << "error: " << fault->message << "\n";
    return true;
  }
  const auto& commands = std::get<std::vector<ScriptCommand>>(parsed);
  if (commands.empty()) return true;
  const std::vector<std::string>& words = commands.front().words;
  if (words.front() == "quit") return false;
  if (words.front() == "help") {
    PrintHelp();
    return true;
  }
  auto ran = runner.Run(words, here);
  if (const auto* wrong = std::get_if<std::string>(&ran)) std::cout << "error: " << *wrong << "\n";
  else recorder.Keep(runner, std::get<std::vector<std::string>>(ran));
  return true;
}

}  // namespace

void RunInteractive(JobRunner& runner, const std::string& recordPath) {
  Recorder recorder(recordPath);
  std::cout << "velbatch interactive session: type help for the commands, quit to end.\n";
  std::error_code error;
  const std::filesystem::path here = std::filesystem::current_path(error);
  std::string line;
  while (std::cout << "velbatch> " << std::flush && std::getline(std::cin, line))
    if (!RunLine(runner, recorder, line, here)) return;
  std::cout << "\n";
}

}  // namespace velbatch
