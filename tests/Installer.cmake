# The Windows installer as an administrator takes it, under Wine in a prefix of its own:
# installs the release's MSI silently, finds under Program Files\Quondix exactly the plug-in
# archive's folder, runs the demo job with the installed plug-in in the kit's velbatch,
# installs the next version over it (which must replace it: one product left, of the new
# version), uninstalls that, and fails unless nothing of it is left.
# Usage: cmake -DINSTALLER=<release .msi> -DPLUGIN_ZIP=<its plug-in zip> -DKIT=<kit zip> -DWORK=<scratch folder>
#              -DSOURCE_DIR=<sources> -DWINE64=<wine64> -P Installer.cmake
# SPDX-License-Identifier: Apache-2.0
cmake_policy(VERSION 3.25)
foreach(path IN ITEMS INSTALLER PLUGIN_ZIP KIT WORK SOURCE_DIR)
  get_filename_component(${path} ${${path}} ABSOLUTE)
endforeach()
set(prefix ${WORK}/prefix)
get_filename_component(wine_bin ${WINE64} DIRECTORY)
set(wine ${CMAKE_COMMAND} -E env WINEPREFIX=${prefix} WINEDEBUG=-all "WINEDLLOVERRIDES=mscoree,mshtml=" ${WINE64})

# run(<what> <command...>): fails with the command's output when it fails; then waits for
# Wine's server to finish what the command left it to do (msiexec returns before that).
function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env WINEPREFIX=${prefix} ${wine_bin}/wineserver -w)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${what} failed (${result}):\n${out}")
  endif()
endfunction()
function(windows_path path out)
  string(REPLACE "/" "\\" path "Z:${path}")
  set(${out} "${path}" PARENT_SCOPE)
endfunction()

# The product an installer installs, and whether Windows has it: its uninstall entry.
function(product_code msi out)
  execute_process(COMMAND msiinfo export ${msi} Property OUTPUT_VARIABLE properties RESULT_VARIABLE result)
  if(NOT result EQUAL 0 OR NOT properties MATCHES "\nProductCode\t([^\r\n]+)")
    message(FATAL_ERROR "${msi} names no product code")
  endif()
  set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()
function(installed_version code out)
  execute_process(COMMAND ${wine} reg query "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\${code}"
                          /v DisplayVersion OUTPUT_VARIABLE entry ERROR_QUIET)
  set(version "")
  if(entry MATCHES "DisplayVersion[ \t]+REG_SZ[ \t]+([0-9.]+)")
    set(version ${CMAKE_MATCH_1})
  endif()
  set(${out} "${version}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/plugin ${WORK}/kit)
run("making Wine's prefix" ${wine} wineboot --init)
foreach(archive IN ITEMS PLUGIN_ZIP KIT)
  string(TOLOWER ${archive} folder)
  string(REPLACE "_zip" "" folder ${folder})
  run("unpacking ${${archive}}" ${CMAKE_COMMAND} -E chdir ${WORK}/${folder} ${CMAKE_COMMAND} -E tar xf ${${archive}})
endforeach()
file(GLOB plugin LIST_DIRECTORIES true ${WORK}/plugin/*)
file(GLOB kit LIST_DIRECTORIES true ${WORK}/kit/*)
set(installed "${prefix}/drive_c/Program Files/Quondix")

# The next version, of the same files.
get_filename_component(name ${PLUGIN_ZIP} NAME)
string(REGEX MATCH "[0-9]+\\.[0-9]+\\.[0-9]+" version ${name})
string(REGEX MATCH "[0-9]+$" patch ${version})
math(EXPR patch "${patch} + 1")
string(REGEX REPLACE "[0-9]+$" ${patch} next ${version})
run("making the installer of version ${next}" ${CMAKE_COMMAND} -DPLUGIN_ZIP=${PLUGIN_ZIP} -DINSTALLER=${WORK}/next.msi
    -DSOURCE_DIR=${SOURCE_DIR} -DVERSION=${next} -P ${SOURCE_DIR}/cmake/MakeInstaller.cmake)
product_code(${INSTALLER} first_code)
product_code(${WORK}/next.msi next_code)

windows_path(${INSTALLER} msi)
run("msiexec /i ${name}" ${wine} msiexec /i ${msi} /qn)
file(GLOB_RECURSE expected RELATIVE ${plugin} ${plugin}/*)
file(GLOB_RECURSE found RELATIVE ${installed} ${installed}/*)
if(NOT expected STREQUAL found)
  message(FATAL_ERROR "${INSTALLER} installed other files than the plug-in archive's folder:\n"
    "  installed: ${found}\n  the archive's: ${expected}")
endif()
foreach(file IN LISTS expected)
  file(SHA256 ${plugin}/${file} want)
  file(SHA256 ${installed}/${file} got)
  if(NOT want STREQUAL got)
    message(FATAL_ERROR "${installed}/${file} is not the archive's ${file}")
  endif()
endforeach()
installed_version(${first_code} first)
if(NOT first STREQUAL version)
  message(FATAL_ERROR "after installing ${name} Windows has version '${first}' of it, not ${version}")
endif()

# The installed plug-in, in the kit's velbatch.
string(REPLACE "/" "\\" bin "C:/Program Files/Quondix/bin")
run("the demo job with the installed plug-in" ${CMAKE_COMMAND}
    "-DRUNNER=env\;WINEPREFIX=${prefix}\;WINEDEBUG=-all\;${WINE64}" -DVELBATCH=${kit}/bin/velbatch.exe
    "-DARGS=--plugin-dir\;${bin}\;--resources\;${bin}\\resources" -DEXAMPLES=${kit}/examples -DWORK=${WORK}/demo-job
    -DEXPECTED=${SOURCE_DIR}/tests/demo-job-parameters.json -P ${SOURCE_DIR}/tests/DemoJobParameters.cmake)

windows_path(${WORK}/next.msi next_msi)
run("msiexec /i of version ${next}" ${wine} msiexec /i ${next_msi} /qn)
installed_version(${first_code} first)
installed_version(${next_code} second)
if(first OR NOT second STREQUAL next)
  message(FATAL_ERROR "version ${next} did not replace version ${version}: Windows has '${first}' of the first "
    "product and '${second}' of the second")
endif()
if(NOT EXISTS ${installed}/bin/Quondix.dll)
  message(FATAL_ERROR "after the upgrade to version ${next} the plug-in is gone from ${installed}")
endif()

run("msiexec /x of version ${next}" ${wine} msiexec /x ${next_msi} /qn)
installed_version(${next_code} second)
if(second OR EXISTS ${installed})
  message(FATAL_ERROR "the uninstall left the product ('${second}') or ${installed}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env WINEPREFIX=${prefix} ${wine_bin}/wineserver -k)
file(REMOVE_RECURSE ${WORK})
message(STATUS "${name}'s installer installs the plug-in, is replaced by the next version, and uninstalls whole")
