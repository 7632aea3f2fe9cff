// The commands of a job, each a few user actions through the control surface.
#include "JobRunner.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <iterator>

#include "OutputFile.h"
#include "PanelPicture.h"
#include "PanelText.h"
#include "Shown.h"
#include "StateJson.h"
#include "VELDlgCombo.h"
#include "VELDlgMultiList.h"
#include "VELDlgPushButton.h"
#include "velsim/records/StringAccess.h"
#include "velsim/records/Utf8Paths.h"
#include "velsim/sim/Observe.h"
#include "velsim/sim/RealPathCacheScope.h"
#include "velsim/sim/User.h"
#include "velsim/sim/Widgets.h"

namespace velbatch {

namespace fs = std::filesystem;

// Carries out the commands of a job on a batch panel. Run hands the words to RunCommand, which
// finds the command in the table, checks the number of arguments, makes paths absolute, asks the
// caller's admission and only then calls the handler. An empty Outcome means the command was
// carried out; otherwise it holds the message, which Run shortens and escapes. A failed export or
// file write is no such message: it is reported on a stream and kept in a flag, so the job can go
// on.
struct JobRunner::Command {
  const char* name;
  // Both bounds are inclusive and count the words after the name.
  std::size_t minArgs, maxArgs;
  const char* usage;
  // The handler gets all the words, the name still at index 0, so its arguments start at words[1].
  Outcome (JobRunner::*run)(Words&);
  bool takesPaths = false;  // every word after the name is a path, made absolute before the run
};

namespace {

// The largest size_t, so that no count of arguments exceeds it.
constexpr std::size_t kAny = ~std::size_t{0};

// The path as chosen in a box: absolute, a relative one taken from `base`; empty when
// it is relative and there is no base (the working directory is gone).
std::string Absolute(const std::string& word, const fs::path& base) {
  fs::path path = velsim::PathFromUtf8(word);
  if (!path.is_absolute()) {
    // MakeAbsolute reads the empty result as the sign of a missing base.
    if (base.empty()) return {};
    path = base / path;
  }
  // Works on the text alone, without looking at the disk or following links: "../c.txt" from /a/b
  // becomes /a/c.txt.
  return velsim::Utf8OfPath(path.lexically_normal());
}

// Makes each word absolute; the fault of the first that cannot be, if any.
std::optional<std::string> MakeAbsolute(std::vector<std::string>::iterator word, std::vector<std::string>::iterator end,
                                        const fs::path& base) {
  // Words before the failing one have already been replaced by then, so the list may be left
  // partly absolute.
  for (; word != end; ++word) {
    std::string absolute = Absolute(*word, base);
    if (absolute.empty())
      return "the relative path " + *word + " needs the working directory, which no longer exists; give an absolute path";
    *word = std::move(absolute);
  }
  return std::nullopt;
}

std::optional<int> Number(const std::string& word) {
  int value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The whole word must be a number: "3x", "+3", an empty word, a negative number and one too
  // large for an int all give none.
  if (error != std::errc() || end != word.data() + word.size() || value < 0) return std::nullopt;
  return value;
}

std::string Joined(const std::vector<std::string>& texts) {
  std::string joined;
  for (const std::string& text : texts) joined += (joined.empty() ? "" : ", ") + text;
  return joined;
}

void CollectButtons(const velsim::WidgetView& widget, std::vector<std::string>& names) {
  // A button is listed before its children, so the names follow the order of the widget tree.
  if (widget.className == "VELDlgPushButton") names.push_back(widget.name);
  for (const velsim::WidgetView& child : widget.children) CollectButtons(child, names);
}

std::string Hex(std::int32_t code) {
  char text[16];
  // The cast shows a negative code by its bit pattern: -2147467259 becomes 0x80004005. Ten
  // characters and the final zero fit in the buffer.
  std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(code));
  return text;
}

}  // namespace

