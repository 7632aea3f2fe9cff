// Fuzzes both programs' command lines with any words (the input's NUL bytes part them):
// each is taken with options that hold what the programs promise of them, or handled
// (help, version) with its text on standard output, or refused with status 2 and one
// message; no exception escapes, no file is written, and the two programs read the words
// they share alike.
// SPDX-License-Identifier: Apache-2.0
#include <sys/stat.h>

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <utf8.h>

#include "Printable.h"
#include "Require.h"
#include "Scratch.h"
#include "startup/Options.h"

namespace {

using quondix::fuzz::Printable;
using quondix::fuzz::Require;
using velbatch::Options;
using velbatch::Result;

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

// What a file the words may name is like: none, or its identity, size and time of change;
// a directory's identity alone: what a reading would make in one is seen where it would
// be made (the scratch directory stays empty), and one elsewhere changes as others write
// there (".." names the scratch directory's parent, /tmp).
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
std::vector<std::string> Outputs(const Options& options) {
  std::vector<std::string> outputs;
  for (const std::string* output : {&options.output, &options.trace, &options.record, &options.screenshot})
    if (!output->empty() && *output != "-") outputs.push_back(*output);
  return outputs;
}

void CheckTaken(const Options& options, bool window) {
  Require(!options.plugin.empty() && options.plugin.find_first_of("/\\") == std::string::npos,
          "a plug-in taken is a plain name");
  Require(!options.pluginDirectory.empty() && !options.resourceDirectory.empty() && !options.output.empty(),
          "a directory or output taken names something");
  for (const std::string* value : {&options.plugin, &options.pluginDirectory, &options.resourceDirectory,
                                   &options.output, &options.trace, &options.record, &options.screenshot})
    Require(IsUtf8(*value), "every name and path taken is UTF-8");
  Require(!options.script || IsUtf8(*options.script), "a job script taken is named in UTF-8");
  Require(IsLanguage(options.language), "a language taken names a folder of the resources and nothing else");
  Require(options.record != "-" && options.screenshot != "-", "- names standard output only for --output and --trace");
  Require((window ? options.record : options.screenshot).empty(), "a program takes only its own options");
  const std::vector<std::string> outputs = Outputs(options);
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    for (std::size_t j = i + 1; j < outputs.size(); ++j)
      Require(outputs[i] != outputs[j], "no two outputs are one file");
    Require(!options.script || *options.script != outputs[i], "no output is the job script");
  }
}

// Aborts unless the reading's outcome is one the programs promise.
void CheckOutcome(const Result<Options>& read, const Printed& printed, bool window) {
  if (read) {
    Require(printed.Out().empty() && printed.Err().empty(), "a command line taken prints nothing");
    CheckTaken(*read, window);
    return;
  }
  const velbatch::Failure& fault = read.Fault();
  if (fault.status == 0) {
    Require(fault.message.empty() && !printed.Out().empty() && printed.Err().empty(),
            "help and version print their text on standard output alone");
    return;
  }
  Require(fault.status == 2, "a refused command line ends with status 2");
  Require(printed.Out().empty(), "a refusal prints nothing on standard output");
  Require(fault.message.empty() != printed.Err().empty(), "a refusal says why, once");
  Require(Printable(fault.message), "a refusal's message can be printed as it is");
}

Result<Options> Read(const Words& words, bool window) {
  std::vector<std::string> arguments = {window ? "velbatch-window" : "velbatch"};
  arguments.insert(arguments.end(), words.begin(), words.end());
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  const int argc = static_cast<int>(argv.size());
  const std::vector<FileState> before = FilesNamed(words);
  std::optional<Result<Options>> read;
  {
    const Printed printed;
    try {
      read.emplace(window ? velbatch::ParseWindowCommandLine(argc, argv.data())
                          : velbatch::ParseCommandLine(argc, argv.data()));
    } catch (const std::exception& error) {
      std::fprintf(stderr, "%s\n", error.what());
      Require(false, "no exception escapes the reading of a command line");
    }
    CheckOutcome(*read, printed, window);
  }
  Require(FilesNamed(words) == before && std::filesystem::is_empty("."),
          "reading a command line writes no file, under a name of its words or another");
  return std::move(*read);
}

// Whether the words may name an option of one program alone: CLI11 reads a word of short
// flags as the flags and the option its rest names ("-h-record": -h, --record).
bool NamesOwnOption(const Words& words) {
  for (const std::string& word : words)
    if (word.find("record") != std::string::npos || word.find("screenshot") != std::string::npos) return true;
  return false;
}

bool SameShared(const Options& a, const Options& b) {
  return a.plugin == b.plugin && a.pluginDirectory == b.pluginDirectory && a.resourceDirectory == b.resourceDirectory &&
         a.language == b.language && a.output == b.output && a.trace == b.trace && a.script == b.script;
}

void CheckAlike(const Result<Options>& velbatch, const Result<Options>& window, const Words& words) {
  if (velbatch && window) Require(SameShared(*velbatch, *window), "both programs take the shared options alike");
  if (NamesOwnOption(words)) return;
  Require(static_cast<bool>(velbatch) == static_cast<bool>(window),
          "words both programs know are taken by both or neither");
  if (!velbatch)
    Require(velbatch.Fault().status == window.Fault().status && velbatch.Fault().message == window.Fault().message,
            "both programs refuse the words they share with the same message");
}

}  // namespace

// The words' relative paths name files of a scratch directory, never of the checkout the
// fuzzer runs in, and a file that a reading writes there under any name is seen, since
// nothing else is ever written there.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  quondix::fuzz::WorkInScratchDirectory(*argc, *argv, "quondix-cli-fuzz");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Words words = WordsOf(data, size);
  CheckAlike(Read(words, false), Read(words, true), words);
  return 0;
}
