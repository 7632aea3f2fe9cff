# Packs one install component of a build into its archive, the same bytes from every packer:
# the component installed under one top folder, every entry's mode set from its owner's
# (rw-r--r--, or rwxr-xr-x where the owner may run it), its owner root, its time the
# sources' (SOURCE_DATE_EPOCH, else the time of the commit the sources are at), in the
# order of the names' bytes; tar.gz through GNU tar and gzip with no name or time of its
# own, zip through Info-ZIP without the extra fields that hold owners and local times, its
# DOS times in UTC. Refuses while the build's third-party notices have a fault. The archive
# appears whole or not at all.
# Usage: cmake -DBUILD=<build tree> -DCOMPONENT=<plugin|kit> -DTOP=<top folder> -DARCHIVE=<file.zip|file.tar.gz>
#              -DSOURCE_DIR=<sources> -DFAULTS=<the notices' faults file> -P PackArchive.cmake
# SPDX-License-Identifier: Apache-2.0
cmake_policy(VERSION 3.25)

if(EXISTS ${FAULTS})
  file(READ ${FAULTS} faults)
endif()
if(NOT EXISTS ${FAULTS} OR faults)
  message(FATAL_ERROR "${ARCHIVE} is not packed: the third-party notices of ${BUILD} are not right "
    "(configure the build again, then mend cmake/ThirdParty.cmake):\n${faults}")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/SourceTime.cmake)
quondix_source_time(time ${SOURCE_DIR} ${ARCHIVE})

# run(<command...> [COMMAND <command...>]... [OUTPUT_FILE <file>]): runs the pipeline in the
# staging folder, and fails with its messages when it fails.
set(stage ${ARCHIVE}.stage)
function(run)
  cmake_parse_arguments(ARG "" "OUTPUT_FILE" "" ${ARGN})
  if(ARG_OUTPUT_FILE)
    set(output OUTPUT_FILE ${ARG_OUTPUT_FILE})
  else()
    set(output OUTPUT_VARIABLE out)
  endif()
  execute_process(COMMAND ${ARG_UNPARSED_ARGUMENTS} WORKING_DIRECTORY ${stage} ${output} ERROR_VARIABLE error
                  RESULTS_VARIABLE results)
  list(FILTER results EXCLUDE REGEX "^0$")
  if(results)
    file(REMOVE_RECURSE ${stage})
    file(REMOVE ${ARCHIVE}.part)
    list(JOIN ARGN " " command)
    message(FATAL_ERROR "${ARCHIVE} is not packed: ${command} failed (${results}):\n${out}${error}")
  endif()
endfunction()

file(REMOVE_RECURSE ${stage})
file(REMOVE ${ARCHIVE}.part)
file(MAKE_DIRECTORY ${stage})
get_filename_component(directory ${ARCHIVE} DIRECTORY)
file(MAKE_DIRECTORY ${directory})
run(${CMAKE_COMMAND} --install ${BUILD} --component ${COMPONENT} --prefix ${stage}/${TOP})
run(chmod -R u=rwX,go=rX ${TOP})
# (with the real clock: a faked one may shift the times that touch sets)
run(${CMAKE_COMMAND} -E env --unset=LD_PRELOAD --unset=FAKETIME find ${TOP} -exec touch -h -d @${time} {} +)
if(ARCHIVE MATCHES "\\.zip$")
  run(find ${TOP} COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C sort
      COMMAND ${CMAKE_COMMAND} -E env TZ=UTC zip -X -9 -q -@ ${ARCHIVE}.part)
else()
  run(${CMAKE_COMMAND} -E env LC_ALL=C tar --sort=name --format=gnu --owner=0 --group=0 --numeric-owner
      --mtime=@${time} -cf - ${TOP} COMMAND gzip -9 -n OUTPUT_FILE ${ARCHIVE}.part)
endif()
file(RENAME ${ARCHIVE}.part ${ARCHIVE})
file(REMOVE_RECURSE ${stage})
message(STATUS "${ARCHIVE}: the ${COMPONENT} component")
