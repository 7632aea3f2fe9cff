// The job's commands and the steps that undo takes back.
// SPDX-License-Identifier: Apache-2.0
#include "JobSteps.h"

#include <algorithm>
#include <array>

namespace velbatch {

namespace {

bool Named(const JobSteps::Words& words, std::string_view name) { return !words.empty() && words.front() == name; }

}  // namespace

// Commands that only show or write out the panel's state do not count as changes; neither does an
// empty command.
bool JobSteps::ActsOnPanel(const Words& words) {
  constexpr std::array<std::string_view, 4> kShowing = {"export", "show", "dump", "snapshot"};
  return !words.empty() && std::find(kShowing.begin(), kShowing.end(), words.front()) == kShowing.end();
}

// A person's commands gather under the number _steps from _open onwards until EndStep closes them
// as one step. The job's own commands get kOwn, which Undo passes over.
void JobSteps::Add(Words words, Kind kind) {
  if (ActsOnPanel(words)) ++_revision;
  if (kind == Kind::Own) {
    // The job's own commands come between steps, never inside one.
    EndStep();
    _commands.push_back({std::move(words), kOwn});
    _open = _commands.size();
    return;
  }
  _commands.push_back({std::move(words), _steps});
}

// Closes the commands from _open onwards. With none there, `acts` is false and nothing changes, so
// an extra call does no harm.
void JobSteps::EndStep(bool redone) {
  const auto begin = _commands.begin() + static_cast<std::ptrdiff_t>(_open);
  const bool acts = std::any_of(begin, _commands.end(), [](const Command& c) { return ActsOnPanel(c.words); });
  // A box opened and cancelled (a file dialog closed without a choice, a refused drop)
  // leaves the panel as it was.
  const bool boxCancelled =
      std::any_of(begin, _commands.end(), [](const Command& c) { return Named(c.words, "cancel"); }) &&
      std::all_of(begin, _commands.end(), [](const Command& c) {
        // Press then cancel makes no step; a "choose" among them does.
        return Named(c.words, "press") || Named(c.words, "cancel") || !ActsOnPanel(c.words);
      });
  if (!acts || boxCancelled) {
    // These commands stay in the job, but undo no longer sees them.
    for (auto command = begin; command != _commands.end(); ++command) command->step = kOwn;
  } else {
    ++_steps;
    // A new step makes the undone ones stale; a redone step keeps them for further redos.
    if (!redone) _undone.clear();
  }
  _open = _commands.size();
}

bool JobSteps::CanUndo() const {
  return std::any_of(_commands.begin(), _commands.begin() + static_cast<std::ptrdiff_t>(_open),
                     [](const Command& c) { return c.step != kOwn; });
}

std::vector<JobSteps::Words> JobSteps::Undo() {
  // The search relies on kOwn being lower than every step number.
  int last = kOwn;
  for (auto command = _commands.begin(); command != _commands.begin() + static_cast<std::ptrdiff_t>(_open); ++command)
    last = std::max(last, command->step);
  std::vector<Words> undone;
  if (last == kOwn) return undone;
  // With steps 3, kOwn, 4, 4, both commands of step 4 go, in their order, and the kOwn one stays.
  std::erase_if(_commands, [&](Command& c) {
    if (c.step != last) return false;
    undone.push_back(std::move(c.words));
    return true;
  });
  _open = _commands.size();
  _undone.push_back(undone);
  ++_revision;
  return undone;
}

// Only hands back the step undone last; its commands rejoin the job through Add, then EndStep with
// `redone` set.
std::vector<JobSteps::Words> JobSteps::Redo() {
  if (_undone.empty()) return {};
  std::vector<Words> redone = std::move(_undone.back());
  _undone.pop_back();
  return redone;
}

std::vector<JobSteps::Words> JobSteps::Commands() const {
  std::vector<Words> commands;
  commands.reserve(_commands.size());
  for (const Command& command : _commands) commands.push_back(command.words);
  return commands;
}

void JobSteps::DropFrom(std::size_t command) {
  if (command >= _commands.size()) return;
  _commands.erase(_commands.begin() + static_cast<std::ptrdiff_t>(command), _commands.end());
  // With five commands and _open at 3, dropping from 2 moves _open to 2, while dropping from 4
  // leaves it at 3.
  _open = std::min(_open, _commands.size());
  ++_revision;
}

// Steps, undone steps and revision all start over together.
void JobSteps::Clear() { *this = JobSteps(); }

}  // namespace velbatch
