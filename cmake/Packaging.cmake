# The release of one build: what each install component holds, and the target `archives`,
# which packs each into its archive in <build>/packages (PackArchive.cmake):
#   Quondix-<version>-<system>-<processor>.<zip|tar.gz>      the plug-in (component plugin)
#   Quondix-<version>-<system>-<processor>-kit.<zip|tar.gz>  the kit (component kit)
# zip on Windows, tar.gz elsewhere. Both hold one top folder named after the release and
# platform, so the kit and the plug-in unpacked in one place make one tree velbatch runs in.
# SPDX-License-Identifier: Apache-2.0

# Folders are made as the files are, whatever the umask (the archives set every mode again).
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                                WORLD_READ WORLD_EXECUTE)

# Who makes the release, and its licence, as the plug-in's version resource says them.
set(QUONDIX_MAKER "The Quondix developers")
set(QUONDIX_LEGAL_COPYRIGHT "Copyright the Quondix developers. Licensed under the Apache License, Version 2.0")

string(TOLOWER "${CMAKE_SYSTEM_NAME}-${CMAKE_SYSTEM_PROCESSOR}" package_platform)
set(QUONDIX_PACKAGE_NAME ${PROJECT_NAME}-${PROJECT_VERSION}-${package_platform})
set(QUONDIX_PLATFORM_TITLE "${CMAKE_SYSTEM_NAME} ${CMAKE_SYSTEM_PROCESSOR}")
if(WIN32)
  set(package_suffix .zip)
else()
  set(package_suffix .tar.gz)
endif()
set(QUONDIX_PACKAGES_DIR ${PROJECT_BINARY_DIR}/packages)
set(QUONDIX_PLUGIN_ARCHIVE ${QUONDIX_PACKAGE_NAME}${package_suffix})
set(QUONDIX_KIT_ARCHIVE ${QUONDIX_PACKAGE_NAME}-kit${package_suffix})

include(${CMAKE_CURRENT_LIST_DIR}/Notices.cmake)

# What an exported target's users link beside the kit's other targets stays inside the
# build: the runtime that the Windows build links into every module joins each target's
# interface there (link_libraries), and the package sets up that runtime itself.
function(_quondix_interface_in_build target)
  get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
  if(NOT interface)
    return()
  endif()
  get_property(exported GLOBAL PROPERTY QUONDIX_EXPORTED)
  set(kept)
  foreach(item IN LISTS interface)
    if(item IN_LIST exported)
      list(APPEND kept ${item})
    else()
      list(APPEND kept "$<BUILD_INTERFACE:${item}>")
    endif()
  endforeach()
  set_target_properties(${target} PROPERTIES INTERFACE_LINK_LIBRARIES "${kept}")
endfunction()

# quondix_install_binary(<target> <plugin|kit> [EXPORTED]): installs a shipped binary into
# bin/ of its component (its import library into the kit's lib/), where the notices find
# it. EXPORTED: an imported target of the kit's CMake package, Quondix::<target>.
function(quondix_install_binary target component)
  cmake_parse_arguments(ARG "EXPORTED" "" "" ${ARGN})
  set(export)
  if(ARG_EXPORTED)
    set(export EXPORT QuondixTargets)
    _quondix_interface_in_build(${target})
    set_property(GLOBAL APPEND PROPERTY QUONDIX_EXPORTED ${target})
  endif()
  install(TARGETS ${target} ${export}
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT ${component}
    LIBRARY DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT ${component}
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT kit)
  set_property(GLOBAL APPEND PROPERTY QUONDIX_SHIPPED_${component} ${target})
endfunction()

# quondix_text_file(<template> <output>): the template with its @VARIABLES@ set, in the
# line ends of the platform's text files: CR LF on Windows, as Notepad expects.
if(WIN32)
  set(QUONDIX_NEWLINE CRLF)
else()
  set(QUONDIX_NEWLINE LF)
endif()
function(quondix_text_file template output)
  configure_file(${template} ${output}.in @ONLY)
  configure_file(${output}.in ${output} @ONLY NEWLINE_STYLE ${QUONDIX_NEWLINE})
endfunction()

# Both archives carry the project's licence, and each the notices of what its binaries take.
quondix_text_file(${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_BINARY_DIR}/kit/LICENSE)
foreach(component IN ITEMS plugin kit)
  install(FILES ${PROJECT_BINARY_DIR}/kit/LICENSE DESTINATION . COMPONENT ${component})
endforeach()
install(FILES ${QUONDIX_NOTICES_DIR}/plugin.txt DESTINATION . RENAME THIRD-PARTY-NOTICES.txt COMPONENT plugin)
install(FILES ${QUONDIX_NOTICES_DIR}/kit.txt DESTINATION . RENAME THIRD-PARTY-NOTICES-kit.txt COMPONENT kit)

