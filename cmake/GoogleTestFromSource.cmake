# GoogleTest for a cross build: no binary of it exists for the target, so it is built
# from Debian's sources (package googletest) as static libraries, under its usual names
# GTest::gtest and GTest::gtest_main.
# SPDX-License-Identifier: Apache-2.0
set(QUONDIX_GOOGLETEST_SOURCE /usr/src/googletest/googletest CACHE PATH "GoogleTest's sources")
if(NOT EXISTS ${QUONDIX_GOOGLETEST_SOURCE}/CMakeLists.txt)
  message(FATAL_ERROR "GoogleTest's sources are not in ${QUONDIX_GOOGLETEST_SOURCE}: "
    "install the Debian package googletest, or set QUONDIX_GOOGLETEST_SOURCE to their folder")
endif()
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_SHARED_LIBS OFF)
# Windows threads serve GoogleTest on Windows; its check for POSIX threads would only
# mislead a cross build, whose checks compile without linking.
if(WIN32)
  set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
endif()
add_subdirectory(${QUONDIX_GOOGLETEST_SOURCE} ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
# Its warnings are its own: they stop nothing of ours. It is built with the runtime of the
# suites that link it.
set_target_properties(gtest gtest_main PROPERTIES COMPILE_WARNING_AS_ERROR OFF)
target_link_libraries(gtest PUBLIC QuondixRuntime)
