# Read by cpack before it makes an archive (CPACK_PROJECT_CONFIG_FILE): every entry is
# dated from the time of the commit the sources are at, unless SOURCE_DATE_EPOCH already
# names a time, so that one commit gives the same archives whenever it is packed.
# SPDX-License-Identifier: Apache-2.0
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  return()
endif()
find_program(QUONDIX_GIT git)
if(QUONDIX_GIT)
  execute_process(COMMAND ${QUONDIX_GIT} -C ${CPACK_QUONDIX_SOURCE_DIR} log -1 --format=%ct
    OUTPUT_VARIABLE commit_time OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE result)
endif()
if(QUONDIX_GIT AND result EQUAL 0 AND commit_time MATCHES "^[0-9]+$")
  set(ENV{SOURCE_DATE_EPOCH} ${commit_time})
else()
  message(WARNING "${CPACK_QUONDIX_SOURCE_DIR} is no git checkout, so the archives are dated now and differ "
    "from one packing to the next: set SOURCE_DATE_EPOCH to the sources' time (seconds since 1970) to fix their dates")
endif()
