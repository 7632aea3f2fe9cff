# Helpers shared by every target of the project: warnings, sanitizers, and the stand-in
# application's libraries, each with its own export macro.
# SPDX-License-Identifier: Apache-2.0

# Warnings are errors through CMAKE_COMPILE_WARNING_AS_ERROR (the top CMakeLists.txt),
# so that a build with another compiler can switch that off with
# --compile-no-warning-as-error.
function(quondix_warnings target)
  if(MSVC)
    target_compile_options(${target} PRIVATE /W4)
  else()
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  endif()
endfunction()

# QuondixRuntime: the C++ runtime that every target is built and linked with, as usage
# requirements. Empty where the compiler's own serves (Linux, and Windows with Microsoft's
# runtime); the project's own where a Windows build has none (cmake/WindowsRuntime.cmake
# gives it its settings). The stand-in's libraries and the host's rooms link it publicly,
# as the layers that every other target stands on; a target that links neither links it
# itself.
add_library(QuondixRuntime INTERFACE)

if(QUONDIX_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# quondix_fuzz_coverage(<target> [SOURCES <source>...]): in the fuzz build (QUONDIX_FUZZ),
# the target, or only those of its sources, is built with libFuzzer's coverage; in any
# other build, nothing. Each folder gives coverage to its own code where a fuzzer is meant
# to find paths; everything else keeps the sanitizers without it, so that the features
# libFuzzer counts are those of the code under test and its callbacks cost nothing
# elsewhere. The covered code goes without UBSan's check of virtual calls: the check
# looks each call up in a cache whose hits and misses follow where the objects happen to
# lie in memory, and its branches, counted as coverage, would make the same inputs give
# other figures from run to run. The sanitizer build still checks those calls.
function(quondix_fuzz_coverage target)
  # The build that measures a replay's coverage (scripts/fuzz-coverage) searches nothing.
  if(NOT QUONDIX_FUZZ OR QUONDIX_FUZZ_REPLAY_COVERAGE)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES" ${ARGN})
  set(coverage -fsanitize=fuzzer-no-link -fno-sanitize=vptr)
  if(ARG_SOURCES)
    set_property(SOURCE ${ARG_SOURCES} TARGET_DIRECTORY ${target} APPEND PROPERTY COMPILE_OPTIONS ${coverage})
  else()
    target_compile_options(${target} PRIVATE ${coverage})
  endif()
endfunction()

# quondix_platform_library(NAME <lib> MACRO <export macro> SOURCES ... DEPENDS ...)
# A shared library of the stand-in application. Its public headers are include/, the
# application's own, included bare. records/, when present, holds the plain records and
# stateless helpers that users of the control surface see (<lib>Records, included as
# velsim/records/X.h); standin/ holds the stand-in's machinery (velsim/standin/X.h),
# visible only to targets that link <lib>StandIn (the stand-in's libraries and the
# control surface, never the panel, the tests or the host). Each is an include root of
# its own, so that a target given the records cannot name the machinery at all.
function(quondix_platform_library)
  cmake_parse_arguments(ARG "" "NAME;MACRO" "SOURCES;DEPENDS" ${ARGN})
  add_library(${ARG_NAME} SHARED ${ARG_SOURCES})
  quondix_warnings(${ARG_NAME})
  generate_export_header(${ARG_NAME}
    EXPORT_MACRO_NAME ${ARG_MACRO}
    EXPORT_FILE_NAME ${CMAKE_CURRENT_BINARY_DIR}/export/${ARG_NAME}Export.h)
  target_include_directories(${ARG_NAME}
    PUBLIC $<BUILD_INTERFACE:${CMAKE_CURRENT_SOURCE_DIR}/include> $<BUILD_INTERFACE:${CMAKE_CURRENT_BINARY_DIR}/export>
           $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>
    PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/records ${CMAKE_CURRENT_SOURCE_DIR}/standin)
  target_link_libraries(${ARG_NAME} PUBLIC QuondixRuntime ${ARG_DEPENDS})
  add_library(${ARG_NAME}Records INTERFACE)
  target_include_directories(${ARG_NAME}Records INTERFACE ${CMAKE_CURRENT_SOURCE_DIR}/records)
  target_link_libraries(${ARG_NAME}Records INTERFACE ${ARG_NAME})
  add_library(${ARG_NAME}StandIn INTERFACE)
  target_include_directories(${ARG_NAME}StandIn INTERFACE ${CMAKE_CURRENT_SOURCE_DIR}/standin)
  target_link_libraries(${ARG_NAME}StandIn INTERFACE ${ARG_NAME}Records)
  foreach(dep IN LISTS ARG_DEPENDS)
    target_link_libraries(${ARG_NAME} PRIVATE ${dep}StandIn)
    target_link_libraries(${ARG_NAME}Records INTERFACE ${dep}Records)
    target_link_libraries(${ARG_NAME}StandIn INTERFACE ${dep}StandIn)
  endforeach()
  # The application's own libraries: a real host has its own, so only the kit ships these,
  # with their headers, for plug-ins to build against.
  quondix_install_binary(${ARG_NAME} kit EXPORTED)
  install(DIRECTORY include/ ${CMAKE_CURRENT_BINARY_DIR}/export/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT kit)
endfunction()
