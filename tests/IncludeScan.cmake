# The includes of a source as the include rules read them (IncludeRule.cmake,
# StandInRule.cmake), and the layer of the stand-in that an include reaches.
# SPDX-License-Identifier: Apache-2.0

# quondix_includes(<variable> <source> [QUOTED]): the paths that the source includes, in
# order: in quotes ("VELDialog.h") and in angle brackets (<vector>), or with QUOTED the
# quoted ones only.
function(quondix_includes variable source)
  cmake_parse_arguments(ARG "QUOTED" "" "" ${ARGN})
  set(open "[\"<]")
  if(ARG_QUOTED)
    set(open "\"")
  endif()
  set(include "^[ \t]*#[ \t]*include[ \t]*${open}([^\">]+)[\">]")
  file(STRINGS ${source} lines REGEX "${include}")
  set(paths)
  # A line that holds a ';' comes as two items of the list: only the include is taken.
  foreach(line IN LISTS lines)
    if(line MATCHES "${include}")
      list(APPEND paths "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  set(${variable} ${paths} PARENT_SCOPE)
endfunction()

# quondix_include_layer(<variable> <path>): the layer of the stand-in that an included
# path reaches, named in it (velsim/records/Journal.h: records; velsim/standin/...:
# standin; velsim/sim/...: sim), or nothing for any other header.
function(quondix_include_layer variable path)
  set(layer "")
  if(path MATCHES "(^|/)velsim/(records|standin|sim)/")
    set(layer ${CMAKE_MATCH_2})
  endif()
  set(${variable} "${layer}" PARENT_SCOPE)
endfunction()
