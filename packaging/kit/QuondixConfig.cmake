# The kit's CMake package: find_package(Quondix CONFIG), with the kit's folder on
# CMAKE_PREFIX_PATH, gives the application's libraries of the stand-in and its batch hosts
# as imported targets: Quondix::VELFoundation, Quondix::VELDialog, Quondix::VELFileMenu,
# Quondix::VELDXServices, Quondix::VELBatchHost, Quondix::VELAppFrame, Quondix::VELMigrOptions,
# Quondix::velbatch (and Quondix::velbatch-window on Linux). QUONDIX_KIT_BIN names the folder
# of the programs and libraries, where a plug-in is run.
# SPDX-License-Identifier: Apache-2.0
get_filename_component(QUONDIX_KIT_DIR "${CMAKE_CURRENT_LIST_DIR}/../../.." ABSOLUTE)
set(QUONDIX_KIT_BIN "${QUONDIX_KIT_DIR}/bin")

# The kit's Windows libraries hold libc++ in the Microsoft ABI, and their classes hold its
# types: a plug-in built against them must take the same runtime, not Microsoft's. Where the
# compiler finds none of Microsoft's, the package builds that runtime into the plug-in's
# build tree as the kit's own build did, from the same files, as the usage requirements of
# an interface target, QuondixRuntime, which every imported target below passes on to the
# targets that link it (with the kit's toolchain files,
# lib/cmake/Quondix/Clang-MSVC-x86_64.cmake, on Linux).
if(WIN32 AND NOT TARGET QuondixRuntime)
  include(CheckIncludeFileCXX)
  check_include_file_cxx(yvals.h QUONDIX_MICROSOFT_RUNTIME)
  if(QUONDIX_MICROSOFT_RUNTIME)
    message(WARNING "Quondix's Windows libraries are built on libc++ and its runtime, and this compiler takes "
      "Microsoft's: a plug-in built so cannot share their classes. Build it with the kit's toolchain file, "
      "${CMAKE_CURRENT_LIST_DIR}/Clang-MSVC-x86_64.cmake")
  else()
    if(NOT COMMAND quondix_warnings)
      # The runtime's own pieces are built as the project builds them, less its warnings.
      function(quondix_warnings target)
      endfunction()
    endif()
    add_library(QuondixRuntime INTERFACE)
    set(quondix_testing ${BUILD_TESTING})
    set(BUILD_TESTING OFF)
    include(${CMAKE_CURRENT_LIST_DIR}/WindowsRuntime.cmake)
    set(BUILD_TESTING ${quondix_testing})
  endif()
endif()

include(${CMAKE_CURRENT_LIST_DIR}/QuondixTargets.cmake)
if(TARGET QuondixRuntime)
  foreach(library IN ITEMS VELFoundation VELDialog VELFileMenu VELDXServices VELBatchHost VELAppFrame VELMigrOptions)
    set_property(TARGET Quondix::${library} APPEND PROPERTY INTERFACE_LINK_LIBRARIES QuondixRuntime)
  endforeach()
endif()
