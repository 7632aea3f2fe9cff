// Sessions: settings in, every library's state reset.
// SPDX-License-Identifier: Apache-2.0
#include "velsim/sim/Session.h"

#include "velsim/standin/EventLoop.h"
#include "velsim/standin/Runtime.h"
#include "velsim/standin/SelectionBox.h"

namespace velsim {

// The stand-in's machinery, which the control surface alone reaches.
using standin::BoxRegistry;
using standin::EventLoop;
using standin::Runtime;

namespace {

void ResetLoopAndBoxes() {
  EventLoop::Get().DestroyPending();
  EventLoop::Get().Reset();
  BoxRegistry::Get().Reset();
}

}  // namespace

void ResetStandIn() {
  ResetLoopAndBoxes();
  Runtime::Get().Reset();
}

Session::Session(SessionOptions options) : _options(std::move(options)) {
  Runtime::Get().settings = {_options.resourceDirectory, _options.language};
  ResetStandIn();
}

Session::~Session() { ResetStandIn(); }

void Session::Restart() {
  ResetLoopAndBoxes();
  Runtime::Get().ResetKeepingFilesRead();
}

}  // namespace velsim
