# Runs the demo job (or another job of the examples) with velbatch on a fresh copy of the
# examples and fails unless the parameters file holds exactly the expected parameters,
# paths apart: every path is compared from the examples folder on, with '/' for the
# separator, so that the Linux and the Windows runs (under Wine) are held to the same file.
# Usage: cmake "-DRUNNER=<emulator command, or nothing>" -DVELBATCH=<program>
#              "-DARGS=<more options, or nothing>" -DEXAMPLES=<examples folder> -DWORK=<scratch folder> -DEXPECTED=<json file>
#              [-DJOB=<the job in the copy, examples/demo.job>] -P DemoJobParameters.cmake
# SPDX-License-Identifier: Apache-2.0
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(COPY ${EXAMPLES} DESTINATION ${WORK})
if(NOT JOB)
  set(JOB examples/demo.job)
endif()
execute_process(COMMAND ${RUNNER} ${VELBATCH} ${ARGS} --output job.json ${JOB}
  WORKING_DIRECTORY ${WORK} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE result TIMEOUT 120)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "velbatch failed on ${JOB} (${result}):\n${out}${err}")
endif()
if(NOT EXISTS ${WORK}/job.json)
  message(FATAL_ERROR "velbatch wrote no parameters file for ${JOB}:\n${out}${err}")
endif()

file(READ ${WORK}/job.json written)
# A backslash is escaped in JSON text: "\\" stands for one.
string(REPLACE "\\\\" "/" written "${written}")
string(REGEX REPLACE "\"[^\"]*/examples/" "\"<examples>/" written "${written}")
string(REPLACE "\r\n" "\n" written "${written}")
file(READ ${EXPECTED} expected)
if(NOT written STREQUAL expected)
  file(WRITE ${WORK}/job-compared.json "${written}")
  message(FATAL_ERROR "The parameters of ${JOB} differ from ${EXPECTED}; "
    "as compared (paths from the examples folder on): ${WORK}/job-compared.json")
endif()
message(STATUS "the parameters of ${JOB} are the expected ones")
