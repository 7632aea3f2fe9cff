// Reading a job script and running it.
#include "ScriptFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>

#include "Shown.h"
#include "velsim/records/Utf8Paths.h"

namespace velbatch {

namespace {

namespace fs = std::filesystem;

// Reads the stream through the reader, which refuses the script at its first fault.
std::optional<ScriptError> ReadThrough(std::istream& in, ScriptReader& reader) {
  std::vector<char> buffer(1 << 16);
  // The last read usually comes up short and sets eofbit and failbit, which ends the loop, but its
  // bytes still count: a script of 70000 bytes is added as 65536 and then 4464.
  while (in) {
    in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    if (auto fault = reader.Add({buffer.data(), static_cast<std::size_t>(in.gcount())})) return fault;
  }
  return reader.Finish();
}

std::string LinePrefix(const Script& script, int line) {
  return Escaped(script.shownName) + ":" + std::to_string(line) + ": ";
}

}  // namespace

Result<Script, ScriptRefusal> ReadScript(const std::string& name) {
  std::error_code error;
  Script script{name == "-" ? "<stdin>" : name, fs::current_path(error), {}};
  const fs::path path = velsim::PathFromUtf8(name);
  std::ifstream file;
  if (name != "-") {
    // Checked before opening, because on POSIX a directory can open as a stream and fail only when
    // read.
    if (fs::is_directory(path, error))
      return ScriptRefusal{"cannot read the job script " + Escaped(name) + ": it is a directory; name a script file", true};
    file.open(path, std::ios::binary);
    // A script's relative paths start at its own folder: jobs/a.txt named from /work gives
    // /work/jobs. Standard input keeps the working directory.
    script.directory = fs::absolute(path, error).parent_path();
  }
  std::istream& in = name == "-" ? std::cin : file;
  ScriptReader reader;
  std::optional<ScriptError> fault = in ? ReadThrough(in, reader) : std::nullopt;
  // A script read to its end also leaves the stream false, so only a failure without eof means
  // that opening or reading failed.
  if (!in && !in.eof())
    return ScriptRefusal{"cannot read the job script " + Escaped(name) + ": " + std::strerror(errno) +
                             "; check the name and that you may read it",
                         true};
  ParsedScript parsed = fault ? ParsedScript(*fault) : ParseJobScript(reader.Content());
  if (!parsed) return ScriptRefusal{LinePrefix(script, parsed.Fault().line) + parsed.Fault().message, false};
  script.commands = std::move(*parsed);
  return script;
}

// Moves each command's words into the runner, so a Script can be run only once; the line numbers
// stay for the message.
std::optional<std::string> RunScript(JobRunner& runner, Script& script,
                                     const std::function<void(const std::vector<std::string>&)>& ran) {
  for (ScriptCommand& command : script.commands) {
    auto outcome = runner.Run(std::move(command.words), script.directory);
    if (!outcome) return LinePrefix(script, command.line) + outcome.Fault().message;
    // An empty std::function would throw if called.
    if (ran) ran(*outcome);
  }
  return std::nullopt;
}

}  // namespace velbatch
