# The release archives, one for each install component, made by CPack:
#   Quondix-<version>-<system>-<processor>.<zip|tar.gz>      the plug-in (component plugin)
#   Quondix-<version>-<system>-<processor>-kit.<zip|tar.gz>  the kit (component kit)
# zip on Windows, tar.gz elsewhere. Both hold one top folder named after the release and
# platform, so the kit and the plug-in unpacked in one place make one tree velbatch runs in.
# One commit gives the same archives: CPack orders the entries by name, and dates them
# from the commit (PackageTimes.cmake); they are owned by the user who packs, which
# CPack 3.25 cannot set, so scripts/package runs as root.
# SPDX-License-Identifier: Apache-2.0

# Folders are made as the files are, whatever the packer's umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                                WORLD_READ WORLD_EXECUTE)

string(TOLOWER "${CMAKE_SYSTEM_NAME}-${CMAKE_SYSTEM_PROCESSOR}" package_platform)
set(package_name ${PROJECT_NAME}-${PROJECT_VERSION}-${package_platform})

set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${PROJECT_DESCRIPTION})
set(CPACK_PACKAGE_FILE_NAME ${package_name})
if(WIN32)
  set(CPACK_GENERATOR ZIP)
  set(package_suffix .zip)
else()
  set(CPACK_GENERATOR TGZ)
  set(package_suffix .tar.gz)
endif()
set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
set(CPACK_COMPONENT_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_COMPONENTS_ALL plugin kit)
set(CPACK_ARCHIVE_PLUGIN_FILE_NAME ${package_name})
set(CPACK_ARCHIVE_KIT_FILE_NAME ${package_name}-kit)
# The plug-in's archive as cpack names it (the tests make and list one).
set(QUONDIX_PLUGIN_ARCHIVE ${package_name}${package_suffix})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/PackageTimes.cmake)
set(CPACK_QUONDIX_SOURCE_DIR ${PROJECT_SOURCE_DIR})
include(CPack)

cpack_add_component(plugin DISPLAY_NAME "Plug-in"
  DESCRIPTION "The panel library, its resources in every language, and a README on installing them into a host")
cpack_add_component(kit DISPLAY_NAME "Kit"
  DESCRIPTION "velbatch, the batch window where it is built, the stand-in application's libraries, and the examples")