const std::vector<JobRunner::Command>& JobRunner::Commands() {
  // Built once, at the first call. RunCommand takes begin and end from separate calls, which works
  // because both return this same vector.
  static const std::vector<Command> commands = {
      {"press", 1, 1, "press WIDGET", &JobRunner::Press},
      {"choose", 1, kAny, "choose PATH...", &JobRunner::Choose, true},
      {"ok", 0, 0, "ok", &JobRunner::Ok},
      {"cancel", 0, 0, "cancel", &JobRunner::Cancel},
      {"format", 1, 1, "format LABEL|N", &JobRunner::Format},
      {"select", 0, kAny, "select [ROW...]", &JobRunner::Select},
      {"export", 0, 0, "export", &JobRunner::Export},
      {"show", 0, 0, "show", &JobRunner::Show},
      {"dump", 0, 0, "dump", &JobRunner::Dump},
      {"snapshot", 1, 1, "snapshot FILE.svg", &JobRunner::Snapshot, true},
  };
  return commands;
}

std::vector<std::string> JobRunner::CommandUsages() {
  std::vector<std::string> names;
  for (const Command& command : Commands()) names.emplace_back(command.usage);
  return names;
}

std::vector<std::string> JobRunner::ButtonNames() const {
  std::vector<std::string> names;
  CollectButtons(velsim::Describe(_panel), names);
  return names;
}

JobRunner::JobRunner(VELBatchFrame& panel, std::ostream& out, std::ostream& err, std::string parametersFile,
                     std::vector<std::string> runFiles)
    : _panel(panel), _out(out), _err(err), _parametersFile(std::move(parametersFile)), _runFiles(std::move(runFiles)) {
  // Snapshot checks its target against _runFiles, so the parameters file has to be in it. The
  // member is read here, since the constructor's argument has been moved from.
  _runFiles.insert(_runFiles.begin(), _parametersFile);
}

// The words are taken by value and returned as RunCommand left them, with absolute paths; the
// interactive session records that form, so a replay does not depend on the working directory.
Result<std::vector<std::string>> JobRunner::Run(Words words, const fs::path& base,
                                                                   const Admission& admit) {
  // A message quotes the command's words as they were typed and as they were made
  // absolute; only the long ones are cut, so only those are kept aside.
  Words longWords;
  const auto keepLong = [&] {
    std::copy_if(words.begin(), words.end(), std::back_inserter(longWords),
                 [](const std::string& word) { return word.size() > kShownWordLimit; });
  };
  // Must come before RunCommand, which overwrites the typed paths; the second call below adds the
  // absolute ones.
  keepLong();
  Outcome error = RunCommand(words, base, admit);
  if (!error) return words;
  keepLong();
  // Cutting comes before escaping because longWords holds the words unescaped.
  return Failure{Escaped(WithWordsCut(std::move(*error), longWords))};
}

JobRunner::Outcome JobRunner::RunCommand(Words& words, const fs::path& base, const Admission& admit) {
  // Reads the first word, so the list must not be empty.
  const auto command = std::find_if(Commands().begin(), Commands().end(),
                                    [&](const Command& known) { return words.front() == known.name; });
  if (command == Commands().end())
    return "unknown command '" + words.front() + "'; the commands are: " + Joined(CommandUsages());
  const std::size_t args = words.size() - 1;
  if (args < command->minArgs || args > command->maxArgs) return std::string("usage: ") + command->usage;
  if (command->takesPaths) {
    // Refused before paths are made absolute: joined to the base, an empty word would turn into
    // the working directory itself.
    if (std::any_of(words.begin() + 1, words.end(), [](const std::string& word) { return word.empty(); }))
      return std::string("an empty path names no file or directory; give the path of each one");
    if (auto fault = MakeAbsolute(words.begin() + 1, words.end(), base)) return fault;
  }
  // Asked after the paths are absolute, so that it judges the very words the handler will get.
  // With no admission given, every command goes on.
  if (admit)
    if (Outcome refused = admit(words)) return refused;
  return (this->*command->run)(words);
}

