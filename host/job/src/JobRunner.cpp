// The commands of a job, each a few user actions through the control surface.
// SPDX-License-Identifier: Apache-2.0
#include "job/JobRunner.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <iterator>
#include <memory>
#include <optional>

#include "PanelNames.h"
#include "VELDlgCombo.h"
#include "VELDlgMultiList.h"
#include "VELDlgPushButton.h"
#include "base/Shown.h"
#include "files/FileIdentity.h"
#include "files/OutputFile.h"
#include "job/ChosenPath.h"
#include "job/FileKinds.h"
#include "render/PanelPicture.h"
#include "render/PanelText.h"
#include "render/ParametersFile.h"
#include "render/StateJson.h"
#include "velsim/records/StringAccess.h"
#include "velsim/sim/Observe.h"
#include "velsim/sim/RealPathCacheScope.h"
#include "velsim/sim/User.h"
#include "velsim/sim/Widgets.h"

namespace velbatch {

namespace fs = std::filesystem;

// Runs a job's commands against the panel, looking each up in one table of these rows. A row
// bounds the number of words after the command's name and gives the member that carries it out.
// Run hands the words to RunCommand, which checks them against the row, makes paths absolute in
// place, asks the admission and only then calls the member. User input goes through velsim::User,
// while export, show, dump and snapshot read the panel and print or write files. A failed export
// or write does not stop the job: it sets a flag that ExitStatus reads.
struct JobRunner::Command {
  const char* name;
  std::size_t minArgs, maxArgs;
  const char* usage;
  Status (JobRunner::*run)(Words&);
  bool takesPaths = false;  // every word after the name is a path, made absolute before the run
};

namespace {

// The largest std::size_t, so the test args > maxArgs can never refuse a command that takes any
// number of words.
constexpr std::size_t kAny = ~std::size_t{0};

// Makes each word the absolute path it names, in its place. On failure: the fault of the
// first word that cannot be made absolute, which is left empty.
Status MakeAbsolute(std::vector<std::string>::iterator word, std::vector<std::string>::iterator end,
                    const fs::path& base) {
  for (; word != end; ++word) {
    VELBATCH_ASSIGN_OR_RETURN(*word, AbsolutePath(std::move(*word), base));
  }
  return {};
}

// The panel's one widget of that name and class, or why there is none. It stays the
// panel's until input reaches the panel; input refused as invalid reaches nothing.
template <class Widget>
Result<const Widget*> Lookup(const VELDialog& panel, std::string_view name) {
  // The refusal has to come before the cast: Format and Select dereference the pointer they get
  // here without a null test of their own.
  if (std::optional<std::string> why = velsim::WhyNotFoundAs<Widget>(panel, name)) return Failure{std::move(*why)};
  return dynamic_cast<const Widget*>(velsim::FindNamed(panel, name));
}

// Reads a whole word as a row or line number. The parse must end at the word's end, so "12a" gives
// nothing; "-1" parses but is refused as negative, and a number too large for int gives nothing
// either. "007" gives 7.
std::optional<int> Number(const std::string& word) {
  int value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size() || value < 0) return std::nullopt;
  return value;
}

std::string Joined(const std::vector<std::string>& texts) {
  std::string joined;
  for (const std::string& text : texts) joined += (joined.empty() ? "" : ", ") + text;
  return joined;
}

// Walks the widget tree depth first, so a button comes before the buttons nested in it and
// siblings keep the panel's order.
void CollectButtons(const velsim::WidgetView& widget, std::vector<std::string>& names) {
  if (widget.className == "VELDlgPushButton") names.push_back(widget.name);
  for (const velsim::WidgetView& child : widget.children) CollectButtons(child, names);
}

// The panel as its drawings show it: every text escaped as messages show them, so that a
// name can neither drive the terminal nor break a row of the list in two.
velsim::WidgetView Shown(velsim::WidgetView view) {
  const auto escape = [](std::string& text) { text = Escaped(text); };
  escape(view.title);
  if (view.combo) std::for_each(view.combo->lines.begin(), view.combo->lines.end(), escape);
  if (view.editor) escape(view.editor->text);
  if (view.list) {
    for (velsim::ListColumn& column : view.list->columns) escape(column.title);
    for (std::vector<std::string>& row : view.list->rows) std::for_each(row.begin(), row.end(), escape);
  }
  std::for_each(view.settingsNames.begin(), view.settingsNames.end(), escape);
  for (velsim::WidgetView& child : view.children) child = Shown(std::move(child));
  return view;
}

std::string Hex(std::int32_t code) {
  char text[16];
  // The cast to unsigned shows a negative code by its bits: -2147467259 prints as 0x80004005. Ten
  // characters and the closing NUL fit in the buffer.
  std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(code));
  return text;
}

}  // namespace

