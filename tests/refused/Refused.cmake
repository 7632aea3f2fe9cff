# The build refuses the target REFUSED and takes TAKEN, both made of SOURCE: TAKEN builds,
# and REFUSED fails with a diagnostic at each line of SOURCE marked "refused: WORD" that
# holds the word. Run by CTest: cmake -DBUILD=... -DREFUSED=... -DTAKEN=... -DSOURCE=... -P Refused.cmake
# SPDX-License-Identifier: Apache-2.0
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --target ${TAKEN} RESULT_VARIABLE taken OUTPUT_VARIABLE output
                ERROR_VARIABLE output)
if(NOT taken EQUAL 0)
  message(FATAL_ERROR "${TAKEN}, the source made right, does not build, so its refusal proves nothing:\n${output}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --target ${REFUSED} RESULT_VARIABLE refused
                OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(refused EQUAL 0)
  message(FATAL_ERROR "${REFUSED} builds, and must not: what ${SOURCE} plants is let through")
endif()

get_filename_component(name ${SOURCE} NAME)
file(STRINGS ${SOURCE} lines)
set(number 0)
set(faults)
foreach(line IN LISTS lines)
  math(EXPR number "${number} + 1")
  if(line MATCHES "refused: ([^ ]+)")
    set(word ${CMAKE_MATCH_1})
    # name:line:column (GCC, clang) or name(line,column) (clang-cl, as cl).
    if(NOT output MATCHES "${name}(:${number}:|\\(${number},)[^\n]*${word}")
      string(APPEND faults "\n  ${name}:${number}: no diagnostic that says ${word}")
    endif()
  endif()
endforeach()
if(faults)
  message(FATAL_ERROR "${REFUSED} fails, but not for each fault planted:${faults}\nThe build said:\n${output}")
endif()
