# The runtime of the Windows build in the Microsoft C++ ABI, built in the build tree with
# the project and reused by every later build of that tree: libc++'s compiled part (from
# the sources the toolchain file names), the start-up code of programs and DLLs, and the
# few pieces of the ABI that no Wine DLL exports. Every program and DLL links them and
# Wine's import libraries, and nothing else by default.
set(QUONDIX_RUNTIME_DIR ${PROJECT_BINARY_DIR}/windows-runtime)
set(support_dir ${QUONDIX_WINDOWS_SUPPORT})

# libc++: the files that the project, GoogleTest and the header-only libraries link to,
# and those of the exceptions that its headers throw (bad_optional_access, …).
set(libcxx_sources
  charconv.cpp chrono.cpp condition_variable.cpp exception.cpp functional.cpp future.cpp
  hash.cpp ios.cpp ios.instantiations.cpp iostream.cpp locale.cpp memory.cpp mutex.cpp
  new.cpp optional.cpp random.cpp stdexcept.cpp string.cpp system_error.cpp thread.cpp
  typeinfo.cpp variant.cpp vector.cpp
  filesystem/directory_iterator.cpp filesystem/operations.cpp
  support/win32/locale_win32.cpp support/win32/support.cpp support/win32/thread_win32.cpp)
list(TRANSFORM libcxx_sources PREPEND ${QUONDIX_LIBCXX}/src/)
add_library(QuondixCxx STATIC ${libcxx_sources})
target_include_directories(QuondixCxx PRIVATE ${QUONDIX_LIBCXX}/src ${QUONDIX_LIBCXX}/src/include)
target_compile_definitions(QuondixCxx PRIVATE _LIBCPP_BUILDING_LIBRARY NOMINMAX _CRT_SECURE_NO_WARNINGS)
# Not this project's code: its warnings are not ours to fix.
target_compile_options(QuondixCxx PRIVATE -w -include ${support_dir}/LibcxxBuild.h)

# type_info's table is built without run-time type information (see the file).
add_library(QuondixCxxSupport STATIC ${support_dir}/CxxSupport.cpp ${support_dir}/ModuleStartup.cpp)
set_source_files_properties(${support_dir}/CxxSupport.cpp PROPERTIES COMPILE_OPTIONS -fno-rtti)
add_library(QuondixExeStartup STATIC ${support_dir}/ExeStartup.cpp)
add_library(QuondixDllStartup STATIC ${support_dir}/DllStartup.cpp)
foreach(target IN ITEMS QuondixCxxSupport QuondixExeStartup QuondixDllStartup)
  quondix_warnings(${target})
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

# lld-link, none of the libraries that the objects ask for by default, and the entry of
# each kind of module from its start-up library. The compile flags reach the link line
# too, where the driver would call the header options unused.
set(link_flags "-Wno-unused-command-line-argument -fuse-ld=lld -nostdlib -Wl,/nodefaultlib -Wl,/libpath:${import_dir}")
string(APPEND CMAKE_EXE_LINKER_FLAGS " ${link_flags} -Wl,/entry:mainCRTStartup")
string(APPEND CMAKE_SHARED_LINKER_FLAGS " ${link_flags} -Wl,/entry:_DllMainCRTStartup")
set(CMAKE_CXX_STANDARD_LIBRARIES "-lmsvcp140_exception_ptr -lucrtbase -lvcruntime140 -lkernel32 -lntdll")
set(module_type "$<TARGET_PROPERTY:TYPE>")
link_libraries(
  "$<$<STREQUAL:${module_type},EXECUTABLE>:QuondixExeStartup>"
  "$<$<STREQUAL:${module_type},SHARED_LIBRARY>:QuondixDllStartup>"
  QuondixCxxSupport QuondixCxx)
