# quondix_export_ordinal_base(<target>): after each link of the DLL <target>, gives its
# export table ordinal base 1 and no empty entry, as Microsoft's linker writes it; lld-link
# 14 writes base 0 and leaves entry 0 empty. The tool that rewrites it
# (build-tools/ExportOrdinalBase.cpp) leaves a table that is right as it is, and is built
# once per build tree for the build machine, as an external project, since this build's
# compiler may make programs for another.
# SPDX-License-Identifier: Apache-2.0
include(ExternalProject)
set(QUONDIX_BUILD_TOOLS_DIR ${PROJECT_BINARY_DIR}/build-tools)
set(QUONDIX_EXPORT_ORDINAL_BASE ${QUONDIX_BUILD_TOOLS_DIR}/export-ordinal-base${CMAKE_HOST_EXECUTABLE_SUFFIX})
ExternalProject_Add(QuondixBuildTools
  SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR}/build-tools
  BINARY_DIR ${QUONDIX_BUILD_TOOLS_DIR}
  CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release
  BUILD_ALWAYS ON
  INSTALL_COMMAND ""
  BUILD_BYPRODUCTS ${QUONDIX_EXPORT_ORDINAL_BASE})

function(quondix_export_ordinal_base target)
  add_dependencies(${target} QuondixBuildTools)
  add_custom_command(TARGET ${target} POST_BUILD COMMAND ${QUONDIX_EXPORT_ORDINAL_BASE} $<TARGET_FILE:${target}> VERBATIM)
endfunction()
