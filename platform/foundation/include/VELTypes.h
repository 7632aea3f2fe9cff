// Result codes and the few plain types that the application's interfaces share. A result
// code is a signed 32-bit value, negative on failure.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cstdint>

#ifdef _WIN32
typedef long HRESULT;
typedef unsigned long ULONG;
#else
typedef std::int32_t HRESULT;
typedef std::uint32_t ULONG;
#endif

#ifndef S_OK
#define S_OK ((HRESULT)0x00000000L)
#endif
#ifndef E_FAIL
#define E_FAIL ((HRESULT)0x80004005L)
#endif

// An interface identifier, laid out as the component model lays it out.
struct VELInterfaceId {
  std::uint32_t Data1;
  std::uint16_t Data2;
  std::uint16_t Data3;
  std::uint8_t Data4[8];
};
