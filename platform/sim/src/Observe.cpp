// Observation of the stand-in and the faults it injects.
// SPDX-License-Identifier: Apache-2.0
#include "velsim/sim/Observe.h"

#include <utility>

#include "velsim/standin/BatchParametersAccess.h"
#include "velsim/standin/EventLoop.h"
#include "velsim/standin/Runtime.h"
#include "velsim/standin/SelectionBox.h"

namespace velsim {

// The stand-in's machinery, which the control surface alone reaches.
using standin::BatchParametersAccess;
using standin::BoxRegistry;
using standin::EventLoop;
using standin::Runtime;

Journal& TheJournal() { return Runtime::Get().journal; }
const std::vector<ShownMessage>& Messages() { return EventLoop::Get().Messages(); }
// The function is moved into the event loop, so whatever it captures by reference must outlive the
// loop's last call of it.
void WhileMessageShown(std::function<void(const ShownMessage&)> user) {
  EventLoop::Get().SetModalHook(std::move(user));
}
const std::vector<std::unique_ptr<BoxRecord>>& Boxes() { return BoxRegistry::Get().Boxes(); }
// Null has two causes the caller can't tell apart: the record no longer points to a box, or the
// box has no dialog.
VELDialog* DialogOf(const BoxRecord& box) { return box.box ? box.box->GetDialog() : nullptr; }
std::size_t LiveDialogs() { return EventLoop::Get().LiveDialogs(); }
std::size_t Registrations() { return EventLoop::Get().RegistrationCount(); }
// The sender is identified by its address, not its name, so two commands of the same name are
// counted apart.
std::size_t RegistrationsOn(const VELCommand& sender) { return EventLoop::Get().RegistrationsOn(&sender); }
std::size_t PendingDestructions() { return EventLoop::Get().PendingDestructions(); }
bool ModalShown() { return EventLoop::Get().ModalShown(); }
int CatalogLoads(const std::string& name) { return Runtime::Get().CatalogLoads(name); }
const std::vector<ResourceError>& RefusedResourceFiles() { return Runtime::Get().RefusedFiles(); }
std::vector<std::string> ResourceFilePaths() { return Runtime::Get().ResourcePaths(); }

const BatchCalls& BatchCallsOf(const VELBatchParameters& parameters) {
  return BatchParametersAccess::Calls(parameters);
}
const BatchEntries& BatchInputOf(const VELBatchParameters& parameters) {
  return BatchParametersAccess::Input(parameters);
}
const BatchEntries& BatchOutputOf(const VELBatchParameters& parameters) {
  return BatchParametersAccess::Output(parameters);
}
void WatchBatchEntries(VELBatchParameters& parameters, BatchEntryWatcher watcher) {
  BatchParametersAccess::Watch(parameters, std::move(watcher));
}

AllocationFaults& Allocations() { return Runtime::Get().allocations; }
// The answer is stored under the path, so a second call for the same path replaces the first: 0
// and then 1 leaves 1.
void FixDirectoryTest(const std::string& path, int result) { Runtime::Get().directoryTestAnswers[path] = result; }
// A fixed answer of 0 and no fixed answer at all are different results here, 0 and nullopt, so
// test the optional itself before its value.
std::optional<int> FixedDirectoryTest(const std::string& path) {
  const auto& answers = Runtime::Get().directoryTestAnswers;
  // Looks up with find because operator[] would insert a 0 for an unknown path, and merely asking
  // would then fix that path's answer.
  const auto answer = answers.find(path);
  if (answer == answers.end()) return std::nullopt;
  return answer->second;
}
// One code is kept per operation, the latest given. ClearBatchCallFailures empties the whole
// table, so to drop a single failure, clear and then set the others again.
void FailBatchCall(const std::string& operation, std::int32_t code) { Runtime::Get().failingCalls[operation] = code; }
void ClearBatchCallFailures() { Runtime::Get().failingCalls.clear(); }
void SetToolsFramesWithoutInnerFrame(bool without) { Runtime::Get().toolsFramesWithoutInnerFrame = without; }
// Passing nullopt stores the absence of a refusal, which is how a caller takes back an earlier
// one.
void RefuseBoxes(std::optional<HRESULT> result) { BoxRegistry::Get().refusal = result; }

}  // namespace velsim
