// What a test or the host observes of the stand-in: the journal, the messages shown,
// the boxes made, the toolkit's live objects, the catalogs; and the faults it injects.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "VELBatchParameters.h"
#include "VELCommand.h"
#include "VELDialog.h"
#include "velsim/records/AllocationFaults.h"
#include "velsim/records/BatchRecords.h"
#include "velsim/records/BoxRecord.h"
#include "velsim/records/DialogRecords.h"
#include "velsim/records/Journal.h"
#include "velsim/records/ResourceFile.h"
#include "velsim/sim/VELSimExport.h"

namespace velsim {

VELSIM_API Journal& TheJournal();
VELSIM_API const std::vector<ShownMessage>& Messages();
// The user in front of each message window; by default the window is closed at once.
VELSIM_API void WhileMessageShown(std::function<void(const ShownMessage&)> user);
VELSIM_API const std::vector<std::unique_ptr<BoxRecord>>& Boxes();
// The dialog window of a box made in the session; null once the box is destroyed, or when
// its dialog could not be made.
VELSIM_API VELDialog* DialogOf(const BoxRecord& box);
VELSIM_API std::size_t LiveDialogs();
// Live handler registrations: all of them, or those whose sender is that command.
VELSIM_API std::size_t Registrations();
VELSIM_API std::size_t RegistrationsOn(const VELCommand& sender);
VELSIM_API std::size_t PendingDestructions();
VELSIM_API bool ModalShown();
VELSIM_API int CatalogLoads(const std::string& name);
VELSIM_API const std::vector<ResourceError>& RefusedResourceFiles();
// Every path where the session has looked for a resource file, whether a file was there
// or not: the files it reads, and where a file would be read if one were made there.
VELSIM_API std::vector<std::string> ResourceFilePaths();
// What a job's batch parameters received: every call, in order, and the entries kept in
// the input and the output sections.
VELSIM_API const BatchCalls& BatchCallsOf(const VELBatchParameters& parameters);
VELSIM_API const BatchEntries& BatchInputOf(const VELBatchParameters& parameters);
VELSIM_API const BatchEntries& BatchOutputOf(const VELBatchParameters& parameters);
// Has `watcher` told of each entry that the batch parameters keep from now on, as they
// keep it (none: no longer told): a host may write them out while the panel exports.
VELSIM_API void WatchBatchEntries(VELBatchParameters& parameters, BatchEntryWatcher watcher);

// Faults and fixed answers.
VELSIM_API AllocationFaults& Allocations();
// The directory test answers `result` for that path instead of asking the disk; the
// answer fixed for a path, if any.
VELSIM_API void FixDirectoryTest(const std::string& path, int result);
VELSIM_API std::optional<int> FixedDirectoryTest(const std::string& path);
// That call of the batch parameters ("InsertFile") fails with `code`, until cleared.
VELSIM_API void FailBatchCall(const std::string& operation, std::int32_t code);
VELSIM_API void ClearBatchCallFailures();
VELSIM_API void SetToolsFramesWithoutInnerFrame(bool without);
// The file-menu service makes no box and answers `result` instead (negative, or 0 for a
// success with no box); std::nullopt makes boxes again.
VELSIM_API void RefuseBoxes(std::optional<HRESULT> result);

}  // namespace velsim
