# Compiler settings shared by the three builds: native (portable code, with
# sanitizers), win64 (the whole program) and win32 (compiles and links only).
option(ZYR_BUILD_TESTS "Build the tests" ON)
option(ZYR_BUILD_BENCH "Build the benchmarks (native only)" OFF)
option(ZYR_SANITIZE "Build native Debug code with AddressSanitizer and UBSan" ON)

# A launcher given on the command line (a timing wrapper, say) replaces ccache.
# ccache caches sources compiled against a precompiled header only with this
# sloppiness (its version here takes no settings on its command line). It
# finds a source's headers in the compiler's own list of them (-MD), not by
# preprocessing the source once more before compiling it: on an empty cache
# that second pass, which goes through every platform header the precompiled
# one spares the compiler, cost about a tenth of the build. The precompiled
# header is not in that list, but ccache hashes it by itself.
# The cache keeps its objects as the compiler wrote them: compressing them
# cost about a fifth of a first build's compile (an empty cache: a fresh
# machine, a new checkout's path), measured on the skinning core from
# nothing, twice; and it keeps each header's hash between the sources that
# include it (the inode cache) rather than reading the header again for
# each. A full set of the four builds' objects takes about 1.6 GB of the
# cache's 5 GB; an older compressed cache is still read.
find_program(ZYR_CCACHE ccache)
if(ZYR_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(zyr_launcher env CCACHE_SLOPPINESS=pch_defines,time_macros CCACHE_DEPEND=true CCACHE_NOCOMPRESS=true
                   CCACHE_INODECACHE=true ${ZYR_CCACHE})
  set(CMAKE_C_COMPILER_LAUNCHER ${zyr_launcher})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${zyr_launcher})
endif()

add_compile_options(-Wall -Wextra -Wimplicit-fallthrough)

# Our own code compiles and links without a warning: from where the top-level
# list calls this, after the third-party code (GoogleTest, built from its
# sources), a warning of the compiler or of the linker is an error. An error,
# rather than a search of the build's log, because it fails every build until
# it is mended: a log shows a warning only in the build that compiled its
# source, and ninja compiles it again only when it changes. The compiler sees
# a unity batch as one source, so -Werror stops it whichever of its sources
# warns; the linker needs its own switch. The native Release build (-O3) holds
# to it too, and the test command builds its libraries so that it stays so:
# there GCC 12 takes a text that begins with a literal before a temporary
# (`u"[" + Name()`) for an overflow, so such a text is built left to right
# (cl::Concat, append). The switch is for a compiler newer than ours.
option(ZYR_WARNINGS_FAIL "A warning in our own code fails the build" ON)
function(zyr_warnings_fail_from_here)
  if(ZYR_WARNINGS_FAIL)
    add_compile_options(-Werror)
    add_link_options(-Wl,--fatal-warnings)
  endif()
endfunction()

# A shared precompiled header that a target's flags do not match is skipped
# silently otherwise, and the build quietly slows down.
add_compile_options(-Winvalid-pch)
# Halves must round alike on every build: no fast-math, SSE arithmetic on i686.
add_compile_options(-fno-fast-math)

if(WIN32)
  set(ZYR_WINDOWS ON)
  add_compile_definitions(UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601)
  # -municode goes on the program's own executable (wWinMain); test executables
  # keep GoogleTest's narrow main.
  add_link_options(-static)
  if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    add_compile_options(-msse2 -mfpmath=sse)
  endif()
  # -O2 rather than CMake's -O3: about a tenth less compile time; a loop that
  # needs more shows it in bench/ first.
  string(REPLACE "-O3" "-O2" CMAKE_CXX_FLAGS_RELEASE "${CMAKE_CXX_FLAGS_RELEASE}")
  string(REPLACE "-O3" "-O2" CMAKE_C_FLAGS_RELEASE "${CMAKE_C_FLAGS_RELEASE}")
else()
  set(ZYR_WINDOWS OFF)
  # Sanitizers go with the Debug build the tests use; optimised builds measure.
  if(ZYR_SANITIZE AND CMAKE_BUILD_TYPE STREQUAL "Debug")
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
                        -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
  endif()
endif()

# Every build compiles in unity batches: a batch parses the headers every source
# includes (the platform's, the standard library's, GoogleTest's) once for
# several sources, which takes about a third off the native sanitizer build as
# well as the Windows builds. cmake/unity-alone.txt lists the sources compiled
# alone; the header checks (ZyrHeaderCheck.cmake) keep the headers fit for
# batching. -DCMAKE_UNITY_BUILD=OFF builds source by source.
if(NOT DEFINED CMAKE_UNITY_BUILD)
  set(CMAKE_UNITY_BUILD ON)
endif()

