// What the control surface reads of a job's batch parameters: every call with its
// arguments and result, and the entries kept in each section.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "VELBatchHostExport.h"
#include "VELBatchParameters.h"
#include "velsim/records/BatchRecords.h"

namespace velsim::standin {

class VELBATCHHOST_API BatchParametersAccess {
public:
  // Every call with its arguments and result, made while the session's journal records.
  static const BatchCalls& Calls(const VELBatchParameters& parameters);
  static const BatchEntries& Input(const VELBatchParameters& parameters);
  static const BatchEntries& Output(const VELBatchParameters& parameters);
  // Has `watcher` told of each entry kept from now on (none: no longer told).
  static void Watch(VELBatchParameters& parameters, BatchEntryWatcher watcher);
};

}  // namespace velsim::standin
