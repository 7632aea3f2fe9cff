// Dialog objects: the tree, titles from the resource files, grid, sensitivity, visibility.
// SPDX-License-Identifier: Apache-2.0
#include "VELDialog.h"

#include <algorithm>
#include <string>

#include "velsim/records/StringAccess.h"
#include "velsim/standin/DialogAccess.h"
#include "velsim/standin/EventLoop.h"
#include "velsim/standin/MetaObjectDefinition.h"
#include "velsim/standin/Runtime.h"

// Builds and tears down the tree of dialog objects and holds their title, grid cell, sensitivity
// and visibility. A dialog looks up its title once, during construction, through the resource
// files of its ancestors, and then joins its parent's list of children. Destruction runs the other
// way: the dialog withdraws from the event loop, deletes its children and leaves its parent's
// list. The setters store what they are given without checking it.
VEL_DEFINE_META_OBJECT(VELDialog, VELCommand)

namespace {

// The title under "<name>.Title" in the first resource file of the parent chain that
// holds one: each ancestor in turn, nearest first, each through its class chain.
VELUnicodeString ResolveTitle(const VELDialog* parent, const VELString& name) {
  // A dialog named "Apply" is looked up as "Apply.Title".
  const std::string key = std::string(velsim::TextOf(name)) + ".Title";
  velsim::standin::Runtime& runtime = velsim::standin::Runtime::Get();
  // The search starts at the parent, so the new dialog's own class is not consulted, and a dialog
  // without a parent gets an empty title.
  for (const VELDialog* ancestor = parent; ancestor; ancestor = velsim::standin::DialogAccess::Parent(*ancestor)) {
    for (int level = 0;; ++level) {
      // The call is virtual, so a child created inside its parent's constructor sees the class
      // whose constructor is running, not the final one.
      const char* file = ancestor->GetResourceFilename(level);
      // Null marks the end of this ancestor's class chain, and the search moves on to the next
      // ancestor.
      if (!file) break;
      const velsim::ResourceTexts* texts = runtime.ResourceFile(file);
      // A class without a resource file does not end the search; its base class is tried next.
      if (!texts) continue;
      if (const auto found = texts->find(key); found != texts->end()) return VELUnicodeString(found->second.c_str());
    }
  }
  return VELUnicodeString();
}

}  // namespace

VELDialog::VELDialog(VELDialog* parent, const VELString& name, std::uint64_t style)
    : VELCommand(name), _parent(parent), _style(style), _title(ResolveTitle(parent, name)) {
  if (_parent) _parent->_children.push_back(this);
  velsim::standin::EventLoop::Get().Born(this);
}

VELDialog::~VELDialog() {
  velsim::standin::EventLoop& loop = velsim::standin::EventLoop::Get();
  // The base destructor does this again, but only after the children are gone. Doing it first
  // leaves no registration of this dialog live while they are destroyed.
  loop.DropRegistrations(this);
  loop.ForgetDestruction(this);
  // Each child leaves this list in its own destructor.
  while (!_children.empty()) delete _children.back();
  // The parent's own destructor loop depends on this line: it deletes the last child until the
  // list is empty.
  if (_parent) std::erase(_parent->_children, this);
  loop.Died(this);
}

void VELDialog::RequestDelayedDestruction() { velsim::standin::EventLoop::Get().RequestDestruction(this); }
const VELString& VELDialog::GetName() const { return VELCommand::GetName(); }
HRESULT VELDialog::Activate(VELCommand*, VELNotification*) { return S_OK; }
HRESULT VELDialog::Desactivate(VELCommand*, VELNotification*) { return S_OK; }
HRESULT VELDialog::Cancel(VELCommand*, VELNotification*) { return S_OK; }
void VELDialog::SaveState() {}
void VELDialog::RestoreState() {}
VELBaseUnknown* VELDialog::GetLetterObject() { return nullptr; }
void VELDialog::ResetLetterObject() {}

char* VELDialog::GetResourceFilename(int level) const {
  const VELMetaObject* meta = GetMetaObject();
  // Climbs one base class per level: for a VELDlgCombo, level 0 is its own class and level 1 is
  // VELDialog. A level past the root leaves meta null, which callers use to stop.
  for (int i = 0; meta && i < level; ++i) meta = meta->GetBase();
  if (level < 0 || !meta) return nullptr;
  // Class names are literals: the caller reads the text and never writes it.
  return const_cast<char*>(meta->GetClassName());
}

void VELDialog::SetGridConstraints(short topRow, short leftColumn, short columnsSpanned, short rowsSpanned,
                                   unsigned int justification) {
  _grid = GridCell{topRow, leftColumn, columnsSpanned, rowsSpanned, justification};
}

void VELDialog::SetSensitivity(unsigned long sensitivity) { _sensitivity = sensitivity; }
void VELDialog::SetTitle(const VELUnicodeString& title) { _title = title; }

void VELDialog::SetVisibility(unsigned long visibility) {
  _visibility = visibility;
  if (_traceVisibility)
    velsim::standin::Runtime::Get().journal.Record(
        {std::string(GetMetaObject()->GetClassName()) + "::SetVisibility",
         {std::string(velsim::TextOf(GetName())), static_cast<std::int64_t>(visibility)},
         nullptr});
}
