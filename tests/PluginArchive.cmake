# Lists the plug-in's archive and fails on any file in it besides the plug-in library, its
# resources (every file of Quondix/resources, where the host reads it) and the README, and
# on any of those it lacks: nothing of the stand-in or the kit may reach a host.
# Usage: cmake -DARCHIVE=<archive> -DLIBRARY=<the library's file name> -DRESOURCES=<Quondix/resources>
#              -P PluginArchive.cmake
# SPDX-License-Identifier: Apache-2.0
cmake_policy(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/CompareNames.cmake)

execute_process(COMMAND ${CMAKE_COMMAND} -E tar tf ${ARCHIVE} OUTPUT_VARIABLE listing ERROR_VARIABLE error
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${ARCHIVE} cannot be listed: ${error}")
endif()
string(REGEX REPLACE "\n$" "" listing "${listing}")
string(REPLACE "\n" ";" entries "${listing}")

# Every entry lies in the one top folder named after the archive.
get_filename_component(name ${ARCHIVE} NAME)
string(REGEX REPLACE "\\.(zip|tar\\.gz)$" "" top "${name}")
set(expected ${top}/README.txt ${top}/bin/${LIBRARY})
get_filename_component(RESOURCES ${RESOURCES} ABSOLUTE)
file(GLOB_RECURSE resources RELATIVE ${RESOURCES} ${RESOURCES}/*)
foreach(resource IN LISTS resources)
  list(APPEND expected ${top}/bin/resources/${resource})
endforeach()

# The folders do not count: what matters is the files in them.
set(files ${entries})
list(FILTER files EXCLUDE REGEX "/$")
set(faults)
quondix_compare_names(faults expected files "not the plug-in's")
if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "${ARCHIVE} holds more or less than the plug-in:\n  ${text}")
endif()
list(LENGTH files count)
message(STATUS "${ARCHIVE}: the plug-in's ${count} files, and no other")
