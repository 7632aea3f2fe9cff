// A program's command line: the options that the host's programs share and the program's
// own, read through CLI11 and checked alike.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "base/Result.h"
#include "files/RunFiles.h"
#include "startup/Options.h"

namespace CLI {
class App;
}

namespace velbatch {

// A program of the host as its command line shows it: its name, what it is, and what its
// job script does.
struct Program {
  const char* name;
  const char* description;
  const char* script;
};

// The text that a command line asks for in place of a run (--help, --version): the
// program prints it on standard output and ends with status 0.
struct Asked {
  std::string text;
};

// What a program's command line comes to: the options of a run or the text asked for; or,
// when it is refused, why (with kBadScript, ready to print after the program's name).
template <class ProgramOptions>
using Reading = Result<std::variant<ProgramOptions, Asked>>;

class CommandLine {
public:
  // The program's command line, which reads the shared options and the job script into
  // `options`, which must outlive it.
  CommandLine(const Program& program, Options& options);
  ~CommandLine();
  CommandLine(const CommandLine&) = delete;
  CommandLine& operator=(const CommandLine&) = delete;

  // CLI11's reader of the words, for an option of the program's own that names no file it
  // writes (<CLI/CLI.hpp> declares it).
  CLI::App& App() { return *_app; }
  // An option of the program's own that names a file the program writes, of that kind:
  // read and checked as --output and --trace are, but for "-", which never names it.
  void AddOutput(const std::string& name, std::string& path, FileKind kind, const std::string& help);
  // A check of the program's own options, made after the shared ones have been checked
  // and before the outputs are compared with the run's files: nothing, or why the words
  // are refused (with kBadScript).
  void AddCheck(std::function<Status()> check);

  // Reads the words (argv[0] is the program): nothing when they are taken, the options
  // then checked (no empty value, a plain plug-in name, UTF-8 names and paths, a language
  // name, - only where it means standard output, no output naming the same file as
  // another file of the run (see FilesOf) or taking the place of a file of another kind
  // (MayReplace)), the defaults beside the program filled in and the outputs' directories
  // held; the text asked for; or why they are refused (with kBadScript, ready to print
  // after the program's name: CLI11's own refusals too, escaped as every message is).
  Result<std::optional<Asked>> Read(int argc, char** argv);

private:
  struct Output {
    std::string name;
    std::string* path;
    FileKind kind;
    bool dashIsStandardOutput;
  };

  Status CheckWords();
  Status Complete();

  Options& _options;
  std::unique_ptr<CLI::App> _app;
  std::vector<Output> _outputs;  // the shared ones, then the program's own
  std::vector<std::function<Status()>> _checks;
};

}  // namespace velbatch
