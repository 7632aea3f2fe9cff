// The host's export of the panel as the fuzzers make and check it: a failure the host
// answers a batch call with, the calls recorded for one export, and those calls held call
// for call against the rows, each row's extension looked up on its own.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "PanelModel.h"
#include "Steps.h"
#include "VELTypes.h"
#include "velsim/sim/Observe.h"

class VELDlgMultiList;

namespace quondix::fuzz {

// The batch-parameter calls the export can be made to fail, in the order it makes them.
inline constexpr const char* kBatchCalls[] = {"BeginInput",   "InsertFile",      "EndInput", "BeginOutput",
                                              "InsertFolder", "InsertSimpleArg", "EndOutput"};

// The host answering one of kBatchCalls, each time the export makes it, with `code`.
struct BatchFault {
  std::size_t call;
  std::int32_t code;
};

// From the input: a call of kBatchCalls and a code, or no fault.
std::optional<BatchFault> ReadBatchFault(Steps& input);

// The batch calls of one export recorded, the fault answered, while it lives: the batch
// parameters keep their calls only while the journal records, which it does for the
// export alone; what it took down goes with it.
class RecordedExport {
public:
  explicit RecordedExport(const std::optional<BatchFault>& fault);
  ~RecordedExport();
  RecordedExport(const RecordedExport&) = delete;
  RecordedExport& operator=(const RecordedExport&) = delete;
};

// Aborts unless the export made for these rows exactly the calls the model makes: the
// input section, then each row's folder and numbered extension, the extension the model
// looks up for that row alone; and returned the first failure the host answered, else the
// end of the output. No row: E_FAIL and no call.
void CheckExport(const velsim::BatchCalls& calls, HRESULT result, const std::vector<Row>& rows);

// Aborts unless the list holds exactly these rows, cell for cell.
void CheckRows(const VELDlgMultiList& list, const std::vector<Row>& rows);

}  // namespace quondix::fuzz
