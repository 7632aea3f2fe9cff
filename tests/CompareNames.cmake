# quondix_compare_names(<faults> <expected> <found> <what a name found besides is>): appends to
# the list <faults> "missing: <name>" for each name of the list <expected> that the list
# <found> lacks, and "<what>: <name>" for each name of <found> that <expected> lacks. For
# the -P scripts that hold what a file holds to an exact list.
# SPDX-License-Identifier: Apache-2.0
function(quondix_compare_names faults_list expected_list found_list besides)
  set(result ${${faults_list}})
  foreach(name IN LISTS ${expected_list})
    if(NOT name IN_LIST ${found_list})
      list(APPEND result "missing: ${name}")
    endif()
  endforeach()
  foreach(name IN LISTS ${found_list})
    if(NOT name IN_LIST ${expected_list})
      list(APPEND result "${besides}: ${name}")
    endif()
  endforeach()
  set(${faults_list} ${result} PARENT_SCOPE)
endfunction()
