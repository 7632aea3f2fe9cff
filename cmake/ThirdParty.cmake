# The software of others that the shipped binaries hold or link: one entry a dependency,
# beside the binaries that take it. The notices of every archive are made from it.
# SPDX-License-Identifier: Apache-2.0
#
# quondix_third_party(<name> LICENSE <SPDX expression> TAKEN_BY <target>... LINKED_AS <item>...
#                     COPYRIGHT <Debian package> [STANZA <files pattern>] [TEXTS <licence>...]
#                     [COMPILED_IN | RUNTIME_PACKAGE <Debian package>])
#   TAKEN_BY   the shipped binaries whose link takes it, each that is built; no more, no fewer
#   LINKED_AS  how the build links it: a target, a library's path or name (`edit` for libedit.so)
#   COPYRIGHT  the Debian package whose /usr/share/doc/<package>/copyright holds the notice,
#              whole or (STANZA) only its paragraph for those files
#   TEXTS      the full texts, from /usr/share/common-licenses, that the notice refers to
#   COMPILED_IN its code is in the binaries; RUNTIME_PACKAGE: a shared library of the system,
#              linked and not shipped, which that package brings
# quondix_system_library(<name>...): a library of the operating system, which every system
# of that kind brings, linked and never shipped: no notice.
#
# A new dependency is one line here (an allocator linked into velbatch, say):
#   quondix_third_party(mimalloc LICENSE MIT TAKEN_BY velbatch LINKED_AS mimalloc COPYRIGHT libmimalloc2.0 RUNTIME_PACKAGE libmimalloc2.0)
# The test ThirdPartyNotices fails while a shipped binary links anything this list leaves out.

quondix_third_party(utfcpp LICENSE BSL-1.0 COMPILED_IN
  TAKEN_BY VELFoundation velbatch velbatch-window
  LINKED_AS utf8cpp COPYRIGHT libutfcpp-dev)
quondix_third_party("JSON for Modern C++ (nlohmann-json)" LICENSE MIT COMPILED_IN
  TAKEN_BY velbatch velbatch-window
  LINKED_AS nlohmann_json::nlohmann_json COPYRIGHT nlohmann-json3-dev)
quondix_third_party(CLI11 LICENSE BSD-3-Clause COMPILED_IN
  TAKEN_BY velbatch velbatch-window
  LINKED_AS CLI11::CLI11 COPYRIGHT libcli11-dev)

if(WIN32)
  # The C++ standard library of the Windows build, compiled into every module (WindowsRuntime.cmake).
  quondix_third_party("libc++ 13" LICENSE "Apache-2.0 WITH LLVM-exception" COMPILED_IN
    TAKEN_BY Quondix VELFoundation VELDialog VELFileMenu VELDXServices VELBatchHost VELAppFrame VELMigrOptions VELSim
             velbatch
    LINKED_AS QuondixCxx COPYRIGHT emscripten STANZA "system/lib/libcxx/*" TEXTS Apache-2.0)
  quondix_system_library(kernel32 ntdll ucrtbase advapi32 shell32 psapi)
  # Microsoft's C++ runtime (vcruntime140.dll, msvcp140.dll), which the host application
  # installs with itself: linked, never shipped (README.txt says so).
  quondix_system_library(vcruntime140 msvcp140_exception_ptr)
else()
  quondix_third_party(libedit LICENSE BSD-3-Clause RUNTIME_PACKAGE libedit2
    TAKEN_BY velbatch
    LINKED_AS edit COPYRIGHT libedit2)
  quondix_third_party(utf8proc LICENSE "MIT AND Unicode-DFS-2016" RUNTIME_PACKAGE libutf8proc2
    TAKEN_BY velbatch velbatch-window
    LINKED_AS utf8proc COPYRIGHT libutf8proc2)
  quondix_third_party("Qt 6 (Core, Gui, Widgets)" LICENSE LGPL-3.0-only RUNTIME_PACKAGE libqt6widgets6
    TAKEN_BY velbatch-window
    LINKED_AS Qt6::Widgets Qt6::Gui Qt6::Core Qt6::Platform COPYRIGHT libqt6core6 TEXTS LGPL-3 GPL-3)
  if(NOT QUONDIX_SANITIZE)  # the sanitizers' builds keep their own allocator (host/velbatch)
    quondix_third_party(mimalloc LICENSE MIT RUNTIME_PACKAGE libmimalloc2.0
      TAKEN_BY velbatch
      LINKED_AS mimalloc mimalloc-static COPYRIGHT libmimalloc2.0)
  endif()
  quondix_system_library(dl Threads::Threads)
endif()
