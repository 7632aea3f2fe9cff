# The sources' time, which every file of a release is dated by: SOURCE_DATE_EPOCH when set,
# else the time of the commit the sources are at. For the -P scripts that pack a release.
# SPDX-License-Identifier: Apache-2.0

# quondix_source_time(<variable> <source folder> <what is dated>): seconds since 1970.
# Outside a git checkout, and with no SOURCE_DATE_EPOCH, the time now, with a warning that
# what is dated then differs from one packing to the next.
function(quondix_source_time variable source_dir what)
  if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(time $ENV{SOURCE_DATE_EPOCH})
    if(NOT time MATCHES "^[0-9]+$")
      message(FATAL_ERROR "SOURCE_DATE_EPOCH is '${time}': give the sources' time in seconds since 1970")
    endif()
  else()
    execute_process(COMMAND git -C ${source_dir} log -1 --format=%ct OUTPUT_VARIABLE time
      OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE result)
    if(NOT result EQUAL 0 OR NOT time MATCHES "^[0-9]+$")
      string(TIMESTAMP time "%s" UTC)
      message(WARNING "${source_dir} is no git checkout, so ${what} is dated now and differs from one packing to "
        "the next: set SOURCE_DATE_EPOCH to the sources' time (seconds since 1970) to fix its dates")
    endif()
  endif()
  set(${variable} ${time} PARENT_SCOPE)
endfunction()
