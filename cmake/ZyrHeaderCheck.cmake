# Header checks of the win64 build. Every header of a library must compile as the
# first and only include of a translation unit (twice, so that its #pragma once is
# tried too), and all of a library's headers must compile together in one
# translation unit, as unity batches and precompiled headers put them. The checks
# are object libraries outside the default build, compiled with the libraries'
# flags and without unity batches, for their syntax and meaning only (no code
# is generated: scripts/syntax-only). The shared precompiled header the libraries
# build with comes along (the standard library's headers, and the platform's
# where the library stands on the GUI library): parsing them again for each
# header would be most of the check's cost, so what is checked is that a header
# names the headers of ours it needs:
#   cmake --build build/win64 --target zyr_header_check      (scripts/test runs it)
# Loading those precompiled headers still costs about a second a header, so
# ZYR_HEADER_CHECK_ALONE may name a file listing the headers (paths from the
# source root) to check alone; the others are checked only together. The test
# script lists the headers changed since the last check of them all and every
# header that includes one of them (scripts/headers-to-check).
if(ZYR_WINDOWS AND CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(zyr_header_check_default ON)
else()
  set(zyr_header_check_default OFF)
endif()
option(ZYR_HEADER_CHECK "Define the header checks (zyr_header_check)" ${zyr_header_check_default})
set(ZYR_HEADER_CHECK_ALONE "" CACHE FILEPATH "A file naming the headers to check alone (empty: all of them)")
if(ZYR_HEADER_CHECK_ALONE)
  file(STRINGS ${ZYR_HEADER_CHECK_ALONE} zyr_headers_alone)
  set_property(GLOBAL PROPERTY ZYR_HEADERS_ALONE "${zyr_headers_alone}")
  # A new list reconfigures the build.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ZYR_HEADER_CHECK_ALONE})
endif()

# zyr_library_headers(OUT LIB): the headers of the folders LIB's sources come from,
# with a family's win/ headers and the headers above a win/ folder.
function(zyr_library_headers out lib)
  get_target_property(sources ${lib} SOURCES)
  get_target_property(lib_source_dir ${lib} SOURCE_DIR)
  set(dirs)
  foreach(source ${sources})
    if(NOT source MATCHES "\\.(c|cpp)$")
      continue()
    endif()
    if(NOT IS_ABSOLUTE ${source})
      set(source ${lib_source_dir}/${source})
    endif()
    get_filename_component(dir ${source} DIRECTORY)
    list(APPEND dirs ${dir})
    get_filename_component(leaf ${dir} NAME)
    if(leaf STREQUAL "win")
      get_filename_component(parent ${dir} DIRECTORY)
      list(APPEND dirs ${parent})
    else()
      list(APPEND dirs ${dir}/win)
    endif()
  endforeach()
  list(REMOVE_DUPLICATES dirs)
  set(headers)
  foreach(dir ${dirs})
    file(GLOB found CONFIGURE_DEPENDS ${dir}/*.h)
    list(APPEND headers ${found})
  endforeach()
  list(SORT headers)
  set(${out} ${headers} PARENT_SCOPE)
endfunction()

# zyr_header_check(LIB): the checks of LIB's headers, as the object library
# LIB_headers; zyr_header_check_all() gathers them under one target.
function(zyr_header_check lib)
  if(NOT ZYR_HEADER_CHECK)
    return()
  endif()
  zyr_library_headers(headers ${lib})
  if(NOT headers)
    return()
  endif()
  set(gen_dir ${CMAKE_BINARY_DIR}/header-check/${lib})
  set(units)
  set(together "// Every header of ${lib}, in one translation unit.\n")
  get_property(alone GLOBAL PROPERTY ZYR_HEADERS_ALONE)
  foreach(header ${headers})
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${header})
    string(APPEND together "#include \"${rel}\"\n")
    if(ZYR_HEADER_CHECK_ALONE AND NOT rel IN_LIST alone)
      continue()
    endif()
    string(REGEX REPLACE "[/.]" "_" unit_name ${rel})
    # file(CONFIGURE) rewrites only on change, so a reconfigure recompiles nothing.
    file(CONFIGURE OUTPUT ${gen_dir}/${unit_name}.cpp
         CONTENT "#include \"${rel}\"\n#include \"${rel}\"\n")
    list(APPEND units ${gen_dir}/${unit_name}.cpp)
  endforeach()
  file(CONFIGURE OUTPUT ${gen_dir}/all_headers_of_${lib}.cpp CONTENT "${together}")
  list(APPEND units ${gen_dir}/all_headers_of_${lib}.cpp)

  add_library(${lib}_headers OBJECT EXCLUDE_FROM_ALL ${units})
  target_link_libraries(${lib}_headers PRIVATE ${lib})
  # The units are checked, never linked: the compiler checks them and
  # generates no code (scripts/syntax-only).
  set_target_properties(${lib}_headers PROPERTIES UNITY_BUILD OFF CXX_COMPILER_LAUNCHER
                                                  ${PROJECT_SOURCE_DIR}/scripts/syntax-only)
  # The units take the libraries' own flags and so their shared precompiled
  # header, built already: a header of their own for each library took most
  # of the check's time when only a few headers are checked alone.
  zyr_precompile(${lib}_headers ${lib})
  set_property(GLOBAL APPEND PROPERTY ZYR_HEADER_CHECK_TARGETS ${lib}_headers)
endfunction()

function(zyr_header_check_all)
  get_property(targets GLOBAL PROPERTY ZYR_HEADER_CHECK_TARGETS)
  if(targets)
    add_custom_target(zyr_header_check)
    add_dependencies(zyr_header_check ${targets})
  endif()
endfunction()
