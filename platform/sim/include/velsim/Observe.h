// What a test or the host observes of the stand-in: the journal, the messages shown,
// the boxes made, the toolkit's live objects, the catalogs; and the faults it injects.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BatchParametersAccess.h"
#include "EventLoop.h"
#include "Journal.h"
#include "Runtime.h"
#include "SelectionBox.h"
#include "VELSimExport.h"

namespace velsim {

VELSIM_API Journal& TheJournal();
VELSIM_API const std::vector<ShownMessage>& Messages();
// The user in front of each message window; by default the window is closed at once.
VELSIM_API void WhileMessageShown(std::function<void(const ShownMessage&)> user);
VELSIM_API const std::vector<std::unique_ptr<BoxRecord>>& Boxes();
VELSIM_API std::size_t LiveDialogs();
VELSIM_API std::size_t PendingDestructions();
VELSIM_API bool ModalShown();
VELSIM_API int CatalogLoads(const std::string& name);
VELSIM_API const std::vector<ResourceError>& RefusedResourceFiles();

// Faults and fixed answers.
VELSIM_API AllocationFaults& Allocations();
VELSIM_API void FixDirectoryTest(const std::string& path, int result);
VELSIM_API void FailBatchCall(const std::string& operation, std::int32_t code);
VELSIM_API void SetToolsFramesWithoutInnerFrame(bool without);
// The file-menu service makes no box and answers `result` instead (negative, or 0 for a
// success with no box); std::nullopt makes boxes again.
VELSIM_API void RefuseBoxes(std::optional<HRESULT> result);

}  // namespace velsim
