# The kit as a plug-in author takes it: unpacks the kit and the plug-in archive of one
# release into a fresh folder, builds the kit's sample plug-in from a copy of its examples
# against the kit's CMake package (for Windows with the kit's toolchain file), runs the
# sample's job with it in the kit's velbatch and the demo job with the released plug-in,
# and fails unless each writes the expected parameters file.
# Usage: cmake -DKIT=<kit archive> -DPLUGIN=<plug-in archive> -DWORK=<scratch folder> -DTESTS=<this folder>
#              [-DTOOLCHAIN=<toolchain file of the kit's package>] "-DRUNNER=<emulator command>" -P KitPlugin.cmake
# SPDX-License-Identifier: Apache-2.0
cmake_policy(VERSION 3.25)

# run(<what> <command...>): fails with the command's output when it fails.
function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${what} failed (${result}):\n${out}")
  endif()
endfunction()

foreach(path IN ITEMS KIT PLUGIN WORK TESTS)
  get_filename_component(${path} ${${path}} ABSOLUTE)
endforeach()
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/unpacked)
foreach(archive IN ITEMS ${KIT} ${PLUGIN})
  run("unpacking ${archive}" ${CMAKE_COMMAND} -E chdir ${WORK}/unpacked ${CMAKE_COMMAND} -E tar xf ${archive})
endforeach()
file(GLOB kit LIST_DIRECTORIES true ${WORK}/unpacked/*)
list(LENGTH kit count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "the kit and the plug-in archive unpack into ${count} folders, not into one: ${kit}")
endif()

# The author's own copy of the examples, the sample plug-in built in it.
file(COPY ${kit}/examples DESTINATION ${WORK})
set(options -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH=${kit})
if(TOOLCHAIN)
  list(APPEND options -DCMAKE_TOOLCHAIN_FILE=${kit}/lib/cmake/Quondix/${TOOLCHAIN})
endif()
run("configuring the sample plug-in against the kit" ${CMAKE_COMMAND} -S ${WORK}/examples/plugin -B ${WORK}/build ${options})
run("building the sample plug-in against the kit" ${CMAKE_COMMAND} --build ${WORK}/build)

set(velbatch ${kit}/bin/velbatch)
if(EXISTS ${velbatch}.exe)
  set(velbatch ${velbatch}.exe)
endif()
# job(<name> <job> <expected parameters> <velbatch option>...)
function(job name script expected)
  # The options stay one list through run()'s own.
  string(REPLACE ";" "\\;" options "${ARGN}")
  string(REPLACE ";" "\\;" runner "${RUNNER}")
  run("the ${name}" ${CMAKE_COMMAND} "-DRUNNER=${runner}" -DVELBATCH=${velbatch} "-DARGS=${options}"
      -DEXAMPLES=${WORK}/examples -DWORK=${WORK}/${name} -DJOB=${script} -DEXPECTED=${TESTS}/${expected}
      -P ${TESTS}/DemoJobParameters.cmake)
endfunction()
job(sample-job examples/plugin/sample.job sample-plugin-parameters.json
    --plugin SamplePanel --plugin-dir ${WORK}/build --resources examples/plugin/resources)
job(demo-job examples/demo.job demo-job-parameters.json)
message(STATUS "the kit builds a plug-in of its own, and runs it and the released plug-in")
