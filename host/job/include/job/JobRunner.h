// The commands of a job: what the user does in the panel (press, choose, confirm, pick a
// format, select rows) and what the host does with it (export, show, dump, snapshot).
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "VELBatchFrame.h"
#include "base/Result.h"
#include "files/OutputFile.h"
#include "files/RunFiles.h"
#include "velsim/sim/User.h"

namespace velbatch {

class JobRunner {
public:
  // Where the runner hands a failure that the command meeting it outlives (a file of the
  // job that could not be written), for the program to say: velbatch after its name on
  // standard error, the window in its Output pane. The job goes on after it.
  using Reporter = std::function<void(const Failure&)>;

  // Commands act on the panel, print to `out` and hand what they could not write to
  // `report`; export writes to `parametersFile`, in the directory held for the parameters
  // file of `files` if there is one. A snapshot takes the place of none of `files` (the
  // run's other files, FilesOf: the parameters file among them), of none of the panel's
  // resource files and of none of the program's.
  JobRunner(VELBatchFrame& panel, std::ostream& out, Reporter report, std::string parametersFile, RunFiles files = {});

  // The same run's commands on another panel (one made afresh for the same job): the
  // stream, the reporter, the parameters file and the run's files of `before`, and what
  // became of its exports and writes, as `before` left them.
  JobRunner(VELBatchFrame& panel, const JobRunner& before);

  // What may refuse a command just before it runs, given its words as a script would
  // replay it: nothing, or the reason.
  using Admission = std::function<Status(const std::vector<std::string>&)>;

  // Runs one command, relative paths taken from `base`, when `admit` (if any) takes it.
  // Gives the command as a script would replay it (paths made absolute), or what is
  // wrong with it; a command that is wrong changes nothing.
  Result<std::vector<std::string>> Run(std::vector<std::string> words, const std::filesystem::path& base,
                                       const Admission& admit = {});
  // The same, for a caller that has no use for the command as it ran: a file box then
  // takes the chosen paths themselves, and no copy of a large job's paths is made.
  Status RunOnly(std::vector<std::string> words, const std::filesystem::path& base);

  // The run's exit status so far: kCannotWrite when the last export failed or a file
  // could not be written, else 0.
  int ExitStatus() const;
  // A failure that the command meeting it outlives (a file of the host's own that could
  // not be written; the place is the directory held for it): handed to the reporter, or,
  // when that directory is no longer the one checked, kept as why the run stops.
  void Fail(Failure failure, const OutputPlace* place = nullptr);
  // Nothing while the run may go on; once a file could not be written because its
  // directory is no longer the one checked, why the run stops there: the files it would
  // write go where no check has looked. The runner does not report it: whatever ends the
  // run says it, once.
  const Status& Continuing() const { return _stop; }

  // The refusal of a file that the job is about to write or read when it names the same
  // file as another file of the run, one of the panel's resource files or one of the
  // program's (see Clash).
  Status Clash(const RunFile& file) const;
  // The refusal of an output that the job is about to write: Clash's, or that it would
  // take the place of a file of another kind (MayReplace).
  Status Admit(const RunFile& output) const;
  // Adds a file of the run that later commands may not take the place of.
  void AddRunFile(RunFile file) { _files.push_back(std::move(file)); }

  // The names of the panel's push buttons, which press takes.
  std::vector<std::string> ButtonNames() const;

  // How each command is written, for help and for the message on an unknown one.
  static std::vector<std::string> CommandUsages();
  // True when every word after the command's name is a path (choose, snapshot).
  static bool TakesPaths(std::string_view name);
  // True when the job knows a command of that name.
  static bool IsCommand(std::string_view name);

private:
  struct Command;
  class ExportStream;
  using Words = std::vector<std::string>;

  // What became of the user's input, as the command's outcome: nothing wrong (a disabled
  // widget is only noted, as on screen it only does nothing), or what is wrong.
  Status InputStatus(velsim::Input input, const std::string& disabledNote, std::string invalid);

  // Runs the command; on failure, what is wrong with it, its long words cut.
  Status Perform(Words& words, const std::filesystem::path& base, const Admission& admit);
  Status RunCommand(Words& words, const std::filesystem::path& base, const Admission& admit);
  // Writes a file of the job in the directory held for it, then says where; what could
  // not be written goes to Fail, and the command goes on.
  void Write(const char* what, const std::string& path, const std::shared_ptr<const OutputPlace>& place,
             const std::function<Status(OutputFile&)>& produce);
  // Says where a file of the job was written, or why it could not be (see Write).
  void Written(const char* what, const std::string& path, const OutputPlace* place, const Status& written);
  // The parameters file begun for the export to write into as it goes, when it replaces
  // a file; null for a stream, or when it cannot be begun (the write after the export
  // then says why).
  std::unique_ptr<ExportStream> StreamInto(VELBatchParameters& parameters) const;

  Status Press(Words& words);
  Status Choose(Words& words);
  Status Ok(Words& words);
  Status Cancel(Words& words);
  Status Format(Words& words);
  Status Select(Words& words);
  Status Export(Words& words);
  Status Show(Words& words);
  Status Dump(Words& words);
  Status Snapshot(Words& words);
  static const std::vector<Command>& Commands();
  // The command of that name in the table; null for none.
  static const Command* CommandNamed(std::string_view name);

  VELBatchFrame& _panel;
  std::ostream& _out;
  Reporter _report;
  std::string _parametersFile;
  RunFiles _files;
  std::shared_ptr<const OutputPlace> _parametersPlace;
  bool _lastExportFailed = false;
  int _failureStatus = 0;  // of the failures handed to Fail
  Status _stop;
  bool _wordsGivenBack = true;  // false while RunOnly runs a command
};

}  // namespace velbatch
