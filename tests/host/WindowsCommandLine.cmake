# Runs velbatch.exe under Wine as a Windows user runs it, where no unit test reaches: the
# program's own command line and the whole road of a chosen path. A job script named by a
# path that starts with "/" runs (the path is no option); a file chosen by a \\?\ path is
# exported as the file it names (the panel exports its directory's real path); a
# drive-relative path on another drive stops the job, naming it; a plug-in named with a
# drive is refused.
# Usage: cmake -DRUNNER=<emulator command> -DVELBATCH=<program> -DWORK=<scratch folder> -P WindowsCommandLine.cmake
# SPDX-License-Identifier: Apache-2.0
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/out ${WORK}/in)
file(TOUCH ${WORK}/in/a.VELPart)
# The folder as Windows programs under Wine name it: the root of the file system is drive Z:.
string(REPLACE "/" "\\" windows_work "Z:${WORK}")

# run(<name> <expected status> <arguments>...): runs velbatch in the folder, fails unless it
# ends with that status, and gives what it printed on standard error in <name>_err.
function(run name expected)
  execute_process(COMMAND ${RUNNER} ${VELBATCH} ${ARGN} WORKING_DIRECTORY ${WORK}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE result TIMEOUT 120)
  if(NOT result EQUAL expected)
    message(FATAL_ERROR "${name}: expected status ${expected}, got ${result}:\n${out}${err}")
  endif()
  set(${name}_err "${err}" PARENT_SCOPE)
endfunction()

set(verbatim "\\\\?\\${windows_work}\\in\\a.VELPart")
file(WRITE ${WORK}/verbatim.job
  "press _BtnBrowseTargetDir\nchoose out\nok\npress _BtnAddFile\nchoose ${verbatim}\nok\nexport\n")
run(verbatim 0 --output job.json ${WORK}/verbatim.job)
file(READ ${WORK}/job.json written)
string(REPLACE "\\\\" "\\" written "${written}")  # JSON writes a backslash as two
string(FIND "${written}" "\"path\": \"${windows_work}\\in\\a.VELPart\"" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the file chosen as ${verbatim} was not exported as itself:\n${written}")
endif()

file(WRITE ${WORK}/other-drive.job "press _BtnBrowseTargetDir\nchoose out\nok\npress _BtnAddFile\nchoose C:a.VELPart\n")
run(other_drive 2 ${WORK}/other-drive.job)
if(NOT other_drive_err MATCHES "other-drive.job:5: the path C:a.VELPart is relative to the current directory of drive C:")
  message(FATAL_ERROR "the drive-relative path was not refused by name:\n${other_drive_err}")
endif()

run(plugin 2 --plugin C:Quondix ${WORK}/verbatim.job)
if(NOT plugin_err MATCHES "--plugin C:Quondix is no plain name")
  message(FATAL_ERROR "the plug-in named with a drive was not refused:\n${plugin_err}")
endif()
message(STATUS "velbatch.exe read its command line and the chosen paths as Windows reads them")