// Writes one output file: Begin opens it, produce fills it, Commit finishes it. A fault at either
// end is reported and sets _writeFailed, but nothing is returned, so the calling command still
// counts as done. The line naming the file on _out appears only after a successful Commit.
void JobRunner::Write(const char* what, const std::string& path, const std::function<void(OutputFile&)>& produce) {
  auto begun = OutputFile::Begin(path);
  std::optional<std::string> error;
  if (!begun) error = begun.Fault().message;
  else {
    produce(*begun);
    error = begun->Commit();
  }
  if (error) {
    _err << "velbatch: cannot write the " << what << " " << Escaped(path) << ": " << Escaped(*error)
         << "; choose a path in a directory that exists and that you may write to\n";
    _writeFailed = true;
    return;
  }
  _out << what << ": " << Escaped(path) << "\n";
}

// Turns the result of a user action into an Outcome. A disabled widget is no fault: it leaves a
// note on _out and the job goes on. The text in `invalid` is used for Invalid alone; Format and
// Select deal with that case beforehand and pass an empty one.
JobRunner::Outcome JobRunner::Took(velsim::Input input, const std::string& disabledNote, std::string invalid) {
  switch (input) {
    case velsim::Input::Delivered: return {};
    case velsim::Input::Disabled: _out << Escaped(disabledNote) << ", nothing happened\n"; return {};
    case velsim::Input::Blocked: return std::string("a message window is open; close it first");
    case velsim::Input::Invalid: return invalid;
  }
  return {};
}

JobRunner::Outcome JobRunner::Press(Words& words) {
  // Looked up first, so that a wrong name or a widget of another kind gets its own reason instead
  // of the general message below.
  if (const auto why = velsim::WhyNotFoundAs<VELDlgPushButton>(_panel, words[1]))
    return *why + "; press names a push button of the panel";
  return Took(velsim::User(_panel).Press(words[1]), "press " + words[1] + ": the button is disabled",
              "the button " + words[1] + " took no press");
}

JobRunner::Outcome JobRunner::Choose(Words& words) {
  const velsim::BoxRecord* open = velsim::User::OpenBox();
  if (!open) return std::string("no selection box is open; press the button that opens one first");
  const std::vector<std::string> paths(words.begin() + 1, words.end());
  // A file box takes any number of paths, a directory box exactly one. Confirming is a separate
  // step, the ok command.
  if (!open->IsDirectoryBox()) {
    velsim::User::ChooseFiles(paths);
    return {};
  }
  if (paths.size() != 1)
    return "the open box " + open->name + " chooses one directory, and " + std::to_string(paths.size()) +
           " paths were given";
  velsim::User::ChooseDirectory(paths.front());
  return {};
}

JobRunner::Outcome JobRunner::Ok(Words&) {
  if (velsim::User::Confirm() == velsim::Input::Invalid) return std::string("no selection box is open to confirm");
  return {};
}

JobRunner::Outcome JobRunner::Cancel(Words&) {
  if (velsim::User::Cancel() == velsim::Input::Invalid) return std::string("no selection box is open to cancel");
  return {};
}

JobRunner::Outcome JobRunner::Format(Words& words) {
  if (auto why = velsim::WhyNotFoundAs<VELDlgCombo>(_panel, kFormatCombo)) return why;
  velsim::User user(_panel);
  const std::optional<int> position = Number(words[1]);
  // A word that reads as a number is a position counted from 0, anything else a label: "format 2"
  // picks the third line. A label made of digits is therefore taken as a position.
  const velsim::Input input =
      position ? user.ChooseLine(kFormatCombo, *position) : user.ChooseLine(kFormatCombo, words[1]);
  if (input != velsim::Input::Invalid) return Took(input, "format: the combo is disabled", {});
  const std::vector<std::string> lines = velsim::Describe(velsim::Find(_panel, kFormatCombo)).combo->lines;
  return "the format combo has no line " + words[1] + "; its lines (from 0) are: " + Joined(lines);
}

