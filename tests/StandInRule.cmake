# Fails when anything outside the platform (the host, the tests, the fuzzers, the
# benchmarks, the shared support and the tools) includes a header of the stand-in's
# machinery (velsim/standin/...): they reach the stand-in through the control surface
# (velsim/sim/...) and its records (velsim/records/...) alone.
# Usage: cmake -DSOURCE_DIR=<the project's sources> -P StandInRule.cmake
# SPDX-License-Identifier: Apache-2.0
include(${CMAKE_CURRENT_LIST_DIR}/IncludeScan.cmake)
set(faults "")
foreach(folder IN ITEMS host tests fuzz bench support tools)
  file(GLOB_RECURSE sources ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
  foreach(source IN LISTS sources)
    quondix_includes(included ${source})
    foreach(path IN LISTS included)
      quondix_include_layer(layer ${path})
      if(layer STREQUAL "standin")
        string(APPEND faults "\n  ${source}: ${path}")
      endif()
    endforeach()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "these include the stand-in's machinery; "
    "use the control surface (velsim/sim/...) instead:${faults}")
endif()
