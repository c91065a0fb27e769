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

# Windows tests capture what they paint from the screen, so two tests must not
# share an X display at the same time: each takes a display lane, and tests of
# one lane take turns. scripts/test starts one Xvfb per lane and names them in
# ZYR_DISPLAY_1, ZYR_DISPLAY_2, ...; scripts/wine-run picks the lane's display
# and a Wine prefix of the lane's own (one wineserver serves one display).
# Without those displays every lane uses $DISPLAY, and scripts/wine-run lets
# one test at a time on it.
set(ZYR_TEST_DISPLAYS 2 CACHE STRING "X displays the Windows tests are spread over")
set_property(GLOBAL PROPERTY ZYR_NEXT_DISPLAY_LANE 0)

function(zyr_windows_test_display name)
  if(NOT ZYR_WINDOWS)
    return()
  endif()
  get_property(next GLOBAL PROPERTY ZYR_NEXT_DISPLAY_LANE)
  math(EXPR lane "${next} % ${ZYR_TEST_DISPLAYS} + 1")
  math(EXPR next "${next} + 1")
  set_property(GLOBAL PROPERTY ZYR_NEXT_DISPLAY_LANE ${next})
  set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT "ZYR_DISPLAY_LANE=${lane}")
  set_tests_properties(${name} PROPERTIES RESOURCE_LOCK x-display-${lane})
endfunction()

function(zyr_add_test name)
  cmake_parse_arguments(ARG "LOCALE_TWICE" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} zyr_test_support zyr_gtest_main)
  # The Windows tests run on the program's own heap, as the program does.
  if(ZYR_WINDOWS)
    target_link_libraries(${name} PRIVATE zyr_program_heap)
  endif()
  zyr_precompile(${name} "${ARG_LIBS}" TEST)
  if(NOT ZYR_RUNS_TESTS)
    return()
  endif()
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES TIMEOUT 600)
  zyr_windows_test_display(${name})
  if(ARG_LOCALE_TWICE AND ZYR_WINDOWS)
    add_test(NAME ${name}.pl COMMAND ${name})
    set_tests_properties(${name}.pl PROPERTIES TIMEOUT 600 ENVIRONMENT
      "LC_ALL=pl_PL.UTF-8;ZYR_WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix-pl")
    zyr_windows_test_display(${name}.pl)
  endif()
endfunction()