JobRunner::Outcome JobRunner::Select(Words& words) {
  // All the rows are parsed before the panel is touched, so one bad word leaves the selection as
  // it was. Without any words an empty selection is passed on.
  std::vector<int> rows;
  for (auto word = words.begin() + 1; word != words.end(); ++word) {
    const std::optional<int> row = Number(*word);
    if (!row) return "'" + *word + "' is no row number; rows count from 0";
    rows.push_back(*row);
  }
  if (auto why = velsim::WhyNotFoundAs<VELDlgMultiList>(_panel, kFileList)) return why;
  const velsim::Input input = velsim::User(_panel).SelectRows(kFileList, rows);
  if (input != velsim::Input::Invalid) return Took(input, "select: the file list is disabled", {});
  const std::size_t count = velsim::Describe(velsim::Find(_panel, kFileList)).list->rows.size();
  return "the file list has " + std::to_string(count) + " rows, numbered from 0";
}

JobRunner::Outcome JobRunner::Export(Words&) {
  VELBatchParameters parameters;
  int status = 0;
  const HRESULT result = [&] {
    // The rows of a job share a handful of directories: each is resolved once for this
    // call, and nothing resolved before it is trusted in it.
    const velsim::RealPathCacheScope resolvedOnce;
    return _panel.FillParametersFile(parameters, status, nullptr);
  }();
  // Recorded after the call, so that status holds what the call left in it, and before the result
  // is checked, so that a failed call is in the journal too.
  velsim::TheJournal().Record({"VELBatchFrame::FillParametersFile",
                               {std::string(velsim::TextOf(_panel.GetName())), std::int64_t{status}, nullptr},
                               std::int64_t{result}});
  // An HRESULT below zero is a failure; zero and positive codes count as success, so a result of 1
  // still writes the file. Each export sets the flag anew, and a later good one clears it.
  _lastExportFailed = result < 0;
  _out << "export: result " << result << " (" << Hex(result) << ")";
  if (_lastExportFailed) {
    _out << ": the export failed and no parameters file was written; "
            "add files to the list, or run with --trace to see which call failed\n";
    return {};
  }
  _out << "\n";
  // The text goes to the file piece by piece as WriteParametersFile hands it over, so a large
  // job's document is never held whole in memory.
  Write("parameters file", _parametersFile, [&](OutputFile& file) {
    WriteParametersFile(parameters, [&](std::string_view text) { file.Write(text); });
  });
  return {};
}

JobRunner::Outcome JobRunner::Show(Words&) {
  _out << PanelText(velsim::Describe(_panel));
  return {};
}

JobRunner::Outcome JobRunner::Dump(Words&) {
  _out << DumpState(velsim::Describe(_panel)).dump(2) << "\n";
  return {};
}

JobRunner::Outcome JobRunner::Snapshot(Words& words) {
  // The ending is compared with its case: "panel.SVG" is refused. The word is already absolute
  // here, so the message shows the full path.
  if (!words[1].ends_with(".svg")) return "the snapshot is an SVG picture; name a file ending in .svg, not " + words[1];
  // Checked before Write begins the file, so that a refused name leaves the run's own files
  // untouched.
  if (std::any_of(_runFiles.begin(), _runFiles.end(), [&](const std::string& file) { return SameFile(file, words[1]); }))
    return "the snapshot " + words[1] + " would take the place of the parameters file, the trace or the recorded job; "
           "name a file of its own";
  // The panel is described and drawn inside the callback, so no picture is made when the file
  // cannot be begun.
  Write("picture", words[1], [&](OutputFile& file) { file.Write(PanelPicture(velsim::Describe(_panel))); });
  return {};
}

}  // namespace velbatch
