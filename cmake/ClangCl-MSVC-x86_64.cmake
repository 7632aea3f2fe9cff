# The Windows build driven as a native build with Microsoft's compiler is: clang 14 in its
# Microsoft-compatible driver mode (clang-cl), which takes cl's options, so that the
# CMake files take their MSVC paths (cl's warning, language and debug options, lld-link
# called directly as link.exe would be, llvm-lib as lib.exe). The target, its headers and
# its runtime are those of Clang-MSVC-x86_64.cmake; the DLL it builds must export the same
# names and hold the same table of virtual operations.
# SPDX-License-Identifier: Apache-2.0
include(${CMAKE_CURRENT_LIST_DIR}/WindowsTarget.cmake)

set(CMAKE_C_COMPILER clang-cl-14)
set(CMAKE_CXX_COMPILER clang-cl-14)
set(CMAKE_C_COMPILER_TARGET ${QUONDIX_TARGET})
set(CMAKE_CXX_COMPILER_TARGET ${QUONDIX_TARGET})
set(CMAKE_LINKER lld-link-14 CACHE FILEPATH "")
set(CMAKE_AR llvm-lib-14 CACHE FILEPATH "")
set(CMAKE_MT llvm-mt-14 CACHE FILEPATH "")

quondix_windows_flags(QUONDIX_WINDOWS_FLAGS "-imsvc" "/FI" "/D")
set(CMAKE_C_FLAGS_INIT "${QUONDIX_WINDOWS_FLAGS}")
set(CMAKE_CXX_FLAGS_INIT "${QUONDIX_WINDOWS_FLAGS}")
