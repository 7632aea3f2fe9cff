// The interface of a file-menu selection box: a directory box or a file box.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "VELBaseUnknown.h"
#include "VELFileMenuExport.h"
#include "VELString.h"
#include "VELUnicodeString.h"

class VELDialog;
class VELNotification;

// A reference-counted object: its holder gives up its reference with Release. The
// results typed HRESULT here are left open by the service's contract; the panel ignores
// them.
class VELFILEMENU_API VELIFmuDialogBox : public VELBaseUnknown {
public:
  ~VELIFmuDialogBox() override;

  // Fills the `count` strings with the full paths of the selected files.
  virtual HRESULT GetSelection(VELUnicodeString* paths, int count) = 0;
  // The interface has further operations between those the panel calls; this stands for them.
  virtual HRESULT SetTitle(const VELUnicodeString& title) = 0;
  // The number of files selected when the user confirmed.
  virtual int GetSelectionCount() = 0;
  // Offers these filters, copied; the arrays may go as soon as the call returns.
  virtual HRESULT SetFilters(VELUnicodeString* descriptions, VELString* patterns, int count) = 0;
  // The directory the box starts in (whether the reference is const is left open).
  virtual HRESULT SetCurrentDirectory(const VELUnicodeString& directory) = 0;
  // The directory box's chosen directory, or the directory the file box shows.
  virtual HRESULT GetCurrentDirectory(VELUnicodeString& directory) = 0;
  // 2 shows the box, 4 hides it.
  virtual HRESULT SetVisibility(unsigned int visibility) = 0;
  // The dialog that sends the box's OK and Cancel notifications.
  virtual VELDialog* GetDialog() = 0;
  virtual VELNotification* GetOkNotification() = 0;
  virtual VELNotification* GetCancelNotification() = 0;
  // Ends the box.
  virtual HRESULT Dismiss() = 0;
};
