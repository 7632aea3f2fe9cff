// The job as the window holds it: every command that ran, in order, and among them the
// person's steps, which undo takes back and redo runs again.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velbatch {

class JobSteps {
public:
  using Words = std::vector<std::string>;

  // Whether the command acts on the panel (press, choose, ok, format...), rather than
  // only showing it or writing what it holds (export, show, dump, snapshot): what a replay
  // runs again, and what changes the job.
  static bool ActsOnPanel(const Words& words);

  // A command that ran, as a script would replay it: the job's own (a job script's), or
  // a part of the person's step being made.
  enum class Kind { Own, Step };
  void Add(Words words, Kind kind);
  // Ends the person's step being made: its commands are one step from now on, unless none
  // of them acts on the panel or they only open a box and cancel it. A step made ends
  // the redo of the steps undone, unless it is one of them run again (`redone`).
  void EndStep(bool redone = false);

  bool CanUndo() const;
  bool CanRedo() const { return !_undone.empty(); }
  // Takes the last step out of the job, for Redo; gives its commands.
  std::vector<Words> Undo();
  // The commands of the step last undone, to run again as a step of their own.
  std::vector<Words> Redo();

  // Every command of the job, in the order they ran.
  std::vector<Words> Commands() const;
  // Drops the commands from that one on (in the order of Commands).
  void DropFrom(std::size_t command);
  // A new job: no command, nothing to undo or redo, nothing changed.
  void Clear();

  // Whether the panel's commands differ from the job last opened or saved.
  bool Changed() const { return _revision != _saved; }
  void MarkSaved() { _saved = _revision; }

private:
  struct Command {
    Words words;
    int step;  // kOwn for the job's own, else the number of its step
  };
  static constexpr int kOwn = -1;

  std::vector<Command> _commands;
  std::size_t _open = 0;  // where the step being made starts among the commands
  int _steps = 0;         // the number of the next step
  std::vector<std::vector<Words>> _undone;
  unsigned long _revision = 0, _saved = 0;
};

}  // namespace velbatch
