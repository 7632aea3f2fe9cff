# Fails while the build's third-party notices have a fault: a shipped binary links something
# that cmake/ThirdParty.cmake does not name, or an entry there names the binaries that take
# it wrongly. The configuration writes what it found (cmake/Notices.cmake).
# Usage: cmake -DFAULTS=<build>/notices/faults.txt -P ThirdPartyNotices.cmake
# SPDX-License-Identifier: Apache-2.0
if(NOT EXISTS ${FAULTS})
  message(FATAL_ERROR "${FAULTS} is missing: configure the build again")
endif()
file(READ ${FAULTS} faults)
if(faults)
  message(FATAL_ERROR "the third-party notices are not right:\n${faults}")
endif()
message(STATUS "every shipped binary's third-party code has its notice")
