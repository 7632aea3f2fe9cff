// How a step of the host gives its outcome: a Status (nothing, or why not) or a Result
// (the value, or why there is none). A Failure says why for the user and with which exit
// status a run it ends stops; a step whose callers need more than that (the line of a
// script, say) names its own error type instead.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace velbatch {

struct Failure {
  std::string message;  // for the user; empty when the step has already said it
  int status = 1;       // the exit status of a run that this failure ends
};

// Prints the failure's message on `err` after the program's name ("velbatch: "),
// unless it is empty; gives the failure's exit status.
inline int Report(const Failure& failure, std::ostream& err, std::string_view program) {
  if (!failure.message.empty()) err << program << failure.message << "\n";
  return failure.status;
}

// A value of T, or an Error. Reading the value of a failure (or the error of a value) is
// a fault of the caller: test the result first.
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

// Nothing, or a Failure: the outcome of a step that gives no value. Dropping it does not
// compile; test it as a Result (true when the step went through).
class [[nodiscard]] Status {
public:
  Status() = default;
  Status(Failure failure) : _failure(std::move(failure)) {}

  explicit operator bool() const noexcept { return !_failure; }
  // The failure; reading it of a step that went through is a fault of the caller.
  const Failure& Fault() const { return *_failure; }

private:
  std::optional<Failure> _failure;
};

}  // namespace velbatch
