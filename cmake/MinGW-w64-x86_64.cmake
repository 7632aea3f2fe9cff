# Cross build for Windows x86-64 with Debian's MinGW-w64 g++ (posix threads); the
# programs and test suites run under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(QUONDIX_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${QUONDIX_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${QUONDIX_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${QUONDIX_MINGW_TRIPLE}-windres)

# Libraries, headers and packages come from the target's root only (the project adds a
# root of its own for header-only libraries), programs from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${QUONDIX_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The compiler's runtime goes into every binary, so that nothing outside the build and
# the system is needed at run time: libgcc, libstdc++ and winpthread are linked statically.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-static")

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
