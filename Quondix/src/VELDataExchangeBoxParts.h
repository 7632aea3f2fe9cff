// The panel's inner workings shared by its source files: the widget build, the opening
// and closing of selection boxes, and the message window. Not exported.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cstdint>

#include "VELDataExchangeBox.h"

class VELIFmuDialogBox;

// The toolkit's values that the panel passes; the application's headers give them no
// names, so the panel names them once here.
inline constexpr unsigned long kEnabled = 8;  // sensitivity
inline constexpr unsigned long kDisabled = 16;
inline constexpr unsigned long kShown = 2;  // visibility
inline constexpr unsigned long kHidden = 4;
inline constexpr unsigned long kAppend = 64;  // the mode of a line added to a combo or a list

// The panel's helpers are static members of a friend struct rather than members of the
// panel class: the panel class is exported whole, every member with it, and these are
// no part of what the library gives.
struct VELDataExchangeBoxParts {
  // The widget tree, its grid, texts and callbacks; stops at the first incomplete group.
  static void Build(VELDataExchangeBox& panel);

  // Makes a selection box into `box` and registers the panel's OK and Cancel handlers on
  // its dialog. False, with nothing registered, when the service makes no box.
  static bool OpenBox(VELDataExchangeBox& panel, VELIFmuDialogBox*& box, const char* name, std::uint32_t style,
                      void (VELDataExchangeBox::*ok)(VELCommand*, VELNotification*, void*),
                      void (VELDataExchangeBox::*cancel)(VELCommand*, VELNotification*, void*));

  // Registers a handler of the panel for the sender's notification.
  static void Wire(VELDataExchangeBox& panel, VELCommand* sender, VELNotification* notification,
                   void (VELDataExchangeBox::*handler)(VELCommand*, VELNotification*, void*));

private:
  // The groups of the build, in order; each false when a widget of it could not be made,
  // which ends the build.
  static bool BuildFrames(VELDataExchangeBox& panel);
  static bool BuildTargetRow(VELDataExchangeBox& panel);
  static void BuildOptionsButton(VELDataExchangeBox& panel);
  static bool BuildFormatRow(VELDataExchangeBox& panel);
  static bool BuildFileList(VELDataExchangeBox& panel);
  static void BuildListButtons(VELDataExchangeBox& panel);
};

// Ends a box: Dismiss, then Release, then the member cleared.
void CloseBox(VELIFmuDialogBox*& box);
// Hides the directory box, then ends it.
void CloseDirectoryBox(VELIFmuDialogBox*& box);

// The text of a catalog key.
VELUnicodeString CatalogText(const VELMsgCatalog& catalog, const char* key);

// Shows one message modally in a window of its own under `parent`: the catalog text of
// `key`, followed on further lines by `details` when it holds text. The window's title
// is its own; once closed, the window is handed to the toolkit for destruction. Nothing
// is shown when the window cannot be made.
//
// The message is about the box in `member`, which the handler holds a reference of its
// own on meanwhile. True when `member` still holds that box once the message is closed:
// a toolkit may let a Cancel and a new press past the modal window, so the box may have
// been closed and another opened meanwhile, and the reference keeps the new one from
// taking the old one's address.
bool ShowMessageAboutBox(VELIFmuDialogBox*& member, VELDlgFrame* parent, const VELMsgCatalog& catalog,
                         const char* window, const char* key, const VELUnicodeString& details = VELUnicodeString());
