// The stand-in's selection box, and the record of every box made in the session, so
// that the control surface can act in the open box and see each box's whole life.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "VELDlgDialog.h"
#include "VELFileMenuExport.h"
#include "VELIFmuDialogBox.h"
#include "VELNotification.h"
#include "velsim/records/BoxRecord.h"
#include "velsim/records/Journal.h"

namespace velsim::standin {

class VELFILEMENU_API BoxRegistry {
public:
  static BoxRegistry& Get();
  // One registry a process; an exported class would otherwise export copies of it too.
  BoxRegistry(const BoxRegistry&) = delete;
  BoxRegistry& operator=(const BoxRegistry&) = delete;

  BoxRecord& Add(BoxRecord record);
  const std::vector<std::unique_ptr<BoxRecord>>& Boxes() const { return _boxes; }
  // The box the user can act in: the latest open one, or null.
  BoxRecord* OpenBox();
  void Reset();

  // When set, the service makes no box and answers this (negative, or 0 with no box).
  std::optional<HRESULT> refusal;

private:
  BoxRegistry() = default;
  std::vector<std::unique_ptr<BoxRecord>> _boxes;
};

class VELFILEMENU_API SelectionBox final : public VELIFmuDialogBox {
public:
  // Makes the box's dialog; a box whose dialog could not be made is not usable.
  SelectionBox(VELDialog* parent, BoxRecord& record);
  ~SelectionBox() override;
  bool Usable() const { return _dialog != nullptr; }

  ULONG AddRef() override;
  ULONG Release() override;
  HRESULT GetSelection(VELUnicodeString* paths, int count) override;
  HRESULT SetTitle(const VELUnicodeString& title) override;
  int GetSelectionCount() override;
  HRESULT SetFilters(VELUnicodeString* descriptions, VELString* patterns, int count) override;
  HRESULT SetCurrentDirectory(const VELUnicodeString& directory) override;
  HRESULT GetCurrentDirectory(VELUnicodeString& directory) override;
  HRESULT SetVisibility(unsigned int visibility) override;
  VELDialog* GetDialog() override;
  VELNotification* GetOkNotification() override;
  VELNotification* GetCancelNotification() override;
  HRESULT Dismiss() override;

  // The user's side: what is chosen, then OK or Cancel.
  void Choose(std::string directory, std::vector<std::string> files);

private:
  class Dialog;
  friend class Dialog;
  void Record(const char* operation, std::vector<JournalValue> args, std::int64_t result) const;

  BoxRecord& _record;
  // The chosen paths as the box hands them out, made once when the user chooses, so
  // that each GetSelection shares them instead of converting every path again.
  std::vector<VELUnicodeString> _chosen;
  Dialog* _dialog = nullptr;
  VELNotification _ok;
  VELNotification _cancel;
};

}  // namespace velsim::standin
