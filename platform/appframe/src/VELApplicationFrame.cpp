// The application frame: the busy cursor is a fact in the journal.
#include "VELApplicationFrame.h"

#include "velsim/standin/Runtime.h"

void VELApplicationFrame::SetBusyCursor() {
  velsim::standin::Runtime::Get().journal.Record({"VELApplicationFrame::SetBusyCursor", {}, nullptr});
}
