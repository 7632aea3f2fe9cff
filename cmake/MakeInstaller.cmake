# Makes the Windows installer (an MSI, with wixl of Debian's msitools) from the plug-in's zip:
# its folder as the zip lays it out, installed under Program Files\Quondix
# (packaging/installer/Quondix.wxs). The same bytes from every build: the product code is
# named after the version, the package code after the zip's bytes, each file's component
# after its path, and wixl and msibuild
# run with the clock stopped at the sources' time (faketime), which they write into the
# summary information. The installer appears whole or not at all.
# Usage: cmake -DPLUGIN_ZIP=<plug-in zip> -DINSTALLER=<file.msi> -DSOURCE_DIR=<sources> [-DVERSION=<version>]
#              -P MakeInstaller.cmake
# VERSION, when given, is the installer's version instead of the zip's own (the upgrade
# test makes a next version so).
# SPDX-License-Identifier: Apache-2.0
cmake_policy(VERSION 3.25)

# One code for every version of the plug-in: Windows Installer replaces a product of the same
# upgrade code and an older version. Never change it.
set(upgrade_code 8C4F2D61-93B7-4E0A-B5D2-6F1E7A3C9B48)

foreach(tool IN ITEMS wixl msibuild faketime)
  find_program(found_${tool} ${tool})
  if(NOT found_${tool})
    message(FATAL_ERROR "${tool} is missing, and the installer is made with it: "
      "run scripts/install-dependencies wixl msitools faketime")
  endif()
endforeach()

get_filename_component(PLUGIN_ZIP ${PLUGIN_ZIP} ABSOLUTE)
get_filename_component(INSTALLER ${INSTALLER} ABSOLUTE)
get_filename_component(name ${PLUGIN_ZIP} NAME)
if(NOT name MATCHES "^(Quondix-([0-9]+\\.[0-9]+\\.[0-9]+)-windows-x86_64)\\.zip$")
  message(FATAL_ERROR "${PLUGIN_ZIP} is no plug-in zip (Quondix-<version>-windows-x86_64.zip)")
endif()
set(top ${CMAKE_MATCH_1})
if(NOT VERSION)
  set(VERSION ${CMAKE_MATCH_2})
endif()

include(${CMAKE_CURRENT_LIST_DIR}/SourceTime.cmake)
quondix_source_time(time ${SOURCE_DIR} ${INSTALLER})
execute_process(COMMAND date -u -d @${time} "+%Y-%m-%d %H:%M:%S" OUTPUT_VARIABLE clock OUTPUT_STRIP_TRAILING_WHITESPACE)

set(work ${INSTALLER}.work)
# run(<command...> [COMMAND ...] [OUTPUT_FILE <file>]): in the work folder, with the clock
# stopped at the sources' time in UTC; fails with the messages, leaving nothing behind.
function(run)
  cmake_parse_arguments(ARG "" "OUTPUT_FILE" "" ${ARGN})
  set(output OUTPUT_VARIABLE out)
  if(ARG_OUTPUT_FILE)
    set(output OUTPUT_FILE ${ARG_OUTPUT_FILE})
  endif()
  execute_process(COMMAND ${ARG_UNPARSED_ARGUMENTS} WORKING_DIRECTORY ${work} ${output} ERROR_VARIABLE error
                  RESULTS_VARIABLE results)
  list(JOIN ARG_UNPARSED_ARGUMENTS " " command)
  check("${results}" "${command}" "${out}${error}")
endfunction()
# check(<results> <command> <messages>): fails, leaving nothing behind, unless all results are 0.
function(check results command messages)
  list(FILTER results EXCLUDE REGEX "^0$")
  if(results)
    file(REMOVE_RECURSE ${work})
    message(FATAL_ERROR "${INSTALLER} is not made: ${command} failed (${results}):\n${messages}")
  endif()
endfunction()
# (A clock already faked around the build, as the reproducibility test fakes it, is put aside:
# faketime within faketime takes the time given relative to the faked one. With -f the clock
# stands at the time given; without it, it starts there and runs, and a tool that takes a
# second longer on a busy machine writes another time.)
set(stopped ${CMAKE_COMMAND} -E env --unset=LD_PRELOAD --unset=FAKETIME TZ=UTC LC_ALL=C faketime -f "${clock}")

