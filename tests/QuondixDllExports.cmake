# Fails unless Quondix.dll exports exactly the host's two plain functions under their
# plain names and the members of the panel class under their Microsoft C++ names, and
# nothing else: every name below is there, and no name besides; and unless its export
# table is laid out as Microsoft's linker lays it out.
# Usage: cmake -DREADOBJ=<llvm-readobj> -DDLL=<Quondix.dll> -P QuondixDllExports.cmake
# SPDX-License-Identifier: Apache-2.0
cmake_policy(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/CompareNames.cmake)

set(handler_arguments "AEAAXPEAVVELCommand@@PEAVVELNotification@@PEAX@Z")
set(expected
  GetBatchFrame
  ZORVAND_QRXV_INTERNAL_Quondix
  # VELDataExchangeBox(VELDialog*, const VELString&), the virtual destructor, the table
  "??0VELDataExchangeBox@@QEAA@PEAVVELDialog@@AEBVVELString@@@Z"
  "??1VELDataExchangeBox@@UEAA@XZ"
  "??_7VELDataExchangeBox@@6B@"
  # GetResourceFilename(int) const, FillParametersFile(VELBatchParameters&, int&, void*)
  "?GetResourceFilename@VELDataExchangeBox@@UEBAPEADH@Z"
  "?FillParametersFile@VELDataExchangeBox@@UEAAJAEAVVELBatchParameters@@AEAHPEAX@Z"
  # the nine private handlers (VELCommand*, VELNotification*, void*)
  "?ClickOnFile@VELDataExchangeBox@@${handler_arguments}"
  "?PushAddFile@VELDataExchangeBox@@${handler_arguments}"
  "?PushRemoveFile@VELDataExchangeBox@@${handler_arguments}"
  "?PushOkFileBox@VELDataExchangeBox@@${handler_arguments}"
  "?PushCancelFileBox@VELDataExchangeBox@@${handler_arguments}"
  "?PushBrowseTargetDir@VELDataExchangeBox@@${handler_arguments}"
  "?PushOkDirBox@VELDataExchangeBox@@${handler_arguments}"
  "?PushCancelDirBox@VELDataExchangeBox@@${handler_arguments}"
  "?PushOptions@VELDataExchangeBox@@${handler_arguments}")

execute_process(COMMAND ${READOBJ} --coff-exports ${DLL} OUTPUT_VARIABLE dump ERROR_VARIABLE error RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${READOBJ} could not read ${DLL}: ${error}")
endif()

# The export table's entries, one "Ordinal: <n>" and "Name: <name>" each, numbered from the
# table's ordinal base. Microsoft's linker writes base 1 and a name for every entry; a base
# of 0 shows as an empty entry 0, and an entry without a name exports nothing by name.
string(REGEX MATCHALL "Ordinal: [0-9]+\n *Name: [^\n]*" entries "${dump}")
if(NOT entries)
  message(FATAL_ERROR "${DLL} has no export table: the host could not find GetBatchFrame in it")
endif()
set(faults)
list(GET entries 0 first)
string(REGEX MATCH "[0-9]+" base "${first}")
if(NOT base EQUAL 1)
  list(APPEND faults "the export table's ordinal base is ${base}, not 1")
endif()
set(exported)
foreach(entry IN LISTS entries)
  string(REGEX REPLACE "^Ordinal: ([0-9]+)\n *Name: (.*)$" "\\1;\\2" fields "${entry}")
  list(GET fields 0 ordinal)
  list(GET fields 1 name)
  if(name STREQUAL "")
    list(APPEND faults "the export table's entry ${ordinal} is empty")
  else()
    list(APPEND exported "${name}")
  endif()
endforeach()

quondix_compare_names(faults expected exported "exported besides the panel's names")
if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "The exports of ${DLL} are wrong:\n  ${text}")
endif()
list(LENGTH exported count)
message(STATUS "${DLL}: the ${count} names expected, and no other")
