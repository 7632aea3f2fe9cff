# Runs a program that must refuse its command line: in a fresh, empty folder, it must stop
# with status 2, say what is expected on standard error, and leave the folder empty.
# Usage: cmake "-DCOMMAND=<program and arguments>" "-DEXPECTED=<regular expression>" -DWORK=<scratch folder>
#              -P RefusedRun.cmake
# SPDX-License-Identifier: Apache-2.0
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${COMMAND} WORKING_DIRECTORY ${WORK} OUTPUT_VARIABLE out ERROR_VARIABLE err
  RESULT_VARIABLE result TIMEOUT 60)
if(NOT result EQUAL 2)
  message(FATAL_ERROR "expected status 2, got ${result}:\n${out}${err}")
endif()
if(NOT err MATCHES "${EXPECTED}")
  message(FATAL_ERROR "standard error does not say \"${EXPECTED}\":\n${err}")
endif()
file(GLOB left LIST_DIRECTORIES true ${WORK}/* ${WORK}/.*)
if(left)
  message(FATAL_ERROR "the refused run left files: ${left}")
endif()
