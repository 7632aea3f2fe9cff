# What the two toolchain files of the Windows build share: the target, Windows x86-64 in
# the Microsoft C++ ABI; the C runtime's and the system's headers and import libraries,
# which are Wine's (Debian's libwine-dev); where packages are found; and Wine's loader,
# which runs what is built. Each toolchain file names its compiler and spells the headers
# below in its driver's options (quondix_windows_flags).
# SPDX-License-Identifier: Apache-2.0
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(QUONDIX_TARGET x86_64-pc-windows-msvc)

set(QUONDIX_WINE_INCLUDE /usr/include/wine/wine CACHE PATH "Wine's msvcrt and windows headers")
set(QUONDIX_WINE_LIBRARIES /usr/lib/x86_64-linux-gnu/wine/x86_64-windows CACHE PATH "Wine's import libraries")
set(QUONDIX_WINDOWS_SUPPORT ${CMAKE_CURRENT_LIST_DIR}/windows)

# The compiler's checks build static libraries: no program links before the runtime is built.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
# The runtime is chosen by the link (cmake/WindowsRuntime.cmake), not by the objects'
# default-library records; and no library is linked by default, as CMake's list of
# Windows libraries would be (Wine has no oldnames): a module links what its targets name,
# the runtime and the DLLs below it through QuondixRuntime, a system DLL by the target
# that calls it.
set(CMAKE_MSVC_RUNTIME_LIBRARY "")
set(CMAKE_CXX_STANDARD_LIBRARIES "" CACHE STRING "Libraries linked into every C++ module: none (cmake/WindowsTarget.cmake)")

# quondix_windows_flags(<variable> <system include option> <forced include option> <define option>)
# Sets <variable> to the options that give every file the target's headers, in the
# spelling of one driver. The headers are searched in this order: the two that
# cmake/windows/include wraps, then Wine's. WINE_UNICODE_NATIVE: WCHAR is wchar_t, as with
# Microsoft's headers. winnt.h defines a function of the name of one of clang's builtins;
# it is renamed out of the way. WineCompat.h comes first in every file.
function(quondix_windows_flags variable include_option prelude_option define_option)
  set(includes ${QUONDIX_WINDOWS_SUPPORT}/include ${QUONDIX_WINE_INCLUDE}/msvcrt ${QUONDIX_WINE_INCLUDE}/windows)
  set(definitions WINE_UNICODE_NATIVE _InterlockedCompareExchange128=__wine_InterlockedCompareExchange128)
  list(TRANSFORM includes PREPEND "${include_option}")
  list(TRANSFORM definitions PREPEND "${define_option}")
  list(JOIN includes " " includes)
  list(JOIN definitions " " definitions)
  set(${variable} "${includes} ${prelude_option}${QUONDIX_WINDOWS_SUPPORT}/WineCompat.h ${definitions}" PARENT_SCOPE)
endfunction()

# Resource scripts (the plug-in's version resource) are compiled by llvm-rc, with Wine's
# winver.h for the names of the version resource's values.
set(CMAKE_RC_COMPILER llvm-rc-14 CACHE FILEPATH "")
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
