# One CTest entry per GoogleTest suite, for test programs that run under an emulator,
# where every process costs a start of the emulator: fewer processes than one a test,
# and still a failure named by its suite. The suites are listed once the program is
# built, through the emulator (cmake/GoogleTestListSuites.cmake).

# quondix_discover_suites(<test target>)
function(quondix_discover_suites target)
  if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
    message(FATAL_ERROR "The tests of this cross build run under an emulator, and none was found: "
      "install Wine (scripts/install-dependencies wine64), or configure with -DBUILD_TESTING=OFF")
  endif()
  set(listed ${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake)
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_include.cmake)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND}
      -DPROGRAM=$<TARGET_FILE:${target}>
      "-DEMULATOR=${CMAKE_CROSSCOMPILING_EMULATOR}"
      -DPREFIX=${target}
      -DWORKING_DIRECTORY=${CMAKE_CURRENT_BINARY_DIR}
      -DOUTPUT=${listed}
      -P ${PROJECT_SOURCE_DIR}/cmake/GoogleTestListSuites.cmake
    BYPRODUCTS ${listed}
    VERBATIM)
  # Until the program is built, its one entry says so.
  file(WRITE ${include_file}
    "if(EXISTS \"${listed}\")\n"
    "  include(\"${listed}\")\n"
    "else()\n"
    "  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()
