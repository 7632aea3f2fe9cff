// The virtual operations of the panel's base chain stand in the order of the batch
// host's table, FillParametersFile last, as the Itanium C++ ABI of GCC and Clang lays
// them out (read through the compiler's member pointers): the host's own order but for
// the overloads declared together, which only the Microsoft ABI reverses. The Windows
// build reads the host's table from the DLL itself (tests/QuondixVirtualTable.cmake).
// SPDX-License-Identifier: Apache-2.0
#ifndef _WIN32
#include <cstddef>
#include <cstring>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "VELDataExchangeBox.h"

namespace {

// The byte offset in the virtual table that a pointer to a virtual member holds; none
// for a member that is not virtual.
template <class Member>
std::optional<std::ptrdiff_t> SlotOf(Member member) {
  static_assert(sizeof(Member) == 2 * sizeof(std::ptrdiff_t));
  std::ptrdiff_t words[2];
  std::memcpy(words, &member, sizeof words);
  if ((words[0] & 1) == 0) return std::nullopt;
  return words[0] - 1;
}

using Box = VELDataExchangeBox;

TEST(VirtualOrder, BaseChainDeclaresTheOperationsInTheHostsOrder) {
  const std::vector<std::optional<std::ptrdiff_t>> slots = {
      SlotOf(static_cast<HRESULT (Box::*)(const VELInterfaceId&, void**)>(&Box::QueryInterface)),
      SlotOf(&Box::AddRef),
      SlotOf(&Box::Release),
      SlotOf(&Box::GetTypeInfoCount),
      SlotOf(&Box::GetTypeInfo),
      SlotOf(&Box::GetIDsOfNames),
      SlotOf(&Box::Invoke),
      SlotOf(static_cast<HRESULT (Box::*)(const char*, void**) const>(&Box::QueryInterface)),
      // The two destructor entries stand here.
      SlotOf(&Box::GetMetaObject),
      SlotOf(&Box::IsA),
      SlotOf(&Box::IsAKindOf),
      SlotOf(&Box::GetImpl),
      SlotOf(&Box::SetImpl),
      SlotOf(&Box::IsNull),
      SlotOf(&Box::IsEqual),
      SlotOf(&Box::ChangeComponentState),
      SlotOf(&Box::AddCallback),
      SlotOf(&Box::RemoveCallback),
      SlotOf(&Box::RemoveCallbacksOn),
      SlotOf(&Box::RemoveSubscriberCallbacks),
      SlotOf(&Box::GetCallbackManager),
      // Each pair in its order of declaration, the reverse of the Microsoft ABI's.
      SlotOf(static_cast<HRESULT (Box::*)(const char*, const char*)>(&Box::AddSubscription)),
      SlotOf(static_cast<HRESULT (Box::*)(VELEventSubscriber*, const char*)>(&Box::AddSubscription)),
      SlotOf(static_cast<HRESULT (Box::*)(const char*)>(&Box::RemoveSubscriptionsOn)),
      SlotOf(static_cast<HRESULT (Box::*)(VELEventSubscriber*)>(&Box::RemoveSubscriptionsOn)),
      SlotOf(static_cast<HRESULT (Box::*)(const char*, const char*)>(&Box::RemoveInterfaceSubscriptions)),
      SlotOf(static_cast<HRESULT (Box::*)(const char*)>(&Box::RemoveInterfaceSubscriptions)),
      SlotOf(&Box::RequestDelayedDestruction),
      SlotOf(&Box::LogicalDeath),
      SlotOf(&Box::GetName),
      SlotOf(&Box::SetName),
      SlotOf(&Box::Activate),
      SlotOf(&Box::Desactivate),
      SlotOf(&Box::Cancel),
      SlotOf(&Box::AnalyseNotification),
      SlotOf(&Box::SendCommandSpecificObject),
      SlotOf(&Box::SetPrompt),
      SlotOf(&Box::GetPrompt),
      SlotOf(&Box::GetStatusPrompt),
      SlotOf(&Box::BeginCommand),
      SlotOf(&Box::EndCommand),
      SlotOf(&Box::Reset),
      SlotOf(&Box::UndoCommand),
      SlotOf(&Box::GetGlobalUndo),
      SlotOf(&Box::SaveState),
      SlotOf(&Box::RestoreState),
      SlotOf(&Box::GetLetterObject),
      SlotOf(&Box::ResetLetterObject),
      SlotOf(&Box::GetResourceFilename),
      SlotOf(&Box::FillParametersFile),
  };
  for (std::size_t i = 0; i < slots.size(); ++i) ASSERT_TRUE(slots[i]) << "operation " << i << " is not virtual";
  constexpr std::ptrdiff_t entry = sizeof(void*);
  EXPECT_EQ(*slots.front(), 0);
  for (std::size_t i = 1; i < slots.size(); ++i) {
    const std::ptrdiff_t step = i == 8 ? 3 * entry : entry;  // the destructor's two entries
    EXPECT_EQ(*slots[i] - *slots[i - 1], step) << "operation " << i;
  }
}

}  // namespace
#endif
