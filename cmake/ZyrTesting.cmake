# zyr_add_test(NAME SOURCES ... [LIBS ...] [LOCALE_TWICE]): one GoogleTest
# executable is one CTest entry, since every Wine process costs seconds to start.
# LOCALE_TWICE runs a Windows test a second time under the Polish locale
# (code page 1250, "," as decimal separator); Wine takes it from LC_ALL. The
# Polish run gets a Wine prefix of its own: Wine keeps the user's locale settings
# in the prefix's registry, and two locales sharing one prefix race for them.
if(ZYR_WINDOWS AND CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(CMAKE_CROSSCOMPILING_EMULATOR "${PROJECT_SOURCE_DIR}/scripts/wine-run")
  set(ZYR_RUNS_TESTS ON)
elseif(ZYR_WINDOWS)
  set(ZYR_RUNS_TESTS OFF) # the 32-bit build cannot run on this kernel
else()
  set(ZYR_RUNS_TESTS ON)
endif()

function(zyr_add_test name)
  cmake_parse_arguments(ARG "LOCALE_TWICE" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} zyr_test_support zyr_gtest_main)
  zyr_precompile(${name} "${ARG_LIBS}" TEST)
  if(NOT ZYR_RUNS_TESTS)
    return()
  endif()
  # A test that runs keeps one object per source: GoogleTest runs the suites in
  # link order, which unity batches would change.
  set_target_properties(${name} PROPERTIES UNITY_BUILD OFF)
  # Windows tests share one X display: windows of one test would cover what
  # another captures from the screen, so they take turns.
  set(display_lock)
  if(ZYR_WINDOWS)
    set(display_lock RESOURCE_LOCK x-display)
  endif()
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES TIMEOUT 600 ${display_lock})
  if(ARG_LOCALE_TWICE AND ZYR_WINDOWS)
    add_test(NAME ${name}.pl COMMAND ${name})
    set_tests_properties(${name}.pl PROPERTIES TIMEOUT 600 ${display_lock} ENVIRONMENT
      "LC_ALL=pl_PL.UTF-8;ZYR_WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix-pl")
  endif()
endfunction()
