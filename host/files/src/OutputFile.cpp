// Whole-or-nothing file writes, shared by every system: the target's sink chosen, what a
// replacing file writes gathered into large writes, and standard output as a stream.
// SPDX-License-Identifier: Apache-2.0
#include "files/OutputFile.h"

#include <iostream>
#include <random>
#include <system_error>

#include "OutputFileSink.h"
#include "velsim/records/Utf8Paths.h"

namespace velbatch {

namespace {

constexpr std::size_t kBufferSize = 1 << 16;

// "-": the run's own standard output, the stream that show and dump print to.
class StandardOutput : public OutputFile::Sink {
public:
  Status Write(std::string_view text) override {
    if (std::cout.write(text.data(), static_cast<std::streamsize>(text.size())).flush()) return {};
    return Failure{kIncomplete};
  }
  Status Finish() override {
    if (std::cout.flush()) return {};
    return Failure{kIncomplete};
  }

private:
  static constexpr const char* kIncomplete =
      "standard output could not take all of it (a full device or a closed pipe)";
  bool IsStream() const override { return true; }
};

}  // namespace

namespace output {

// Random, not made from the process id: that would clash with the leftover of a killed
// run (or a run in another container); short, as a long target name leaves no room for
// a suffix.
std::string TemporaryName() {
  static std::mt19937_64 random{std::random_device{}()};
  constexpr char digits[] = "0123456789abcdef";
  std::string name = ".velbatch-";
  std::uint64_t bits = random();
  for (int i = 0; i < 12; ++i, bits >>= 4) name += digits[bits & 15];
  return name + ".tmp";
}

std::string ErrnoText(int error) { return std::generic_category().message(error); }

}  // namespace output

OutputFile::OutputFile(std::unique_ptr<Sink> sink) : _sink(std::move(sink)) {
  if (!_sink->IsStream()) _buffer.reserve(kBufferSize);
}
OutputFile::OutputFile(OutputFile&&) noexcept = default;
OutputFile& OutputFile::operator=(OutputFile&&) noexcept = default;
OutputFile::~OutputFile() = default;

Result<OutputFile> OutputFile::Begin(const std::string& path, std::shared_ptr<const OutputPlace> place) {
  if (path == "-") return OutputFile(std::make_unique<StandardOutput>());
  const std::filesystem::path target = velsim::PathFromUtf8(path);
  if (!target.has_filename()) return Failure{"it names a directory, not a file"};
  if (!place) place = OutputPlace::Hold(path);
  VELBATCH_RETURN_IF_FAILED(place->Unchanged());
  VELBATCH_ASSIGN_OR_RETURN(auto sink, output::OpenTarget(target, std::move(place)));
  return OutputFile(std::move(sink));
}

Status OutputFile::Hand(std::string_view text) {
  if (_written) _written = _sink->Write(text);
  return _written;
}

Status OutputFile::Write(std::string_view text) {
  if (_sink->IsStream()) return Hand(text);
  if (_buffer.size() + text.size() > kBufferSize) {
    VELBATCH_RETURN_IF_FAILED(Hand(_buffer));
    _buffer.clear();
  }
  if (text.size() >= kBufferSize) return Hand(text);
  _buffer.append(text);
  return _written;
}

Status OutputFile::Commit() {
  Status finished = Hand(_buffer);
  _buffer.clear();
  if (finished) finished = _sink->Finish();
  _sink.reset();  // removes a temporary file that is still there
  return finished;
}

bool OutputFile::IsStream() const { return _sink->IsStream(); }

Status WriteWhole(const std::string& path, std::string_view content, std::shared_ptr<const OutputPlace> place) {
  VELBATCH_ASSIGN_OR_RETURN(OutputFile file, OutputFile::Begin(path, std::move(place)));
  VELBATCH_RETURN_IF_FAILED(file.Write(content));
  return file.Commit();
}

}  // namespace velbatch
