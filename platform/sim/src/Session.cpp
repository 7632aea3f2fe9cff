// Sessions: settings in, every library's state reset.
#include "velsim/Session.h"

#include "EventLoop.h"
#include "Runtime.h"
#include "SelectionBox.h"

namespace velsim {

void ResetStandIn() {
  EventLoop::Get().DestroyPending();
  EventLoop::Get().Reset();
  BoxRegistry::Get().Reset();
  Runtime::Get().Reset();
}

Session::Session(SessionOptions options) : _options(std::move(options)) {
  Runtime::Get().settings = {_options.resourceDirectory, _options.language};
  ResetStandIn();
}

Session::~Session() { ResetStandIn(); }

}  // namespace velsim
