# Compiler settings shared by the three builds: native (portable code, with
# sanitizers), win64 (the whole program) and win32 (compiles and links only).
option(ZYR_BUILD_TESTS "Build the tests" ON)
option(ZYR_BUILD_BENCH "Build the benchmarks (native only)" OFF)
option(ZYR_SANITIZE "Build native Debug code with AddressSanitizer and UBSan" ON)

find_program(ZYR_CCACHE ccache)
if(ZYR_CCACHE)
  set(CMAKE_C_COMPILER_LAUNCHER ${ZYR_CCACHE})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${ZYR_CCACHE})
endif()

add_compile_options(-Wall -Wextra -Wimplicit-fallthrough)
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
    # The 32-bit build only has to compile and link (it cannot run here), so it
    # builds in unity batches, which about halves its time.
    set(CMAKE_UNITY_BUILD ON)
  endif()
else()
  set(ZYR_WINDOWS OFF)
  # Sanitizers go with the Debug build the tests use; optimised builds measure.
  if(ZYR_SANITIZE AND CMAKE_BUILD_TYPE STREQUAL "Debug")
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
                        -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
  endif()
endif()

# zyr_library(NAME SOURCES ... [LIBS ...]): one static library of the program.
function(zyr_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  if(ARG_LIBS)
    target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  endif()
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
    get_filename_component(dir ${PROJECT_SOURCE_DIR}/${file} DIRECTORY)
    while(NOT EXISTS ${dir}/CMakeLists.txt)
      get_filename_component(dir ${dir} DIRECTORY)
    endwhile()
    set_source_files_properties(${PROJECT_SOURCE_DIR}/${file} DIRECTORY ${dir}
                                PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endforeach()
endfunction()
