// Reading a job script and running it.
#include "job/ScriptFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>

#include "base/Shown.h"
#include "velsim/records/Utf8Paths.h"

namespace velbatch {

namespace {

namespace fs = std::filesystem;

// Reads the stream through the reader, which refuses the script at its first fault.
ScriptCheck ReadThrough(std::istream& in, ScriptReader& reader) {
  std::vector<char> buffer(1 << 16);
  while (in) {
    in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    if (auto read = reader.Add({buffer.data(), static_cast<std::size_t>(in.gcount())}); !read) return read;
  }
  return reader.Finish();
}

// The fault at the line of the script, located there.
Failure AtLine(const Script& script, int line, const std::string& message) {
  return {Escaped(script.shownName) + ":" + std::to_string(line) + ": " + message, kBadScript, true};
}

Failure Unreadable(const std::string& name, const std::string& why) {
  return {"cannot read the job script " + Escaped(name) + ": " + why, kBadScript};
}

}  // namespace

Result<Script> ReadScript(const std::string& name) {
  std::error_code error;
  Script script{name == "-" ? "<stdin>" : name, fs::current_path(error), {}};
  const fs::path path = velsim::PathFromUtf8(name);
  std::ifstream file;
  if (name != "-") {
    if (fs::is_directory(path, error)) return Unreadable(name, "it is a directory; name a script file");
    file.open(path, std::ios::binary);
    script.directory = fs::absolute(path, error).parent_path();
  }
  std::istream& in = name == "-" ? std::cin : file;
  ScriptReader reader;
  const ScriptCheck read = in ? ReadThrough(in, reader) : ScriptCheck();
  if (!in && !in.eof())
    return Unreadable(name, std::string(std::strerror(errno)) + "; check the name and that you may read it");
  ParsedScript parsed = read ? ParseJobScript(reader.Content()) : ParsedScript(read.Fault());
  if (!parsed) return AtLine(script, parsed.Fault().line, parsed.Fault().message);
  script.commands = std::move(*parsed);
  return script;
}

Status RunScript(JobRunner& runner, Script& script, const std::function<void(const std::vector<std::string>&)>& ran) {
  for (ScriptCommand& command : script.commands) {
    auto outcome = runner.Run(std::move(command.words), script.directory);
    if (!outcome) return AtLine(script, command.line, outcome.Fault().message);
    if (ran) ran(*outcome);
  }
  return {};
}

}  // namespace velbatch
