# Cross build for Windows x86-64 in the Microsoft C++ ABI: Debian's clang 14 targets
# x86_64-pc-windows-msvc and links with lld-link; Wine's development files give the C
# runtime's and the system's headers and import libraries; the C++ standard library is
# libc++, built once in the build tree (cmake/WindowsRuntime.cmake). The programs and test
# suites run under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(QUONDIX_TARGET x86_64-pc-windows-msvc)
set(CMAKE_C_COMPILER clang-14)
set(CMAKE_CXX_COMPILER clang++-14)
set(CMAKE_C_COMPILER_TARGET ${QUONDIX_TARGET})
set(CMAKE_CXX_COMPILER_TARGET ${QUONDIX_TARGET})
set(CMAKE_AR llvm-ar-14 CACHE FILEPATH "")
set(CMAKE_RANLIB llvm-ranlib-14 CACHE FILEPATH "")

# Where Debian puts what this build relies on: Wine's headers and import libraries
# (libwine-dev) and libc++'s headers and sources (emscripten ships libc++ as sources).
set(QUONDIX_WINE_INCLUDE /usr/include/wine/wine CACHE PATH "Wine's msvcrt and windows headers")
set(QUONDIX_WINE_LIBRARIES /usr/lib/x86_64-linux-gnu/wine/x86_64-windows CACHE PATH "Wine's import libraries")
set(QUONDIX_LIBCXX /usr/share/emscripten/system/lib/libcxx CACHE PATH "libc++'s include and src")
set(QUONDIX_WINDOWS_SUPPORT ${CMAKE_CURRENT_LIST_DIR}/windows)

# The compiler's checks build static libraries: no program links before the runtime is built.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
# The runtime is chosen by the link below, not by the objects' default-library records.
set(CMAKE_MSVC_RUNTIME_LIBRARY "")

# WINE_UNICODE_NATIVE: WCHAR is wchar_t, as with Microsoft's headers. winnt.h defines a
# function of the name of one of clang's builtins; it is renamed out of the way.
# libc++ stands alone here: its own exception classes over the C runtime's, no
# dllimport of its own symbols, every template instantiated where it is used, and no
# 128-bit integers (as with Microsoft's compiler, and none of the runtime's helpers for them).
# Function-local statics are initialised without the runtime's thread guards, which
# Wine does not export.
set(QUONDIX_WINDOWS_FLAGS
  "-nostdinc++ -isystem ${QUONDIX_LIBCXX}/include -isystem ${QUONDIX_WINDOWS_SUPPORT}/include"
  "-isystem ${QUONDIX_WINE_INCLUDE}/msvcrt -isystem ${QUONDIX_WINE_INCLUDE}/windows"
  "-include ${QUONDIX_WINDOWS_SUPPORT}/WineCompat.h"
  "-DWINE_UNICODE_NATIVE"
  "-D_InterlockedCompareExchange128=__wine_InterlockedCompareExchange128"
  "-D_LIBCPP_NO_VCRUNTIME -D_LIBCPP_DISABLE_EXTERN_TEMPLATE -D_LIBCPP_DISABLE_VISIBILITY_ANNOTATIONS"
  "-D_LIBCPP_HAS_NO_INT128"
  "-fno-threadsafe-statics")
list(JOIN QUONDIX_WINDOWS_FLAGS " " QUONDIX_WINDOWS_FLAGS)
set(CMAKE_C_FLAGS_INIT "-isystem ${QUONDIX_WINE_INCLUDE}/msvcrt -isystem ${QUONDIX_WINE_INCLUDE}/windows -DWINE_UNICODE_NATIVE")
set(CMAKE_CXX_FLAGS_INIT "${QUONDIX_WINDOWS_FLAGS}")

# Resource scripts (the plug-in's version resource) are compiled by llvm-rc, with Wine's
# winver.h for the names of the version resource's values.
set(CMAKE_RC_COMPILER llvm-rc-14)
set(CMAKE_RC_FLAGS_INIT "-I ${QUONDIX_WINE_INCLUDE}/windows")

# Libraries, headers and packages come from the target's root only (the project adds a
# root of its own for header-only libraries), programs from the build machine.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Wine's 64-bit loader runs the programs (Debian installs it outside PATH), in the prefix
# that scripts/test-windows makes once, without its debug chatter in the test output. The
# DLLs sit beside the programs in bin/, where the loader looks first.
find_program(QUONDIX_WINE64 NAMES wine64 PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(QUONDIX_WINE64)
  if(NOT QUONDIX_WINE_PREFIX)
    set(QUONDIX_WINE_PREFIX "${CMAKE_BINARY_DIR}/wine-prefix")
  endif()
  set(CMAKE_CROSSCOMPILING_EMULATOR env WINEPREFIX=${QUONDIX_WINE_PREFIX} WINEDEBUG=-all ${QUONDIX_WINE64})
endif()

set(QUONDIX_WINE_RUNTIME ON)
