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
  std::string message;        // for the user
  int status = kCannotWrite;  // the exit status of a run that this failure ends
  // True when the message starts with where the fault is ("job.txt:3: "), which a report
  // prints in place of the program's name.
  bool located = false;
};

// The one place where a failure meets the user: its message on `err` after the program's
// name ("velbatch: "), or as it is when it is located. Gives the failure's exit status.
int Report(const Failure& failure, std::ostream& err, std::string_view program);

namespace outcome {

// Ends the program, saying on standard error that a step's outcome was read the wrong
// way (`misread`: the value of a step that failed, or the fault of one that went
// through) and the fault's text, if any: a fault of the caller, in every build.
[[noreturn]] void Misread(std::string_view misread, std::string_view fault = {}) noexcept;

// The text of a fault, for Misread: its message, when it has one.
template <class Error>
std::string_view TextOf(const Error& error) {
  if constexpr (requires { std::string_view(error.message); }) return error.message;
  else return {};
}

}  // namespace outcome

// A value of T, or an Error. Test it first: true when the step went through. Reading the
// value of a failure (or the error of a value) ends the program, saying so (Misread).
template <class T, class Error = Failure>
class [[nodiscard]] Result {
public:
  Result(T value) : _outcome(std::in_place_index<0>, std::move(value)) {}
  Result(Error error) : _outcome(std::in_place_index<1>, std::move(error)) {}

  explicit operator bool() const noexcept { return _outcome.index() == 0; }
  T& operator*() { return ValueOf(*this); }
  const T& operator*() const { return ValueOf(*this); }
  T* operator->() { return &ValueOf(*this); }
  const T* operator->() const { return &ValueOf(*this); }
  const Error& Fault() const& { return FaultOf(*this); }
  Error Fault() && { return std::move(FaultOf(*this)); }

private:
  template <class Self>
  static auto& ValueOf(Self& self) {
    if (self._outcome.index() != 0)
      outcome::Misread("the value of a step that failed was read", outcome::TextOf(*std::get_if<1>(&self._outcome)));
    return *std::get_if<0>(&self._outcome);
  }
  template <class Self>
  static auto& FaultOf(Self& self) {
    if (self._outcome.index() != 1) outcome::Misread("the fault of a step that went through was read");
    return *std::get_if<1>(&self._outcome);
  }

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
  const Error& Fault() const& { return FaultOf(*this); }
  Error Fault() && { return std::move(FaultOf(*this)); }

private:
  template <class Self>
  static auto& FaultOf(Self& self) {
    if (!self._error) outcome::Misread("the fault of a step that went through was read");
    return *self._error;
  }

  std::optional<Error> _error;
};

// Nothing, or a Failure.
using Status = Result<void>;

}  // namespace velbatch

// In a function that gives a Status or a Result: takes the step's outcome, and when the
// step failed returns its fault, which the function's own outcome must be able to hold.
#define VELBATCH_RETURN_IF_FAILED(...)                                                                     \
  do {                                                                                                     \
    if (auto velbatchOutcome = (__VA_ARGS__); !velbatchOutcome) return std::move(velbatchOutcome).Fault(); \
  } while (false)

// In a function that gives a Status or a Result: sets `target` (a declaration, such as
// `auto file`, or something to assign to) to the value of the step's Result, or returns
// the step's fault when it failed. It is several statements: in the body of an `if` or
// a loop, give it braces.
#define VELBATCH_ASSIGN_OR_RETURN(target, ...) \
  VELBATCH_ASSIGN_OR_RETURN_IMPL(VELBATCH_CONCAT(velbatchOutcome, __LINE__), target, __VA_ARGS__)
#define VELBATCH_ASSIGN_OR_RETURN_IMPL(held, target, ...) \
  auto held = (__VA_ARGS__);                              \
  if (!held) return std::move(held).Fault();              \
  target = std::move(*held) /* NOLINT(bugprone-macro-parentheses): a declaration cannot be parenthesised */
#define VELBATCH_CONCAT(a, b) VELBATCH_CONCAT_IMPL(a, b)
#define VELBATCH_CONCAT_IMPL(a, b) a##b
