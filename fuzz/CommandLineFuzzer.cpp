// Fuzzes both programs' command lines with any words (the input's NUL bytes part them):
// each is taken with options that hold what the programs promise of them, or asks for a
// text (help, version), or is refused with status 2 and a message; nothing is printed, no
// exception escapes, no file is written, and the two programs read the words they share
// alike.
// SPDX-License-Identifier: Apache-2.0
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <variant>
#include <vector>

#include <utf8.h>

#include "Require.h"
#include "options/VelbatchOptions.h"
#include "options/WindowOptions.h"

namespace {

using quondix::fuzz::Require;
using velbatch::Options;

using Words = std::vector<std::string>;

// The words after the program's name: none for no bytes.
Words WordsOf(const std::uint8_t* data, std::size_t size) {
  Words words(size == 0 ? 0 : 1);
  for (std::size_t at = 0; at < size; ++at) {
    if (data[at] == '\0') words.emplace_back();
    else words.back() += static_cast<char>(data[at]);
  }
  return words;
}

// What a file the words may name is like: none, or its identity, size and time of change.
// A directory is known by its identity alone: others on the machine add and remove its
// entries (those of "/" or "/tmp") while a reading runs.
using FileState = std::optional<std::tuple<dev_t, ino_t, off_t, long, long>>;

FileState StateOf(const std::string& path) {
  struct stat status {};
  if (::lstat(path.c_str(), &status) != 0) return std::nullopt;
  if (S_ISDIR(status.st_mode)) return std::tuple{status.st_dev, status.st_ino, off_t{0}, 0L, 0L};
  return std::tuple{status.st_dev, status.st_ino, status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
}

// Every file a word can name: the word, and what follows the '=' of "--option=value".
std::vector<FileState> FilesNamed(const Words& words) {
  std::vector<FileState> states;
  for (const std::string& word : words) {
    states.push_back(StateOf(word));
    if (const auto equals = word.find('='); equals != std::string::npos)
      states.push_back(StateOf(word.substr(equals + 1)));
  }
  return states;
}

// Standard output and error as the reading of a command line prints them, for one reading.
class Printed {
public:
  Printed() : _out(std::cout.rdbuf(_outText.rdbuf())), _err(std::cerr.rdbuf(_errText.rdbuf())) {}
  ~Printed() {
    std::cout.rdbuf(_out);
    std::cerr.rdbuf(_err);
  }
  Printed(const Printed&) = delete;
  Printed& operator=(const Printed&) = delete;
  std::string Out() const { return _outText.str(); }
  std::string Err() const { return _errText.str(); }

private:
  std::ostringstream _outText, _errText;
  std::streambuf* _out;
  std::streambuf* _err;
};

// Whether a message can be printed as it is: UTF-8 without a control character but the
// line break.
bool Printable(std::string_view text) {
  if (!utf8::is_valid(text.begin(), text.end())) return false;
  for (const auto* at = text.begin(); at != text.end();) {
    const std::uint32_t c = utf8::next(at, text.end());
    if ((c < 0x20 && c != '\n') || (c >= 0x7f && c < 0xa0)) return false;
  }
  return true;
}

bool IsUtf8(const std::string& text) { return utf8::is_valid(text.begin(), text.end()); }

// A language as the resources' folders name it: letters, digits and '_' (a '-' read as
// '_'), at most 35, the longest tag BCP 47 asks every program to take.
bool IsLanguage(const std::string& name) {
  if (name.empty() || name.size() > 35) return false;
  for (const unsigned char c : name)
    if (!(std::isalnum(c) || c == '_')) return false;
  return true;
}

// The outputs the options name, files only: "-" is standard output, empty is none.
std::vector<std::string> Outputs(const Options& options, const std::string& own) {
  std::vector<std::string> outputs;
  for (const std::string* output : {&options.output, &options.trace, &own})
    if (!output->empty() && *output != "-") outputs.push_back(*output);
  return outputs;
}

// Aborts unless the options hold what the programs promise of those they take; `own` is
// the program's own output (velbatch's --record, the window's --screenshot).
void CheckTaken(const Options& options, const std::string& own) {
  Require(!options.plugin.empty() && options.plugin.find_first_of("/\\") == std::string::npos,
          "a plug-in taken is a plain name");
  Require(!options.pluginDirectory.empty() && !options.resourceDirectory.empty() && !options.output.empty(),
          "a directory or output taken names something");
  for (const std::string* value :
       {&options.plugin, &options.pluginDirectory, &options.resourceDirectory, &options.output, &options.trace, &own})
    Require(IsUtf8(*value), "every name and path taken is UTF-8");
  Require(!options.script || IsUtf8(*options.script), "a job script taken is named in UTF-8");
  Require(IsLanguage(options.language), "a language taken names a folder of the resources and nothing else");
  Require(own != "-", "- names standard output only for --output and --trace");
  const std::vector<std::string> outputs = Outputs(options, own);
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    for (std::size_t j = i + 1; j < outputs.size(); ++j)
      Require(outputs[i] != outputs[j], "no two outputs are one file");
    Require(!options.script || *options.script != outputs[i], "no output is the job script");
  }
}

// What a program's reading of the words came to, as the checks compare the two programs':
// the shared options of a run, a text asked for, or a refusal.
struct Outcome {
  std::optional<Options> run;
  bool asked = false;
  std::optional<velbatch::Failure> refusal;
};

// Reads the words as the program's command line does, and aborts unless the outcome is one
// the programs promise: a reading prints nothing and writes no file, whatever it comes to;
// no exception escapes it; a refusal has status 2 and says why in a message that can be
// printed as it is. `own` gives the program's own output from its options.
template <class ProgramOptions>
Outcome Read(velbatch::Reading<ProgramOptions> (*read)(int, char**), const char* program, const Words& words,
             std::string ProgramOptions::*own) {
  std::vector<std::string> arguments = {program};
  arguments.insert(arguments.end(), words.begin(), words.end());
  std::vector<char*> argv;
  argv.reserve(arguments.size());
  for (std::string& argument : arguments) argv.push_back(argument.data());
  const std::vector<FileState> before = FilesNamed(words);
  std::optional<velbatch::Reading<ProgramOptions>> reading;
  {
    const Printed printed;
    try {
      reading.emplace(read(static_cast<int>(argv.size()), argv.data()));
    } catch (const std::exception& error) {
      std::fprintf(stderr, "%s\n", error.what());
      Require(false, "no exception escapes the reading of a command line");
    }
    Require(printed.Out().empty() && printed.Err().empty(), "a reading of a command line prints nothing");
  }
  Require(FilesNamed(words) == before && std::filesystem::is_empty("."),
          "reading a command line writes no file, under a name of its words or another");
  if (!*reading) {
    const velbatch::Failure& fault = reading->Fault();
    Require(fault.status == 2, "a refused command line ends with status 2");
    Require(!fault.message.empty() && Printable(fault.message), "a refusal says why, in a message printed as it is");
    return {std::nullopt, false, fault};
  }
  if (const auto* asked = std::get_if<velbatch::Asked>(&**reading)) {
    Require(!asked->text.empty() && IsUtf8(asked->text), "help and version are texts to print");
    return {std::nullopt, true, std::nullopt};
  }
  const ProgramOptions& options = std::get<ProgramOptions>(**reading);
  CheckTaken(options, options.*own);
  return {static_cast<const Options&>(options), false, std::nullopt};
}

// The long options that the program's help lists ("plugin-dir", "record").
template <class ProgramOptions>
std::set<std::string> ListedOptions(velbatch::Reading<ProgramOptions> (*read)(int, char**), const char* program) {
  std::string name = program, help = "--help";
  std::vector<char*> argv = {name.data(), help.data()};
  const velbatch::Reading<ProgramOptions> reading = read(static_cast<int>(argv.size()), argv.data());
  Require(reading && std::holds_alternative<velbatch::Asked>(*reading), "--help asks for the help");
  std::set<std::string> listed;
  std::istringstream lines(std::get<velbatch::Asked>(*reading).text);
  for (std::string line; std::getline(lines, line);) {
    const std::size_t start = line.find_first_not_of(' ');
    if (start == 0 || start == std::string::npos || line[start] != '-') continue;  // not an option's line
    const std::size_t dashes = line.find("--", start);
    if (dashes == std::string::npos) continue;
    const std::size_t end = line.find_first_of(" =", dashes);
    listed.insert(line.substr(dashes + 2, end == std::string::npos ? std::string::npos : end - dashes - 2));
  }
  return listed;
}

// The long options of one program alone, as the two programs' helps list them.
const std::vector<std::string>& OwnOptions() {
  static const std::vector<std::string> own = [] {
    const std::set<std::string> velbatch = ListedOptions(velbatch::ReadVelbatchCommandLine, "velbatch");
    const std::set<std::string> window = ListedOptions(velbatch::ReadWindowCommandLine, "velbatch-window");
    std::vector<std::string> names;
    std::set_symmetric_difference(velbatch.begin(), velbatch.end(), window.begin(), window.end(),
                                  std::back_inserter(names));
    Require(!names.empty(), "each program has an option of its own");
    return names;
  }();
  return own;
}

// Whether the words may name an option of one program alone: CLI11 reads a word of short
// flags as the flags and the option its rest names ("-h-record": -h, --record).
bool NamesOwnOption(const Words& words) {
  for (const std::string& word : words)
    for (const std::string& own : OwnOptions())
      if (word.find(own) != std::string::npos) return true;
  return false;
}

bool SameShared(const Options& a, const Options& b) {
  return a.plugin == b.plugin && a.pluginDirectory == b.pluginDirectory && a.resourceDirectory == b.resourceDirectory &&
         a.language == b.language && a.output == b.output && a.trace == b.trace && a.script == b.script;
}

void CheckAlike(const Outcome& velbatch, const Outcome& window, const Words& words) {
  if (velbatch.run && window.run)
    Require(SameShared(*velbatch.run, *window.run), "both programs take the shared options alike");
  if (NamesOwnOption(words)) return;
  Require(velbatch.run.has_value() == window.run.has_value() && velbatch.asked == window.asked,
          "words both programs know come to the same for both");
  if (velbatch.refusal)
    Require(velbatch.refusal->message == window.refusal->message,
            "both programs refuse the words they share with the same message");
}

// libFuzzer's own arguments with each path made absolute: it reads and writes them only
// after LLVMFuzzerInitialize, from the scratch directory. Its flags are "-name=value"; a
// finding goes where it would have gone, the working directory, unless one says where.
void MakePathsAbsolute(int& argc, char**& argv) {
  static std::vector<std::string> arguments;
  static std::vector<char*> pointers;
  constexpr std::string_view kArtifacts = "-artifact_prefix=";
  constexpr std::string_view kPathFlags[] = {
      kArtifacts, "-exact_artifact_path=", "-dict=", "-merge_control_file=", "-features_dir="};
  bool artifactsPlaced = false;
  for (int i = 0; i < argc; ++i) {
    std::string argument = argv[i];
    if (i > 0 && !argument.starts_with('-')) argument = std::filesystem::absolute(argument).string();
    for (const std::string_view flag : kPathFlags)
      if (argument.starts_with(flag))
        argument = std::string(flag) + std::filesystem::absolute(argument.substr(flag.size())).string();
    artifactsPlaced |= argument.starts_with(kArtifacts);
    arguments.push_back(std::move(argument));
  }
  if (!artifactsPlaced) arguments.push_back(std::string(kArtifacts) + (std::filesystem::current_path() / "").string());
  pointers.reserve(arguments.size() + 1);
  for (std::string& argument : arguments) pointers.push_back(argument.data());
  pointers.push_back(nullptr);
  argc = static_cast<int>(arguments.size());
  argv = pointers.data();
}

}  // namespace

// The words' relative paths name files of a scratch directory, never of the checkout the
// fuzzer runs in, and a file that a reading writes there under any name is seen, since
// nothing else is ever written there. It goes when the fuzzer ends; after a finding,
// which ends it at once, it stays with whatever was written, and the log names it.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  MakePathsAbsolute(*argc, *argv);
  static std::string scratch = (std::filesystem::temp_directory_path() / "quondix-cli-fuzz-XXXXXX").string();
  Require(::mkdtemp(scratch.data()) != nullptr && ::chdir(scratch.c_str()) == 0, "the fuzzer has a scratch directory");
  std::fprintf(stderr, "INFO: the words' relative paths name files in %s\n", scratch.c_str());
  std::atexit([] {
    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Words words = WordsOf(data, size);
  CheckAlike(Read(velbatch::ReadVelbatchCommandLine, "velbatch", words, &velbatch::VelbatchOptions::record),
             Read(velbatch::ReadWindowCommandLine, "velbatch-window", words, &velbatch::WindowOptions::screenshot),
             words);
  return 0;
}
