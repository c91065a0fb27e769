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
# share an X display at the same time: each asks CTest for one of the displays
# (the resource "displays", one slot each, listed in build/<config>/displays.json,
# which the build names to CTest in its test file) and takes whichever is free first, so
# that the displays stay busy alike however long the tests are. scripts/test-wine
# starts one Xvfb per display and names them in ZYR_DISPLAY_1, ZYR_DISPLAY_2, ...;
# scripts/wine-run picks the display CTest gave the test (its lane) and a Wine
# prefix of the lane's own (one wineserver serves one display). Without the
# resource file every test uses $DISPLAY, and scripts/wine-run lets one test at
# a time on it.
set(ZYR_TEST_DISPLAYS 2 CACHE STRING "X displays the Windows tests are spread over")
if(ZYR_WINDOWS AND ZYR_RUNS_TESTS)
  set(displays "")
  foreach(display RANGE 1 ${ZYR_TEST_DISPLAYS})
    list(APPEND displays "{\"id\": \"${display}\", \"slots\": 1}")
  endforeach()
  list(JOIN displays ", " displays)
  file(WRITE "${CMAKE_BINARY_DIR}/displays.json"
       "{\"version\": {\"major\": 1, \"minor\": 0}, \"local\": [{\"displays\": [${displays}]}]}\n")
  set(CTEST_RESOURCE_SPEC_FILE "${CMAKE_BINARY_DIR}/displays.json")
endif()

# CTest starts the longest tests first, so that no long test is left to run
# alone at the end while the other displays idle. It learns the tests' times
# from each run (Testing/Temporary/CTestCostData.txt in the build), but a
# test it has no time for (a fresh build, a new shard) would start in the
# order the tests are declared, the longest programs last, and one run slowed
# by a busy machine or a time-out reorders the next. So each long program
# takes a COST from cmake/test-costs.txt, its time on a quiet machine, which
# CTest orders by instead; the short ones keep the times CTest measures.
if(ZYR_WINDOWS AND ZYR_RUNS_TESTS)
  file(STRINGS "${PROJECT_SOURCE_DIR}/cmake/test-costs.txt" costs REGEX "^[^#]")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/cmake/test-costs.txt")
  foreach(cost ${costs})
    string(REGEX REPLACE "^([^ ]+) ([0-9.]+)$" "\\1;\\2" cost "${cost}")
    list(GET cost 0 test)
    list(GET cost 1 seconds)
    set_property(GLOBAL PROPERTY ZYR_TEST_COST_${test} ${seconds})
  endforeach()
endif()

# A Windows test fails, whatever its own verdict, when Wine says it dropped an
# exception that left a window procedure or callback (scripts/wine-run).
function(zyr_windows_test_display name)
  if(NOT ZYR_WINDOWS)
    return()
  endif()
  set_tests_properties(${name} PROPERTIES RESOURCE_GROUPS displays:1 FAIL_REGULAR_EXPRESSION
                                          "KiUserCallbackDispatcher ignoring exception")
  get_property(cost GLOBAL PROPERTY ZYR_TEST_COST_${name})
  if(cost)
    set_tests_properties(${name} PROPERTIES COST ${cost})
  endif()
endfunction()

# A test program whose run would come near its time limit under load takes
# SHARDS N: CTest then runs it as N tests, NAME.1 .. NAME.N, each running every
# Nth of its tests (GoogleTest's sharding), so each stays well inside the limit
# and the displays share its work, at no cost to the build.
function(zyr_add_program_test name test)
  cmake_parse_arguments(ARG "" "SHARDS" "ENVIRONMENT" ${ARGN})
  if(NOT ARG_SHARDS OR ARG_SHARDS LESS 2)
    add_test(NAME ${test} COMMAND ${name})
    set_tests_properties(${test} PROPERTIES TIMEOUT 600)
    if(ARG_ENVIRONMENT)
      set_tests_properties(${test} PROPERTIES ENVIRONMENT "${ARG_ENVIRONMENT}")
    endif()
    zyr_windows_test_display(${test})
    return()
  endif()
  math(EXPR last "${ARG_SHARDS} - 1")
  foreach(index RANGE ${last})
    math(EXPR shard "${index} + 1")
    set(environment ${ARG_ENVIRONMENT} GTEST_TOTAL_SHARDS=${ARG_SHARDS} GTEST_SHARD_INDEX=${index})
    add_test(NAME ${test}.${shard} COMMAND ${name})
    set_tests_properties(${test}.${shard} PROPERTIES TIMEOUT 600 ENVIRONMENT "${environment}")
    zyr_windows_test_display(${test}.${shard})
  endforeach()
endfunction()

function(zyr_add_test name)
  cmake_parse_arguments(ARG "LOCALE_TWICE" "SHARDS" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} zyr_test_support zyr_gtest_main)
  # The Windows tests run on the program's own heap, as the program does.
  if(ZYR_WINDOWS)
    target_link_libraries(${name} PRIVATE zyr_program_heap)
  endif()
  zyr_precompile(${name} "${ARG_LIBS}" TEST)
  # A test program's batches take sixteen sources rather than CMake's eight:
  # most of a batch's processor time goes to the templates and inline code
  # its sources share (GoogleTest's, the test kit's, the libraries'), spent
  # once for twice the sources, some two fifths less in all.
  set_target_properties(${name} PROPERTIES UNITY_BUILD_BATCH_SIZE 16)
  if(NOT ZYR_RUNS_TESTS)
    return()
  endif()
  zyr_add_program_test(${name} ${name} SHARDS "${ARG_SHARDS}")
  if(ARG_LOCALE_TWICE AND ZYR_WINDOWS)
    zyr_add_program_test(${name} ${name}.pl SHARDS "${ARG_SHARDS}" ENVIRONMENT
      "LC_ALL=pl_PL.UTF-8")
  endif()
endfunction()
