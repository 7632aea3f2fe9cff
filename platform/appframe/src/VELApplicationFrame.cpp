// The application frame: the busy cursor is a fact in the journal.
// SPDX-License-Identifier: Apache-2.0
#include "VELApplicationFrame.h"

#include "velsim/standin/Runtime.h"

void VELApplicationFrame::SetBusyCursor() {
  velsim::standin::Runtime::Get().journal.Record({"VELApplicationFrame::SetBusyCursor", {}, nullptr});
}