# Precompiled headers: the heaviest headers almost every source includes, parsed
# once per target instead of once per source (or per unity batch). The Windows
# builds add the platform's headers; tests add GoogleTest. Only standard and
# platform headers go here: a header of ours in it would hide a missing include
# from the header checks.
# The platform's headers go only into targets that stand on the GUI library:
# portable code must not see their macros (far, near, ERROR, ...).
option(ZYR_PCH "Compile with precompiled headers" ON)
set(ZYR_PCH_HEADERS <algorithm> <array> <cstdint> <cstring> <functional> <map> <memory>
                    <optional> <string> <utility> <vector>)
set(ZYR_PCH_PLATFORM_HEADERS <windows.h> <commctrl.h> <ole2.h>)

# zyr_stands_on_gui(OUT LIBS...): whether any of LIBS is the GUI library or links
# it, through the libraries' own links.
function(zyr_stands_on_gui out)
  set(result OFF)
  foreach(lib ${ARGN})
    if(lib STREQUAL "zyr_gui")
      set(result ON)
      break()
    endif()
    if(TARGET ${lib} AND lib MATCHES "^zyr_")
      get_target_property(links ${lib} INTERFACE_LINK_LIBRARIES)
      if(links)
        zyr_stands_on_gui(below ${links})
        if(below)
          set(result ON)
          break()
        endif()
      endif()
    endif()
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# zyr_precompile(TARGET LIBS [TEST]): the precompiled headers of a library or
# test that links LIBS. Targets compiled with the same flags share one header:
# one host target per kind (portable or on the GUI, library or test) builds it
# and every other target reuses it, so a build makes four instead of one for each
# target. The project's own -D flags never touch what the header includes.
function(zyr_precompile target libs)
  if(NOT ZYR_PCH)
    return()
  endif()
  set(headers ${ZYR_PCH_HEADERS})
  set(kind portable)
  zyr_stands_on_gui(gui ${target} ${libs})
  if(ZYR_WINDOWS AND gui)
    list(PREPEND headers ${ZYR_PCH_PLATFORM_HEADERS})
    set(kind gui)
  endif()
  if(ARGN STREQUAL "TEST")
    list(APPEND headers <gtest/gtest.h>)
    string(APPEND kind _test)
  endif()
  set(host zyr_pch_${kind})
  if(NOT TARGET ${host})
    zyr_precompile_host(${host} "${headers}" "${ARGN}")
  endif()
  target_precompile_headers(${target} REUSE_FROM ${host})
endfunction()

# zyr_precompile_host(HOST HEADERS TEST): the target that builds one shared
# precompiled header, from an empty source of its own.
function(zyr_precompile_host host headers test)
  set(source ${CMAKE_BINARY_DIR}/pch/${host}.cpp)
  if(NOT EXISTS ${source})
    file(WRITE ${source} "// Compiles the shared precompiled header.\n")
  endif()
  add_library(${host} OBJECT ${source})
  set_target_properties(${host} PROPERTIES UNITY_BUILD OFF)
  if(test STREQUAL "TEST")
    target_link_libraries(${host} PRIVATE zyr_gtest_main)
  endif()
  list(TRANSFORM headers REPLACE "^(.+)$" "$<$<COMPILE_LANGUAGE:CXX>:\\1>")
  target_precompile_headers(${host} PRIVATE ${headers})
endfunction()

# zyr_library(NAME SOURCES ... [LIBS ...]): one static library of the program.
function(zyr_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  if(ARG_LIBS)
    target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  endif()
  zyr_precompile(${name} "${ARG_LIBS}")
  zyr_header_check(${name})
endfunction()

# zyr_layer_sources(OUT DIR...): the sources of a layer's folders, each with the
# back-end folder of its platform seams (win/ on Windows builds, posix/ elsewhere).
function(zyr_layer_sources out)
  if(ZYR_WINDOWS)
    set(platform win)
  else()
    set(platform posix)
  endif()
  set(result)
  foreach(dir ${ARGN})
    file(GLOB found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp
                                      ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/${platform}/*.cpp)
    list(APPEND result ${found})
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# zyr_unity_alone(LIST_FILE): the sources a unity build must compile alone,
# one path from the project root a line; each is marked in the folder whose
# CMakeLists.txt builds it (the nearest one above it).
function(zyr_unity_alone list_file)
  file(STRINGS ${list_file} files REGEX "^[^#]")
  foreach(file ${files})
    # A build without its tests (the 32-bit one) never adds their folders.
    if(NOT ZYR_BUILD_TESTS AND file MATCHES "^tests/")
      continue()
    endif()
    get_filename_component(dir ${PROJECT_SOURCE_DIR}/${file} DIRECTORY)
    while(NOT EXISTS ${dir}/CMakeLists.txt)
      get_filename_component(dir ${dir} DIRECTORY)
    endwhile()
    set_source_files_properties(${PROJECT_SOURCE_DIR}/${file} DIRECTORY ${dir}
                                PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endforeach()
endfunction()
