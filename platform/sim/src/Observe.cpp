// Observation of the stand-in and the faults it injects.
#include "velsim/Observe.h"

namespace velsim {

Journal& TheJournal() { return Runtime::Get().journal; }
const std::vector<ShownMessage>& Messages() { return EventLoop::Get().Messages(); }
void WhileMessageShown(std::function<void(const ShownMessage&)> user) { EventLoop::Get().SetModalHook(std::move(user)); }
const std::vector<std::unique_ptr<BoxRecord>>& Boxes() { return BoxRegistry::Get().Boxes(); }
std::size_t LiveDialogs() { return EventLoop::Get().LiveDialogs(); }
std::size_t PendingDestructions() { return EventLoop::Get().PendingDestructions(); }
bool ModalShown() { return EventLoop::Get().ModalShown(); }
int CatalogLoads(const std::string& name) { return Runtime::Get().CatalogLoads(name); }
const std::vector<ResourceError>& RefusedResourceFiles() { return Runtime::Get().RefusedFiles(); }

AllocationFaults& Allocations() { return Runtime::Get().allocations; }
void FixDirectoryTest(const std::string& path, int result) { Runtime::Get().directoryTestAnswers[path] = result; }
void FailBatchCall(const std::string& operation, std::int32_t code) { Runtime::Get().failingCalls[operation] = code; }
void SetToolsFramesWithoutInnerFrame(bool without) { Runtime::Get().toolsFramesWithoutInnerFrame = without; }
void RefuseBoxes(std::optional<HRESULT> result) { BoxRegistry::Get().refusal = result; }

}  // namespace velsim
