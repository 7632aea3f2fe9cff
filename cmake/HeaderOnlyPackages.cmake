# For a cross build: the header-only libraries of the build machine serve the target as
# they are, but their package files would put the machine's whole /usr/include (and its C
# library's headers) on the target's include path. A root of our own in the build tree
# holds just their header folders, linked, and package files naming only those.
# SPDX-License-Identifier: Apache-2.0
set(QUONDIX_HEADER_ONLY_ROOT ${PROJECT_BINARY_DIR}/header-only)

# quondix_header_only_package(<package> <target> <header folder> <include dir>)
# Makes find_package(<package>) give the imported <target>, whose include dir is
# <include dir> ("." for the root's include/, or the header folder itself).
function(quondix_header_only_package package target folder include)
  find_path(found_${package} ${folder} PATHS /usr/include NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
  if(NOT found_${package})
    message(FATAL_ERROR "The headers of ${package} are not in /usr/include/${folder}: "
      "run scripts/install-dependencies, which installs them")
  endif()
  set(include_root ${QUONDIX_HEADER_ONLY_ROOT}/include)
  file(MAKE_DIRECTORY ${include_root})
  file(CREATE_LINK ${found_${package}}/${folder} ${include_root}/${folder} SYMBOLIC)
  cmake_path(APPEND include_root ${include} OUTPUT_VARIABLE include_dir)
  cmake_path(NORMAL_PATH include_dir)
  file(WRITE ${QUONDIX_HEADER_ONLY_ROOT}/share/cmake/${package}/${package}Config.cmake
    "if(NOT TARGET ${target})\n"
    "  add_library(${target} INTERFACE IMPORTED)\n"
    "  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES \"${include_dir}\")\n"
    "endif()\n")
endfunction()

quondix_header_only_package(utf8cpp utf8cpp utf8cpp utf8cpp)
quondix_header_only_package(nlohmann_json nlohmann_json::nlohmann_json nlohmann .)
quondix_header_only_package(CLI11 CLI11::CLI11 CLI .)
list(APPEND CMAKE_FIND_ROOT_PATH ${QUONDIX_HEADER_ONLY_ROOT})
