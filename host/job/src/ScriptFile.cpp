// Reading a job script and running it.
// SPDX-License-Identifier: Apache-2.0
#include "job/ScriptFile.h"

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <sys/types.h>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

#include "base/Doing.h"
#include "base/Shown.h"
#include "velsim/records/Utf8Paths.h"

namespace velbatch {

namespace {

namespace fs = std::filesystem;

#ifdef _WIN32
std::size_t FileSize(int descriptor) {
  struct _stat64 status = {};
  return _fstat64(descriptor, &status) == 0 && (status.st_mode & _S_IFREG) ? static_cast<std::size_t>(status.st_size)
                                                                           : 0;
}
int OpenToRead(const std::string& name) { return _wopen(velsim::PathFromUtf8(name).c_str(), _O_RDONLY | _O_BINARY); }
long long ReadSome(int descriptor, std::vector<char>& buffer) {
  return _read(descriptor, buffer.data(), static_cast<unsigned>(buffer.size()));
}
void Close(int descriptor) { _close(descriptor); }
#else
std::size_t FileSize(int descriptor) {
  struct stat status = {};
  return fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) ? static_cast<std::size_t>(status.st_size) : 0;
}
int OpenToRead(const std::string& name) { return open(name.c_str(), O_RDONLY | O_CLOEXEC); }
long long ReadSome(int descriptor, std::vector<char>& buffer) { return read(descriptor, buffer.data(), buffer.size()); }
void Close(int descriptor) { close(descriptor); }
#endif

// Where the script's bytes come from: standard input ("-"), or the file opened for
// reading, closed with it.
class Source {
public:
  explicit Source(const std::string& name) : _descriptor(name == "-" ? 0 : OpenToRead(name)), _owned(name != "-") {}
  ~Source() {
    if (_owned && _descriptor >= 0) Close(_descriptor);
  }
  Source(const Source&) = delete;
  Source& operator=(const Source&) = delete;

  // False when the file could not be opened (errno says why).
  bool Opened() const { return _descriptor >= 0; }
  // The size of a file, 0 for a stream or what cannot be told.
  std::size_t Size() const { return FileSize(_descriptor); }
  // The next bytes into the buffer: how many, 0 at the end, -1 on a failure (errno says why).
  long long Read(std::vector<char>& buffer) const {
    for (;;) {
      const long long got = ReadSome(_descriptor, buffer);
      if (got >= 0 || errno != EINTR) return got;
    }
  }

private:
  int _descriptor;
  bool _owned;
};

// Reads the source to its end through the reader, which refuses the script at its first
// fault; a read that fails is no end of the script. On failure: the errno of that read.
Result<ScriptCheck, int> ReadThrough(const Source& source, ScriptReader& reader) {
  std::vector<char> buffer(1 << 16);
  for (;;) {
    const long long got = source.Read(buffer);
    if (got < 0) return errno;
    if (got == 0) return reader.Finish();
    if (auto read = reader.Add({buffer.data(), static_cast<std::size_t>(got)}); !read) return read;
  }
}

// The fault at the line of the script, located there.
Failure AtLine(const Script& script, int line, const std::string& message, int status = kBadScript) {
  return {Escaped(script.shownName) + ":" + std::to_string(line) + ": " + message, status, true};
}

Failure Unreadable(const std::string& name, int error) {
  if (name == "-")
    return {"cannot read the job script from standard input: " + std::string(std::strerror(error)) +
                "; name a script file, or give velbatch a standard input it can read",
            kBadScript};
  return {"cannot read the job script " + Escaped(name) + ": " + std::strerror(error) +
              "; check the name and that you may read it",
          kBadScript};
}

}  // namespace

Result<Script> ReadScript(const std::string& name) {
  const Doing doing("reading the job script", name == "-" ? "from standard input" : name);
  std::error_code error;
  Script script{name == "-" ? "<stdin>" : name, fs::current_path(error), {}};
  if (name != "-") {
    const fs::path path = velsim::PathFromUtf8(name);
    if (fs::is_directory(path, error))
      return Failure{"cannot read the job script " + Escaped(name) + ": it is a directory; name a script file",
                     kBadScript};
    script.directory = fs::absolute(path, error).parent_path();
  }
  const Source source(name);
  if (!source.Opened()) return Unreadable(name, errno);
  ScriptReader reader;
  reader.Expect(source.Size());
  const auto read = ReadThrough(source, reader);
  if (!read) return Unreadable(name, read.Fault());
  ParsedScript parsed = *read ? ParseJobScript(reader.Content()) : ParsedScript(read->Fault());
  if (!parsed) return AtLine(script, parsed.Fault().line, parsed.Fault().message);
  script.commands = std::move(*parsed);
  return script;
}

Status RunScript(JobRunner& runner, Script& script, const std::function<void(const std::vector<std::string>&)>& ran) {
  for (ScriptCommand& command : script.commands) {
    const Doing doing("running line", script.shownName, command.line);
    Status outcome;
    if (!ran) {
      outcome = runner.RunOnly(std::move(command.words), script.directory);
    } else if (auto words = runner.Run(std::move(command.words), script.directory)) {
      ran(*words);
    } else {
      outcome = words.Fault();
    }
    if (!outcome) return AtLine(script, command.line, outcome.Fault().message);
    if (const Status& going = runner.Continuing(); !going)
      return AtLine(script, command.line, going.Fault().message, going.Fault().status);
  }
  return {};
}

}  // namespace velbatch