file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work})
run(${CMAKE_COMMAND} -E tar xf ${PLUGIN_ZIP})
if(NOT IS_DIRECTORY ${work}/${top})
  file(REMOVE_RECURSE ${work})
  message(FATAL_ERROR "${PLUGIN_ZIP} holds no folder ${top}")
endif()
# The cabinet keeps each file's time: the sources', set with the real clock.
run(${CMAKE_COMMAND} -E env --unset=LD_PRELOAD --unset=FAKETIME find ${top} -exec touch -h -d @${time} {} +)

# The files, each a component of its own keyed by its path in the folder: its directory,
# component and file named after a hash of that path, and its component code named after
# the path, the same in every version, as Windows Installer asks of one component.
function(id kind path out)
  string(MD5 hash "${path}")
  string(TOUPPER ${hash} hash)
  set(${out} ${kind}${hash} PARENT_SCOPE)
endfunction()
file(GLOB_RECURSE files LIST_DIRECTORIES true RELATIVE ${work}/${top} ${work}/${top}/*)
list(SORT files)
set(fragment "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Wix xmlns=\"http://schemas.microsoft.com/wix/2006/wi\">\n  <Fragment>\n")
set(group "")
foreach(path IN LISTS files)
  get_filename_component(name ${path} NAME)
  get_filename_component(parent ${path} DIRECTORY)
  set(parent_id INSTALLDIR)
  if(parent)
    id(dir ${parent} parent_id)
  endif()
  if(IS_DIRECTORY ${work}/${top}/${path})
    id(dir ${path} directory)
    string(APPEND fragment "    <DirectoryRef Id=\"${parent_id}\"><Directory Id=\"${directory}\" Name=\"${name}\"/></DirectoryRef>\n")
    continue()
  endif()
  id(cmp ${path} component)
  id(fil ${path} file)
  string(UUID guid NAMESPACE ${upgrade_code} NAME "file ${path}" TYPE SHA1 UPPER)
  string(APPEND fragment "    <DirectoryRef Id=\"${parent_id}\"><Component Id=\"${component}\" Guid=\"${guid}\" Win64=\"yes\">"
                         "<File Id=\"${file}\" Name=\"${name}\" KeyPath=\"yes\" Source=\"${top}/${path}\"/></Component></DirectoryRef>\n")
  string(APPEND group "      <ComponentRef Id=\"${component}\"/>\n")
endforeach()
string(APPEND fragment "  </Fragment>\n  <Fragment>\n    <ComponentGroup Id=\"PluginFiles\">\n${group}    </ComponentGroup>\n"
                       "  </Fragment>\n</Wix>\n")
file(WRITE ${work}/files.wxs "${fragment}")

file(SHA256 ${PLUGIN_ZIP} content)
string(UUID product_code NAMESPACE ${upgrade_code} NAME "Quondix ${VERSION}" TYPE SHA1 UPPER)
string(UUID package_code NAMESPACE ${upgrade_code} NAME "Quondix ${VERSION} ${content}" TYPE SHA1 UPPER)
run(${stopped} wixl --arch x64 -D Version=${VERSION} -D ProductCode=${product_code}
    -D UpgradeCode=${upgrade_code} -o ${work}/installer.msi ${SOURCE_DIR}/packaging/installer/Quondix.wxs files.wxs)
# wixl draws the package code at random: it is set here, with the summary's other texts (the
# template, platform and language, is one argument).
execute_process(COMMAND ${stopped} msibuild installer.msi -s "Quondix ${VERSION}" "The Quondix developers" "x64;1033"
                        "{${package_code}}"
                WORKING_DIRECTORY ${work} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
check("${result}" "msibuild -s" "${out}")
file(RENAME ${work}/installer.msi ${INSTALLER})
file(REMOVE_RECURSE ${work})
message(STATUS "${INSTALLER}: the plug-in's installer, version ${VERSION}")
