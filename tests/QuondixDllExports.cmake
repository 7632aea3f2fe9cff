# Fails unless Quondix.dll exports exactly the host's two plain functions under their
# plain names and the members of the panel class, each under its own name, and nothing
# else: every name below is there, and no name besides.
# Usage: cmake -DOBJDUMP=<objdump for the target> -DDLL=<Quondix.dll> -P QuondixDllExports.cmake
cmake_policy(SET CMP0057 NEW)

set(expected
  GetBatchFrame
  ZORVAND_QRXV_INTERNAL_Quondix
  # VELDataExchangeBox(VELDialog*, const VELString&), complete and base object
  _ZN18VELDataExchangeBoxC1EP9VELDialogRK9VELString
  _ZN18VELDataExchangeBoxC2EP9VELDialogRK9VELString
  # ~VELDataExchangeBox(): deleting, complete and base object
  _ZN18VELDataExchangeBoxD0Ev
  _ZN18VELDataExchangeBoxD1Ev
  _ZN18VELDataExchangeBoxD2Ev
  # the table of virtual operations and the type's information
  _ZTV18VELDataExchangeBox
  _ZTI18VELDataExchangeBox
  # GetResourceFilename(int) const, FillParametersFile(VELBatchParameters&, int&, void*)
  _ZNK18VELDataExchangeBox19GetResourceFilenameEi
  _ZN18VELDataExchangeBox18FillParametersFileER18VELBatchParametersRiPv
  # the nine handlers (VELCommand*, VELNotification*, void*)
  _ZN18VELDataExchangeBox11ClickOnFileEP10VELCommandP15VELNotificationPv
  _ZN18VELDataExchangeBox11PushAddFileEP10VELCommandP15VELNotificationPv
  _ZN18VELDataExchangeBox14PushRemoveFileEP10VELCommandP15VELNotificationPv
  _ZN18VELDataExchangeBox13PushOkFileBoxEP10VELCommandP15VELNotificationPv
  _ZN18VELDataExchangeBox17PushCancelFileBoxEP10VELCommandP15VELNotificationPv
  _ZN18VELDataExchangeBox19PushBrowseTargetDirEP10VELCommandP15VELNotificationPv
  _ZN18VELDataExchangeBox12PushOkDirBoxEP10VELCommandP15VELNotificationPv
  _ZN18VELDataExchangeBox16PushCancelDirBoxEP10VELCommandP15VELNotificationPv
  _ZN18VELDataExchangeBox11PushOptionsEP10VELCommandP15VELNotificationPv)

execute_process(COMMAND ${OBJDUMP} -p ${DLL} OUTPUT_VARIABLE dump ERROR_VARIABLE error RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} could not read ${DLL}: ${error}")
endif()

# The export table's names: "[Ordinal/Name Pointer] Table" and one "[ n] name" a line
# up to the first empty line.
string(REGEX MATCH "\\[Ordinal/Name Pointer\\] Table\n([^\n]+\n)*" table "${dump}")
if(NOT table)
  message(FATAL_ERROR "${DLL} has no export table: the host could not find GetBatchFrame in it")
endif()
string(REGEX MATCHALL "\\[ *[0-9]+\\] [^\n]+" entries "${table}")
set(exported)
foreach(entry IN LISTS entries)
  string(REGEX REPLACE "^\\[ *[0-9]+\\] " "" name "${entry}")
  list(APPEND exported "${name}")
endforeach()

set(faults)
foreach(name IN LISTS expected)
  if(NOT name IN_LIST exported)
    list(APPEND faults "missing: ${name}")
  endif()
endforeach()
foreach(name IN LISTS exported)
  if(NOT name IN_LIST expected)
    list(APPEND faults "exported besides the panel's names: ${name}")
  endif()
endforeach()
if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "The exports of ${DLL} are wrong:\n  ${text}")
endif()
list(LENGTH exported count)
message(STATUS "${DLL}: the ${count} names expected, and no other")
