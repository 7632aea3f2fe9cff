# The runtime of the Windows build in the Microsoft C++ ABI where no Microsoft runtime is
# at hand, built in the build tree with the project and reused by every later build of
# that tree: libc++, headers and compiled part, from its sources; the start-up code of
# programs and DLLs; and the few pieces of the ABI that no Wine DLL exports. All of it is
# the usage requirements of QuondixRuntime (cmake/QuondixTargets.cmake), which every
# target of the build links: each C++ file is compiled against it, and each program and
# DLL links it and Wine's import libraries, and nothing else by default.
# SPDX-License-Identifier: Apache-2.0
set(QUONDIX_RUNTIME_DIR ${PROJECT_BINARY_DIR}/windows-runtime)
set(support_dir ${QUONDIX_WINDOWS_SUPPORT})

# Three options as the driver spells them: cl's way (clang-cl), or clang's own.
if(MSVC)
  set(no_warnings /w)
  set(include_first /FI)
  set(no_rtti /GR-)
else()
  set(no_warnings -w)
  set(include_first "-include ")
  set(no_rtti -fno-rtti)
endif()

# libc++ 13 from its sources, which Debian ships in the emscripten package. The files of
# cmake/windows and the options below are written for that version: another is refused
# here rather than failing later in its headers.
set(libcxx_version 13)
set(QUONDIX_LIBCXX /usr/share/emscripten/system/lib/libcxx CACHE PATH "libc++ ${libcxx_version}'s include and src")
set(libcxx_remedy "install the Debian package emscripten, which ships libc++ ${libcxx_version}'s sources in \
/usr/share/emscripten/system/lib/libcxx, or set QUONDIX_LIBCXX to a libc++ ${libcxx_version} tree")
set(libcxx_config ${QUONDIX_LIBCXX}/include/__config)
if(NOT EXISTS ${libcxx_config} OR NOT IS_DIRECTORY ${QUONDIX_LIBCXX}/src)
  message(FATAL_ERROR "No libc++ headers and sources in ${QUONDIX_LIBCXX} (QUONDIX_LIBCXX): ${libcxx_remedy}")
endif()
# _LIBCPP_VERSION is XXYZZ up to libc++ 15, XXYYZZ from 16 on (XX the major version).
file(STRINGS ${libcxx_config} found REGEX "^#[ \t]*define[ \t]+_LIBCPP_VERSION[ \t]+[0-9]+")
string(REGEX MATCH "[0-9]+$" found "${found}")
if(NOT found)
  message(FATAL_ERROR "${libcxx_config} defines no _LIBCPP_VERSION: ${libcxx_remedy}")
endif()
if(found LESS 100000)
  math(EXPR found_major "${found} / 1000")
else()
  math(EXPR found_major "${found} / 10000")
endif()
if(NOT found_major EQUAL libcxx_version)
  message(FATAL_ERROR "${QUONDIX_LIBCXX} holds libc++ ${found_major} (_LIBCPP_VERSION ${found}), and the Windows "
    "build is written for libc++ ${libcxx_version}: ${libcxx_remedy}")
endif()

# How every C++ file of the build is compiled against the runtime, the runtime's own
# included (QuondixRuntime brings it to the rest). libc++'s headers come before the C
# runtime's, which they wrap. It stands alone here: its own exception classes over the C
# runtime's, no dllimport of its own symbols, every template instantiated where it is used,
# and no 128-bit integers (as with Microsoft's compiler, and none of the runtime's helpers
# for them). Function-local statics are initialised without the runtime's thread guards,
# and functions go without the buffer-security check's cookie: both are parts of
# Microsoft's static runtime, which Wine does not export. (clang's own driver has no such
# check by default.)
add_library(QuondixRuntimeCompile INTERFACE)
set(cxx_only "$<COMPILE_LANGUAGE:CXX>")
target_include_directories(QuondixRuntimeCompile SYSTEM INTERFACE "$<${cxx_only}:${QUONDIX_LIBCXX}/include>")
set(libcxx_definitions _LIBCPP_NO_VCRUNTIME _LIBCPP_DISABLE_EXTERN_TEMPLATE _LIBCPP_DISABLE_VISIBILITY_ANNOTATIONS
                       _LIBCPP_HAS_NO_INT128)
target_compile_definitions(QuondixRuntimeCompile INTERFACE "$<${cxx_only}:${libcxx_definitions}>")
if(MSVC)
  target_compile_options(QuondixRuntimeCompile INTERFACE "$<${cxx_only}:/Zc:threadSafeInit-;/GS->")
else()
  target_compile_options(QuondixRuntimeCompile INTERFACE "$<${cxx_only}:-fno-threadsafe-statics>")
endif()

