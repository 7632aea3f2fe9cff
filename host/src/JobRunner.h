// The commands of a job: what the user does in the panel (press, choose, confirm, pick a
// format, select rows) and what the host does with it (export, show, dump, snapshot).
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "OutputFile.h"
#include "Result.h"
#include "VELBatchFrame.h"
#include "velsim/sim/User.h"

namespace velbatch {

class JobRunner {
public:
  // Commands act on the panel and print to `out` (files they cannot write: to `err`);
  // export writes to `parametersFile`. A snapshot takes the place of neither that file
  // nor any of `runFiles` (the trace, the recorded job).
  JobRunner(VELBatchFrame& panel, std::ostream& out, std::ostream& err, std::string parametersFile,
            std::vector<std::string> runFiles = {});

  // What may refuse a command just before it runs, given its words as a script would
  // replay it: the reason, or none.
  using Admission = std::function<std::optional<std::string>(const std::vector<std::string>&)>;

  // Runs one command, relative paths taken from `base`, when `admit` (if any) takes it.
  // Gives the command as a script would replay it (paths made absolute), or what is
  // wrong with it; a command that is wrong changes nothing.
  Result<std::vector<std::string>> Run(std::vector<std::string> words,
                                                          const std::filesystem::path& base, const Admission& admit = {});

  // 1 when the last export failed or a file could not be written, else 0.
  int ExitStatus() const { return _lastExportFailed || _writeFailed ? 1 : 0; }
  // Notes a file of the host's own that could not be written.
  void WriteFailed() { _writeFailed = true; }

  // The names of the panel's push buttons, which press takes.
  std::vector<std::string> ButtonNames() const;

  // The widgets that `format` and `select` act on.
  static constexpr std::string_view kFormatCombo = "ComExtOutput";
  static constexpr std::string_view kFileList = "MtlFicTrans";

  // How each command is written, for help and for the message on an unknown one.
  static std::vector<std::string> CommandUsages();

private:
  struct Command;
  using Words = std::vector<std::string>;
  using Outcome = std::optional<std::string>;  // what is wrong, if anything

  // What became of the user's input: nothing wrong (a disabled widget is only noted, as
  // on screen it only does nothing), or what is wrong.
  Outcome Took(velsim::Input input, const std::string& disabledNote, std::string invalid);

  Outcome RunCommand(Words& words, const std::filesystem::path& base, const Admission& admit);
  // Writes a file of the job, saying where, or why it could not.
  void Write(const char* what, const std::string& path, const std::function<void(OutputFile&)>& produce);

  Outcome Press(Words& words);
  Outcome Choose(Words& words);
  Outcome Ok(Words& words);
  Outcome Cancel(Words& words);
  Outcome Format(Words& words);
  Outcome Select(Words& words);
  Outcome Export(Words& words);
  Outcome Show(Words& words);
  Outcome Dump(Words& words);
  Outcome Snapshot(Words& words);
  static const std::vector<Command>& Commands();

  VELBatchFrame& _panel;
  std::ostream& _out;
  std::ostream& _err;
  std::string _parametersFile;
  std::vector<std::string> _runFiles;  // the parameters file first
  bool _lastExportFailed = false;
  bool _writeFailed = false;
};

}  // namespace velbatch
