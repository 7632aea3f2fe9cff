# Cross build for Windows x86-64 in the Microsoft C++ ABI: Debian's clang 14 targets
# x86_64-pc-windows-msvc and links with lld-link; Wine's development files give the C
# runtime's and the system's headers and import libraries (cmake/WindowsTarget.cmake); the
# C++ standard library is libc++, built once in the build tree (cmake/WindowsRuntime.cmake).
# The programs and test suites run under Wine.
# SPDX-License-Identifier: Apache-2.0
include(${CMAKE_CURRENT_LIST_DIR}/WindowsTarget.cmake)

set(CMAKE_C_COMPILER clang-14)
set(CMAKE_CXX_COMPILER clang++-14)
set(CMAKE_C_COMPILER_TARGET ${QUONDIX_TARGET})
set(CMAKE_CXX_COMPILER_TARGET ${QUONDIX_TARGET})
set(CMAKE_AR llvm-ar-14 CACHE FILEPATH "")
set(CMAKE_RANLIB llvm-ranlib-14 CACHE FILEPATH "")

quondix_windows_flags(QUONDIX_WINDOWS_FLAGS "-isystem " "-include " "-D")
set(CMAKE_C_FLAGS_INIT "${QUONDIX_WINDOWS_FLAGS}")
set(CMAKE_CXX_FLAGS_INIT "${QUONDIX_WINDOWS_FLAGS}")