# The kit's CMake package: find_package(Quondix CONFIG) with CMAKE_PREFIX_PATH at the kit
# gives the application's libraries and velbatch as imported targets.
set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/Quondix)
include(CMakePackageConfigHelpers)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/kit/QuondixConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(EXPORT QuondixTargets NAMESPACE Quondix:: DESTINATION ${package_dir} COMPONENT kit)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/kit/QuondixConfig.cmake ${PROJECT_BINARY_DIR}/kit/QuondixConfigVersion.cmake
        DESTINATION ${package_dir} COMPONENT kit)
if(WIN32 AND NOT QUONDIX_MICROSOFT_RUNTIME)
  # The kit's libraries hold libc++ in the Microsoft ABI, as every module of this build: a
  # plug-in built against them takes the same runtime, which the package builds with it
  # from these files, and the toolchain files that build it from Linux.
  install(FILES ${PROJECT_SOURCE_DIR}/cmake/WindowsRuntime.cmake ${PROJECT_SOURCE_DIR}/cmake/Clang-MSVC-x86_64.cmake
                ${PROJECT_SOURCE_DIR}/cmake/ClangCl-MSVC-x86_64.cmake ${PROJECT_SOURCE_DIR}/cmake/WindowsTarget.cmake
          DESTINATION ${package_dir} COMPONENT kit)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/cmake/windows DESTINATION ${package_dir} COMPONENT kit
          PATTERN CxxWhole.cpp EXCLUDE)
endif()

# The kit's README, which names the system's packages that its programs need.
function(quondix_configure_kit_readme)
  if(WIN32)
    set(QUONDIX_KIT_NEEDS "Microsoft's C and C++ runtime (vcruntime140.dll, msvcp140.dll,
ucrtbase.dll), as Quondix.dll does (README.txt of the plug-in archive).")
    set(QUONDIX_KIT_WINDOWS_BUILD "The kit's libraries are built with clang in Microsoft's C++ ABI on libc++ 13, whose types
their classes hold (VELString holds a std::string): a plug-in is built on the same
runtime, not on Microsoft's, or it cannot share them. The package builds that runtime
into the plug-in's build tree, from Debian's packages clang-14, lld-14, llvm-14,
libwine-dev and emscripten (libc++'s sources), with the kit's toolchain file:

  cmake -S KIT/examples/plugin -B build -DCMAKE_PREFIX_PATH=KIT -G Ninja \\
      -DCMAKE_TOOLCHAIN_FILE=KIT/lib/cmake/Quondix/Clang-MSVC-x86_64.cmake

(Clang-MSVC-x86_64.cmake drives clang with its own options, ClangCl-MSVC-x86_64.cmake
with cl's.) Under Wine, KIT\\bin\\velbatch.exe runs it as below.
")
  else()
    get_property(packages GLOBAL PROPERTY QUONDIX_RUNTIME_PACKAGES_kit)
    list(JOIN packages ", " packages)
    set(QUONDIX_KIT_NEEDS "glibc 2.34 or later, the C++ runtime of GCC 11 or later
(libstdc++6 with GLIBCXX_3.4.29), and the shared libraries of Debian's packages
${packages}, as Debian 12 has them (apt-get install ${packages}).")
    set(QUONDIX_KIT_WINDOWS_BUILD "")
  endif()
  quondix_text_file(${PROJECT_SOURCE_DIR}/packaging/kit/README-kit.txt.in ${PROJECT_BINARY_DIR}/kit/README-kit.txt)
endfunction()
install(FILES ${PROJECT_BINARY_DIR}/kit/README-kit.txt DESTINATION . COMPONENT kit)

# The archives of this build, each packed from its component as installed (its files only:
# build the tree first).
set(pack_options -DBUILD=${PROJECT_BINARY_DIR} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DTOP=${QUONDIX_PACKAGE_NAME}
                 -DFAULTS=${QUONDIX_NOTICE_FAULTS})
add_custom_target(archives
  COMMAND ${CMAKE_COMMAND} ${pack_options} -DCOMPONENT=plugin -DARCHIVE=${QUONDIX_PACKAGES_DIR}/${QUONDIX_PLUGIN_ARCHIVE}
          -P ${CMAKE_CURRENT_LIST_DIR}/PackArchive.cmake
  COMMAND ${CMAKE_COMMAND} ${pack_options} -DCOMPONENT=kit -DARCHIVE=${QUONDIX_PACKAGES_DIR}/${QUONDIX_KIT_ARCHIVE}
          -P ${CMAKE_CURRENT_LIST_DIR}/PackArchive.cmake
  COMMENT "Packing the plug-in and the kit into ${QUONDIX_PACKAGES_DIR}" VERBATIM)
set(QUONDIX_PACK_OPTIONS ${pack_options})

function(quondix_finish_release)
  quondix_write_notices()
  quondix_configure_kit_readme()
  get_property(plugin GLOBAL PROPERTY QUONDIX_SHIPPED_plugin)
  get_property(kit GLOBAL PROPERTY QUONDIX_SHIPPED_kit)
  add_dependencies(archives ${plugin} ${kit})
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL quondix_finish_release)