const std::vector<JobRunner::Command>& JobRunner::Commands() {
  // Built once, on the first call, and never changed, so the pointers that CommandNamed gives out
  // stay good. The order of the rows is the order in which help and the message on an unknown
  // command list them.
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

const JobRunner::Command* JobRunner::CommandNamed(std::string_view name) {
  const auto command =
      std::find_if(Commands().begin(), Commands().end(), [&](const Command& known) { return name == known.name; });
  return command == Commands().end() ? nullptr : &*command;
}

bool JobRunner::IsCommand(std::string_view name) { return CommandNamed(name) != nullptr; }

bool JobRunner::TakesPaths(std::string_view name) {
  const Command* command = CommandNamed(name);
  return command && command->takesPaths;
}

// The parameters file written while the panel exports, as the batch parameters keep each
// entry: its pieces reach the new file, and the disk, as the panel makes them, where the
// file could otherwise start only once the export ended. Nothing of it takes the target's
// place until it is committed; dropped, it leaves the old file as it was and no temporary
// file.
class JobRunner::ExportStream {
public:
  ExportStream(VELBatchParameters& parameters, OutputFile file)
      : _parameters(parameters), _file(std::move(file)), _stream(_write) {
    velsim::WatchBatchEntries(parameters, [this](velsim::BatchSection section, const velsim::BatchEntry& entry) {
      // Called inside the panel's call, into which nothing may be thrown: a text the
      // stream cannot write, or memory running out, ends the stream, and the file
      // written whole after the export meets the same fault where it is reported.
      try {
        _going = _going && _stream.Add(section, entry);
      } catch (...) {
        _going = false;
      }
    });
  }
  ExportStream(const ExportStream&) = delete;
  ExportStream& operator=(const ExportStream&) = delete;
  ~ExportStream() { velsim::WatchBatchEntries(_parameters, {}); }

  // Ends the file when every entry of the parameters was written in its order, and puts
  // it in the target's place: the outcome. Nothing, when the file must be written whole.
  std::optional<Status> Commit() {
    if (!_going || !_stream.Finish(_parameters)) return std::nullopt;
    if (!_written) return _written;
    return _file.Commit();
  }

private:
  VELBatchParameters& _parameters;
  OutputFile _file;
  Status _written;  // the first write that failed, after which nothing more is written
  const std::function<void(std::string_view)> _write = [this](std::string_view piece) {
    if (_written) _written = _file.Write(piece);
  };
  ParametersFileStream _stream;
  bool _going = true;
};

std::vector<std::string> JobRunner::ButtonNames() const {
  std::vector<std::string> names;
  CollectButtons(velsim::Describe(_panel), names);
  return names;
}

JobRunner::JobRunner(VELBatchFrame& panel, std::ostream& out, Reporter report, std::string parametersFile,
                     RunFiles files)
    : _panel(panel),
      _out(out),
      _report(std::move(report)),
      _parametersFile(std::move(parametersFile)),
      _files(std::move(files)),
      _parametersPlace(HeldPlace(_files, FileKind::kParameters)) {}

JobRunner::JobRunner(VELBatchFrame& panel, const JobRunner& before)
    : _panel(panel),
      _out(before._out),
      _report(before._report),
      _parametersFile(before._parametersFile),
      _files(before._files),
      _parametersPlace(before._parametersPlace),
      _lastExportFailed(before._lastExportFailed),
      _failureStatus(before._failureStatus),
      _stop(before._stop) {}

int JobRunner::ExitStatus() const { return std::max(_lastExportFailed ? kCannotWrite : 0, _failureStatus); }

void JobRunner::Fail(Failure failure, const OutputPlace* place) {
  _failureStatus = std::max(_failureStatus, failure.status);
  if (_stop && place && !place->Unchanged()) _stop = std::move(failure);
  else _report(failure);
}

Status JobRunner::Clash(const RunFile& file) const {
  VELBATCH_RETURN_IF_FAILED(velbatch::Clash(file, _files));
  VELBATCH_RETURN_IF_FAILED(velbatch::Clash(file, SessionResourceFiles()));
  return velbatch::Clash(file, ProgramFiles());
}

Status JobRunner::Admit(const RunFile& output) const {
  VELBATCH_RETURN_IF_FAILED(Clash(output));
  return MayReplace(output);
}

Result<std::vector<std::string>> JobRunner::Run(Words words, const fs::path& base, const Admission& admit) {
  if (Status ran = Perform(words, base, admit); !ran) return ran.Fault();
  return words;
}

Status JobRunner::RunOnly(Words words, const fs::path& base) {
  _wordsGivenBack = false;
  const struct GivenBackAgain {
    bool& given;
    ~GivenBackAgain() { given = true; }
  } again{_wordsGivenBack};
  return Perform(words, base, {});
}

Status JobRunner::Perform(Words& words, const fs::path& base, const Admission& admit) {
  // A message quotes the command's words as they were typed and as they were made
  // absolute; only the long ones are cut, so only those are kept aside.
  Words longWords;
  const auto keepLong = [&] {
    std::copy_if(words.begin(), words.end(), std::back_inserter(longWords),
                 [](const std::string& word) { return word.size() > kShownWordLimit; });
  };
  keepLong();
  const Status ran = RunCommand(words, base, admit);
  if (ran) return {};
  keepLong();
  return Failure{Escaped(WithWordsCut(ran.Fault().message, longWords))};
}

Status JobRunner::RunCommand(Words& words, const fs::path& base, const Admission& admit) {
  const Command* command = CommandNamed(words.front());
  if (!command) return Failure{"unknown command '" + words.front() + "'; the commands are: " + Joined(CommandUsages())};
  const std::size_t args = words.size() - 1;
  if (args < command->minArgs || args > command->maxArgs) return Failure{std::string("usage: ") + command->usage};
  if (command->takesPaths) {
    if (std::any_of(words.begin() + 1, words.end(), [](const std::string& word) { return word.empty(); }))
      return Failure{"an empty path names no file or directory; give the path of each one"};
    VELBATCH_RETURN_IF_FAILED(MakeAbsolute(words.begin() + 1, words.end(), base));
  }
  if (admit) VELBATCH_RETURN_IF_FAILED(admit(words));
  return (this->*command->run)(words);
}

void JobRunner::Write(const char* what, const std::string& path, const std::shared_ptr<const OutputPlace>& place,
                      const std::function<Status(OutputFile&)>& produce) {
  const Status written = [&]() -> Status {
    VELBATCH_ASSIGN_OR_RETURN(OutputFile file, OutputFile::Begin(path, place));
    VELBATCH_RETURN_IF_FAILED(produce(file));
    return file.Commit();
  }();
  Written(what, path, place.get(), written);
}

void JobRunner::Written(const char* what, const std::string& path, const OutputPlace* place, const Status& written) {
  if (!written)
    return Fail(
        {"cannot write the " + std::string(what) + " " + Escaped(path) + ": " + Escaped(written.Fault().message) +
         "; choose a path in a directory that exists and that you may write to"},
        place);
  _out << what << ": " << Escaped(path) << "\n";
}

Status JobRunner::InputStatus(velsim::Input input, const std::string& disabledNote, std::string invalid) {
  switch (input) {
    case velsim::Input::Delivered: return {};
    case velsim::Input::Disabled: _out << Escaped(disabledNote) << ", nothing happened\n"; return {};
    case velsim::Input::Blocked: return Failure{"a message window is open; close it first"};
    case velsim::Input::Invalid: return Failure{std::move(invalid)};
  }
  return {};
}

Status JobRunner::Press(Words& words) {
  if (const auto button = Lookup<VELDlgPushButton>(_panel, words[1]); !button)
    return Failure{button.Fault().message + "; press names a push button of the panel"};
  return InputStatus(velsim::User(_panel).Press(words[1]), "press " + words[1] + ": the button is disabled",
                     "the button " + words[1] + " took no press");
}

Status JobRunner::Choose(Words& words) {
  const velsim::BoxRecord* open = velsim::User::OpenBox();
  if (!open) return Failure{"no selection box is open; press the button that opens one first"};
  const auto paths = words.begin() + 1;
  for (auto path = paths; path != words.end(); ++path) VELBATCH_RETURN_IF_FAILED(CheckNoBackslashInNames(*path));
  if (!open->IsDirectoryBox()) {
    // The box keeps its copy of the paths; the words stay the command's, as it ran, for a
    // caller that has them back.
    velsim::User::ChooseFiles(_wordsGivenBack
                                  ? Words(paths, words.end())
                                  : Words(std::make_move_iterator(paths), std::make_move_iterator(words.end())));
    return {};
  }
  if (words.size() != 2)
    return Failure{"the open box " + open->name + " chooses one directory, and " + std::to_string(words.size() - 1) +
                   " paths were given"};
  velsim::User::ChooseDirectory(*paths);
  return {};
}

Status JobRunner::Ok(Words&) {
  // Only Invalid fails the command; with any other result the job goes on.
  if (velsim::User::Confirm() == velsim::Input::Invalid) return Failure{"no selection box is open to confirm"};
  return {};
}

Status JobRunner::Cancel(Words&) {
  if (velsim::User::Cancel() == velsim::Input::Invalid) return Failure{"no selection box is open to cancel"};
  return {};
}

Status JobRunner::Format(Words& words) {
  VELBATCH_ASSIGN_OR_RETURN(const VELDlgCombo* combo, Lookup<VELDlgCombo>(_panel, quondix::panel::kFormatCombo));
  velsim::User user(_panel);
  const std::optional<int> position = Number(words[1]);
  const velsim::Input input = position ? user.ChooseLine(quondix::panel::kFormatCombo, *position)
                                       : user.ChooseLine(quondix::panel::kFormatCombo, words[1]);
  if (input != velsim::Input::Invalid) return InputStatus(input, "format: the combo is disabled", {});
  const std::vector<std::string> lines = velsim::Describe(*combo).combo->lines;
  return Failure{"the format combo has no line " + words[1] + "; its lines (from 0) are: " + Joined(lines)};
}

Status JobRunner::Select(Words& words) {
  std::vector<int> rows;
  for (auto word = words.begin() + 1; word != words.end(); ++word) {
    const std::optional<int> row = Number(*word);
    if (!row) return Failure{"'" + *word + "' is no row number; rows count from 0"};
    rows.push_back(*row);
  }
  VELBATCH_ASSIGN_OR_RETURN(const VELDlgMultiList* list, Lookup<VELDlgMultiList>(_panel, quondix::panel::kFileList));
  const velsim::Input input = velsim::User(_panel).SelectRows(quondix::panel::kFileList, rows);
  if (input != velsim::Input::Invalid) return InputStatus(input, "select: the file list is disabled", {});
  const std::size_t count = velsim::Describe(*list).list->rows.size();
  return Failure{"the file list has " + std::to_string(count) + " rows, numbered from 0"};
}

Status JobRunner::Export(Words&) {
  VELBatchParameters parameters;
  const std::unique_ptr<ExportStream> streamed = StreamInto(parameters);
  int status = 0;
  const HRESULT result = [&] {
    // The rows of a job share a handful of directories: each is resolved once for this
    // call, and nothing resolved before it is trusted in it.
    const velsim::RealPathCacheScope resolvedOnce;
    return _panel.FillParametersFile(parameters, status, nullptr);
  }();
  velsim::TheJournal().Record({"VELBatchFrame::FillParametersFile",
                               {std::string(velsim::TextOf(_panel.GetName())), std::int64_t{status}, nullptr},
                               std::int64_t{result}});
  _lastExportFailed = result < 0;
  _out << "export: result " << result << " (" << Hex(result) << ")";
  if (_lastExportFailed) {
    _out << ": the export failed and no parameters file was written; "
            "add files to the list, or run with --trace to see which call failed\n";
    return {};
  }
  _out << "\n";
  if (const std::optional<Status> written = streamed ? streamed->Commit() : std::nullopt) {
    Written("parameters file", _parametersFile, _parametersPlace.get(), *written);
    return {};
  }
  Write("parameters file", _parametersFile, _parametersPlace, [&](OutputFile& file) {
    Status written;
    WriteParametersFile(parameters, [&](std::string_view text) {
      if (written) written = file.Write(text);
    });
    return written;
  });
  return {};
}

std::unique_ptr<JobRunner::ExportStream> JobRunner::StreamInto(VELBatchParameters& parameters) const {
  // A stream (standard output, a device, a pipe) gets the file after the export's line,
  // and only when the export went through: it is never opened before.
  if (_parametersFile == "-" || IsStream(_parametersFile)) return nullptr;
  auto begun = OutputFile::Begin(_parametersFile, _parametersPlace);
  if (!begun || begun->IsStream()) return nullptr;  // the write after the export says why
  return std::make_unique<ExportStream>(parameters, std::move(*begun));
}

Status JobRunner::Show(Words&) {
  _out << PanelText(Shown(velsim::Describe(_panel)));
  return {};
}

Status JobRunner::Dump(Words&) {
  _out << DumpState(velsim::Describe(_panel)).dump(2) << "\n";
  return {};
}

Status JobRunner::Snapshot(Words& words) {
  if (!words[1].ends_with(".svg"))
    return Failure{"the snapshot is an SVG picture; name a file ending in .svg, not " + words[1]};
  const RunFile snapshot{words[1], "the snapshot " + words[1], true, FileKind::kSvgPicture,
                         OutputPlace::Hold(words[1])};
  VELBATCH_RETURN_IF_FAILED(Admit(snapshot));
  Write("picture", snapshot.path, snapshot.place,
        [&](OutputFile& file) { return file.Write(PanelPicture(Shown(velsim::Describe(_panel)))); });
  return {};
}

}  // namespace velbatch
