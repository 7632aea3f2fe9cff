// How a step of the host gives its outcome: a Status (nothing, or why not) or a Result
// (the value, or why there is none), neither of which can be dropped. A Failure says why
// for the user and with which exit status a run it ends stops; a step whose callers need
// more than that (the line of a script, say) names its own error type instead.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace velbatch {

// The exit statuses of the host's programs.
constexpr int kCannotWrite = 1;  // a file could not be written, or the last export failed
constexpr int kBadScript = 2;    // a line or the script cannot be run, or the command line is wrong
constexpr int kBadPlugin = 3;    // the plug-in cannot be loaded, or made no panel

struct Failure {
  std::string message;        // for the user; empty when the step has already said it
  int status = kCannotWrite;  // the exit status of a run that this failure ends
  // True when the message starts with where the fault is ("job.txt:3: "), which a report
  // prints in place of the program's name.
  bool located = false;
};

// Prints the failure's message on `err` after the program's name ("velbatch: "), or as
// it is when it is located; nothing when it is empty. Gives the failure's exit status.
inline int Report(const Failure& failure, std::ostream& err, std::string_view program) {
  if (failure.message.empty()) return failure.status;
  if (!failure.located) err << program << ": ";
  err << failure.message << "\n";
  return failure.status;
}

// A value of T, or an Error. Test it first: true when the step went through. Reading the
// value of a failure (or the error of a value) is a fault of the caller.
template <class T, class Error = Failure>
class [[nodiscard]] Result {
public:
  Result(T value) : _outcome(std::in_place_index<0>, std::move(value)) {}
  Result(Error error) : _outcome(std::in_place_index<1>, std::move(error)) {}

  explicit operator bool() const noexcept { return _outcome.index() == 0; }
  T& operator*() { return std::get<0>(_outcome); }
  const T& operator*() const { return std::get<0>(_outcome); }
  T* operator->() { return &std::get<0>(_outcome); }
  const T* operator->() const { return &std::get<0>(_outcome); }
  const Error& Fault() const { return std::get<1>(_outcome); }

private:
  std::variant<T, Error> _outcome;
};

// Nothing, or an Error: the outcome of a step that gives no value. Made empty, it says
// the step went through (`return {};`).
template <class Error>
class [[nodiscard]] Result<void, Error> {
public:
  Result() = default;
  Result(Error error) : _error(std::move(error)) {}

  explicit operator bool() const noexcept { return !_error; }
  const Error& Fault() const { return *_error; }

private:
  std::optional<Error> _error;
};

// Nothing, or a Failure.
using Status = Result<void>;

}  // namespace velbatch
