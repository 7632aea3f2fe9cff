// The stand-in's selection box, and the record of every box made in the session, so
// that the control surface can act in the open box and see each box's whole life.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Journal.h"
#include "VELDlgDialog.h"
#include "VELFileMenuExport.h"
#include "VELIFmuDialogBox.h"
#include "VELNotification.h"

namespace velsim {

class SelectionBox;

// The style bit of a directory box; without it the box selects files.
inline constexpr std::uint32_t kDirectoryBoxStyle = 0x10000000u;

struct BoxFilter {
  std::string description;
  std::string pattern;
};

// What is known of one box, kept after the box is gone.
struct VELFILEMENU_API BoxRecord {
  std::string name;
  std::uint32_t style = 0;
  std::string parent;                        // the parent's name
  std::vector<BoxFilter> filters;
  std::optional<std::string> startDirectory;  // set through SetCurrentDirectory
  std::string directory;                      // what GetCurrentDirectory reports
  std::vector<std::string> selection;
  bool visible = false;
  int shown = 0;
  int hidden = 0;
  int dismissed = 0;
  // Releases beyond the references taken with AddRef: 1 once the reference the service
  // handed out has been given up, however often its holder held the box meanwhile.
  int released = 0;
  int held = 0;  // references taken with AddRef and not yet given back
  bool destroyed = false;
  SelectionBox* box = nullptr;  // null once destroyed

  bool IsDirectoryBox() const;
  // Open: made, shown, neither dismissed nor destroyed.
  bool IsOpen() const { return box && visible && dismissed == 0; }
};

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

}  // namespace velsim
