# Lists the plug-in's archive and fails on any file in it besides the plug-in library, its
# resources (every file of Quondix/resources, where the host reads it), the README, the
# licence and the third-party notices, and on any of those it lacks: nothing of the
# stand-in or the kit may reach a host. Fails too unless every entry lies in one top folder
# that has an entry of its own, belongs to root, and may be read by all (a folder entered
# by all, rwxr-xr-x; a file rw-r--r--, or rwxr-xr-x), as a host run by a service user needs.
# Usage: cmake -DARCHIVE=<archive> -DLIBRARY=<the library's file name> -DRESOURCES=<Quondix/resources>
#              -P PluginArchive.cmake
# SPDX-License-Identifier: Apache-2.0
cmake_policy(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/CompareNames.cmake)

execute_process(COMMAND ${CMAKE_COMMAND} -E tar tvf ${ARCHIVE} OUTPUT_VARIABLE listing ERROR_VARIABLE error
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${ARCHIVE} cannot be listed: ${error}")
endif()
string(REGEX REPLACE "\n$" "" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")

# Every entry lies in the one top folder named after the archive.
get_filename_component(name ${ARCHIVE} NAME)
string(REGEX REPLACE "\\.(zip|tar\\.gz)$" "" top "${name}")
set(faults)
set(entries)
foreach(line IN LISTS lines)
  if(NOT line MATCHES "^([-d][-rwx]+) +[0-9]+ +([0-9]+) +([0-9]+) +[0-9]+ .* ([^ ]+)$")
    message(FATAL_ERROR "${ARCHIVE}: a line of its listing that cannot be read: ${line}")
  endif()
  set(mode ${CMAKE_MATCH_1})
  set(entry ${CMAKE_MATCH_4})
  list(APPEND entries ${entry})
  if(NOT CMAKE_MATCH_2 EQUAL 0 OR NOT CMAKE_MATCH_3 EQUAL 0)
    list(APPEND faults "owned by ${CMAKE_MATCH_2}:${CMAKE_MATCH_3}, not by root: ${entry}")
  endif()
  if(entry MATCHES "/$")
    set(allowed drwxr-xr-x)
  else()
    set(allowed -rw-r--r-- -rwxr-xr-x)
  endif()
  if(NOT mode IN_LIST allowed)
    list(APPEND faults "mode ${mode}, not ${allowed}: ${entry}")
  endif()
endforeach()
if(NOT "${top}/" IN_LIST entries)
  list(APPEND faults "no entry of the top folder ${top}/")
endif()
set(expected ${top}/README.txt ${top}/LICENSE ${top}/THIRD-PARTY-NOTICES.txt ${top}/bin/${LIBRARY})
get_filename_component(RESOURCES ${RESOURCES} ABSOLUTE)
file(GLOB_RECURSE resources RELATIVE ${RESOURCES} ${RESOURCES}/*)
foreach(resource IN LISTS resources)
  list(APPEND expected ${top}/bin/resources/${resource})
endforeach()

# The folders do not count: what matters is the files in them.
set(files ${entries})
list(FILTER files EXCLUDE REGEX "/$")
quondix_compare_names(faults expected files "not the plug-in's")
if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "${ARCHIVE} is not the plug-in alone, laid out for every user:\n  ${text}")
endif()
list(LENGTH files count)
message(STATUS "${ARCHIVE}: the plug-in's ${count} files, and no other")