# Its compiled part, whole, so that a part of the standard library that the project starts
# to use links as the rest does. Left out: the files of other systems' support.
file(GLOB_RECURSE libcxx_sources ${QUONDIX_LIBCXX}/src/*.cpp)
list(FILTER libcxx_sources EXCLUDE REGEX "/src/support/ibm/")      # z/OS
list(FILTER libcxx_sources EXCLUDE REGEX "/src/support/solaris/")  # Solaris
add_library(QuondixCxx STATIC ${libcxx_sources})
target_link_libraries(QuondixCxx PRIVATE QuondixRuntimeCompile)
target_include_directories(QuondixCxx PRIVATE ${QUONDIX_LIBCXX}/src ${QUONDIX_LIBCXX}/src/include)
target_compile_definitions(QuondixCxx PRIVATE _LIBCPP_BUILDING_LIBRARY NOMINMAX _CRT_SECURE_NO_WARNINGS)
# Not this project's code: its warnings are not ours to fix.
target_compile_options(QuondixCxx PRIVATE ${no_warnings} "SHELL:${include_first}${support_dir}/LibcxxBuild.h")

# type_info's table is built without run-time type information (see the file).
add_library(QuondixCxxSupport STATIC ${support_dir}/CxxSupport.cpp ${support_dir}/ModuleStartup.cpp)
set_source_files_properties(${support_dir}/CxxSupport.cpp PROPERTIES COMPILE_OPTIONS ${no_rtti})
# The start-up library of each kind of module gives it its entry.
add_library(QuondixExeStartup STATIC ${support_dir}/ExeStartup.cpp)
target_link_options(QuondixExeStartup INTERFACE LINKER:/entry:mainCRTStartup)
add_library(QuondixDllStartup STATIC ${support_dir}/DllStartup.cpp)
target_link_options(QuondixDllStartup INTERFACE LINKER:/entry:_DllMainCRTStartup)
foreach(target IN ITEMS QuondixCxxSupport QuondixExeStartup QuondixDllStartup)
  quondix_warnings(${target})
  target_link_libraries(${target} PRIVATE QuondixRuntimeCompile)
endforeach()

# Wine's import libraries under the names a Microsoft linker looks for (kernel32.lib
# for libkernel32.a), so that a target links advapi32 as it would natively.
set(import_dir ${QUONDIX_RUNTIME_DIR}/lib)
file(MAKE_DIRECTORY ${import_dir})
file(GLOB wine_import_libraries ${QUONDIX_WINE_LIBRARIES}/lib*.a)
if(NOT wine_import_libraries)
  message(FATAL_ERROR "No import library in ${QUONDIX_WINE_LIBRARIES}: install the Debian package libwine-dev")
endif()
foreach(library IN LISTS wine_import_libraries)
  get_filename_component(name ${library} NAME_WE)
  string(REGEX REPLACE "^lib" "" name ${name})
  if(NOT EXISTS ${import_dir}/${name}.lib)
    file(CREATE_LINK ${library} ${import_dir}/${name}.lib SYMBOLIC)
  endif()
endforeach()

# msvcp140.dll exports the exception-pointer operations that libc++ calls, and Wine's
# import library for it leaves them out: an import library of their own.
find_program(QUONDIX_DLLTOOL NAMES llvm-dlltool-14 llvm-dlltool REQUIRED)
set(exception_ptr_lib ${import_dir}/msvcp140_exception_ptr.lib)
add_custom_command(OUTPUT ${exception_ptr_lib}
  COMMAND ${QUONDIX_DLLTOOL} -m i386:x86-64 -d ${support_dir}/msvcp140-exception-ptr.def -l ${exception_ptr_lib}
  DEPENDS ${support_dir}/msvcp140-exception-ptr.def VERBATIM)
add_custom_target(QuondixImportLibraries DEPENDS ${exception_ptr_lib})
add_dependencies(QuondixCxx QuondixImportLibraries)

# What a target that links QuondixRuntime is compiled and linked with: the compile
# options above; and none of the libraries that the objects ask for by default, but the
# start-up library of its kind of module (a program's or a DLL's, as the module that links
# it is), this runtime and the DLLs below it. The DLLs' import libraries come after the
# module's own libraries: Wine's for ucrtbase also holds a main (which calls WinMain), and
# the program's own (GoogleTest's, in a test) must be found first. clang's own driver
# passes its compile options to the link too, where it would call the header options
# unused.
target_link_options(QuondixRuntime INTERFACE LINKER:/nodefaultlib LINKER:/libpath:${import_dir}
                    $<$<NOT:$<BOOL:${MSVC}>>:-Wno-unused-command-line-argument>)
set(module_type "$<TARGET_PROPERTY:TYPE>")
target_link_libraries(QuondixRuntime INTERFACE QuondixRuntimeCompile
  "$<$<STREQUAL:${module_type},EXECUTABLE>:QuondixExeStartup>"
  "$<$<STREQUAL:${module_type},SHARED_LIBRARY>:QuondixDllStartup>"
  QuondixCxxSupport QuondixCxx msvcp140_exception_ptr ucrtbase vcruntime140 kernel32 ntdll)

# Every part of libc++ links against this runtime and the DLLs that Wine serves, and its
# static objects are made and destroyed under Wine: a program that takes in the whole
# library, not only what it calls, is built and run.
if(BUILD_TESTING)
  add_executable(QuondixCxxWhole ${support_dir}/CxxWhole.cpp)
  target_link_libraries(QuondixCxxWhole PRIVATE QuondixRuntime)
  target_link_options(QuondixCxxWhole PRIVATE LINKER:/wholearchive:$<TARGET_FILE:QuondixCxx>)
  add_test(NAME QuondixCxxWhole COMMAND QuondixCxxWhole)
endif()
