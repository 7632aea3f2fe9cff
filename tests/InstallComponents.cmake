# Fails when the build installs anything outside the components plugin and kit: such a
# file would reach neither archive, and `cmake --install` would still put it beside them.
# Usage: cmake -DBUILD=<build tree> -DWORK=<scratch folder> -P InstallComponents.cmake
# SPDX-License-Identifier: Apache-2.0
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --component Unspecified --prefix ${WORK}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install ${BUILD} failed (${result}):\n${out}${err}")
endif()
file(GLOB_RECURSE installed RELATIVE ${WORK} ${WORK}/*)
if(installed)
  list(JOIN installed "\n  " text)
  message(FATAL_ERROR "installed in no component (give each install() rule COMPONENT plugin or kit):\n  ${text}")
endif()
message(STATUS "every installed file belongs to the plug-in or the kit")
