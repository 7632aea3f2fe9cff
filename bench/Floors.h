// The least work the panel's own calls need, each step the fastest way the stand-in
// allows: the add's floor (a file box's selection into the rows of a list) and the
// export's (a list's rows into the batch parameters).
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>
#include <vector>

#include "VELBatchParameters.h"
#include "VELDlgMultiList.h"
#include "VELFileMenuMethods.h"
#include "VELUnicodeString.h"

namespace quondix::bench {

// Gives a list of the toolkit's the four columns of the panel's file list.
void MakeFourColumns(VELDlgMultiList& list);

// A file box of the floor's own, made by the file-menu service as the panel makes its
// own, shown, and with the files chosen in it.
VELIFmuDialogBox* OpenOwnFileBox(std::vector<std::string> files);

// The least an OK does for the rows of the box's selection: the selection read into an
// array, each path split at its last separator and its four cells appended (file name
// and directory made from the path's bytes, target and label shared, as the panel shares
// them), the array let go, the box dismissed and released. It leaves out what the panel
// does on its way (the split through the foundation's fixed buffers, a look at the combo
// for each row's label, the box's directory kept for the next box, a notification
// through the event loop), none of which the rows need.
void AddSelection(VELIFmuDialogBox* box, VELDlgMultiList& list, const VELUnicodeString& target,
                  const VELUnicodeString& label);

// The least work that gives the export's result, the same batch parameters and the same
// calls as the host sees them: each row's four cells read once through the list, as
// anything but the list itself must read them; both directories resolved through the
// foundation in one scope and in the order the export resolves them, their real forms
// kept as handed out; the label's extension looked up; then the 3N calls, each input
// path joined in one buffer and each row's number written in place. It leaves out the
// panel's own way there (its three lists of Unicode strings and the working strings it
// joins and numbers), which neither the host nor the parameters see.
HRESULT FillFromList(const VELDlgMultiList& list, VELBatchParameters& parameters);

}  // namespace quondix::bench
