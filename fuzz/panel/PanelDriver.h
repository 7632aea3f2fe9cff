// The panel driven as a state machine: a fresh session and panel per input, each user action
// applied to the panel and to the model, and the invariants it can break checked after it.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ExportCheck.h"
#include "InputSession.h"
#include "PanelModel.h"
#include "VELBatchFrame.h"
#include "velsim/sim/Observe.h"

class VELDlgCombo;
class VELDlgEditor;
class VELDlgMultiList;
class VELDlgPushButton;

namespace quondix::fuzz {

class PanelDriver {
public:
  // A fresh session with the panel's resources and a fully built panel.
  PanelDriver();
  // Destroys the panel as the host does, checks that nothing of it is left, and restarts
  // the session.
  ~PanelDriver();
  PanelDriver(const PanelDriver&) = delete;
  PanelDriver& operator=(const PanelDriver&) = delete;

  // The user's actions; each is a no-op where the user could not do it.
  void PressBrowse();
  void PressAdd();
  void PressRemove();
  void PressOptions();
  // In the open directory box: the directory, which the directory test answers so.
  void ChooseDirectory(const std::string& directory, int answer);
  void ChooseFiles(const std::vector<std::string>& paths);
  void Confirm();
  void Cancel();
  void SelectRows(const std::vector<int>& rows);
  void ChooseFormat(int position);
  // The host's export, its batch calls answered with the fault.
  void Export(const std::optional<BatchFault>& fault);
  // The host deletes the panel and makes a new one.
  void Recreate();

  // Faults: the k-th class-wide allocation of the next action fails (and, with
  // `fromThenOn`, every later one of it); the file-menu service refuses boxes.
  void FailAllocation(std::uint64_t k, bool fromThenOn);
  void RefuseBoxes(std::optional<std::int32_t> result);

  std::size_t RowCount() const { return _model.rows.size(); }

  // The invariants that the actions since the last check can have broken, against the
  // model: those that cost little after every action, the rows, the boxes and the
  // dialogs only after an action that reaches them. Aborts on the first broken one.
  void Check();
  // Every invariant of the panel against the model, whatever the actions reached.
  void CheckAll() const;

private:
  // What an action reaches beyond the invariants that Check always looks at.
  enum Reach : unsigned { kRows = 1, kBoxes = 2, kDialogs = 4, kEverything = kRows | kBoxes | kDialogs };

  struct OpenBox {
    velsim::BoxRecord* record = nullptr;
    std::size_t order = 0;  // its place among the session's boxes
  };

  void MakePanel();
  void DestroyPanel();
  // Runs the action with the pending allocation fault armed; true when it failed.
  template <class Action>
  bool WithFault(Action action);
  void Open(bool directory, OpenBox& box, const std::optional<std::string>& start);
  // The box the user acts in: the one opened last.
  const OpenBox* Latest() const;
  void ConfirmDirectory();
  void ConfirmFiles();
  void ExpectMessage(bool shown, const char* window);
  void Closed(OpenBox& box, bool hidden);
  void CheckRows() const;
  void CheckBoxes() const;
  void CheckParts(unsigned reached) const;

  InputSession _session;  // made first, ended last: the panel goes before the session restarts
  std::unique_ptr<VELBatchFrame> _panel;
  VELDlgMultiList* _list = nullptr;
  VELDlgEditor* _editor = nullptr;
  VELDlgCombo* _combo = nullptr;
  // The buttons, found once for each panel and pressed as the user presses them.
  VELDlgPushButton* _remove = nullptr;
  VELDlgPushButton* _browse = nullptr;
  VELDlgPushButton* _add = nullptr;
  VELDlgPushButton* _options = nullptr;
  PanelModel _model;
  OpenBox _dirBox, _fileBox;
  std::vector<const velsim::BoxRecord*> _closed;  // closed by the panel
  std::size_t _boxesMade = 0;
  std::size_t _messages = 0;
  std::optional<std::pair<std::uint64_t, velsim::AllocationFaults::Mode>> _fault;
  bool _refusing = false;
  unsigned _reached = kEverything;  // since the last check
};

}  // namespace quondix::fuzz
