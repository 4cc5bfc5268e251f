# CTest entries of whole GoogleTest suites.
#
# Starting a sanitised test binary costs more than most tests do, so a process per test (what
# gtest_discover_tests registers) spends the run on process starts. Here each CTest entry runs whole suites,
# put together until the entry holds a few dozen tests: CTest still spreads the entries over the cores, a
# failing entry prints its output, which names the failing test, and `ctest -L Suite` runs the entry that
# holds a suite.
#
# The suites are listed after each link (like gtest_discover_tests' POST_BUILD mode): the binary is run with
# --gtest_list_tests and a CTest file with the entries is written next to it.

set(_KESTREL_SUITES_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/TestSuitesList.cmake")

# kestrel_add_test_suites(TARGET PREFIX LABEL [TIMEOUT seconds] [BATCH_TESTS n])
#   Registers TARGET's suites as entries named PREFIX/FirstSuite+more, labelled LABEL and their suites' names;
#   an entry takes whole suites until it holds BATCH_TESTS tests (30 by default; 1 gives an entry per suite).
function(kestrel_add_test_suites target prefix label)
  cmake_parse_arguments(ARG "" "TIMEOUT;BATCH_TESTS" "" ${ARGN})
  # A guard against a hang, not a speed limit: a test bounds its own waits in frames, so only a process that
  # never ends should reach it. The slowest entry (the host's play-throughs) takes a minute or two alone and
  # up to ten with four whole suites at once on a loaded machine, so the guard lies far above that.
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 1800)
  endif()
  if(NOT ARG_BATCH_TESTS)
    set(ARG_BATCH_TESTS 30)
  endif()
  set(ctest_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake")
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND "${CMAKE_COMMAND}"
      -D "EXECUTABLE=$<TARGET_FILE:${target}>"
      -D "PREFIX=${prefix}"
      -D "LABEL=${label}"
      -D "TIMEOUT=${ARG_TIMEOUT}"
      -D "BATCH_TESTS=${ARG_BATCH_TESTS}"
      -D "WORKING_DIR=${CMAKE_CURRENT_BINARY_DIR}"
      -D "CTEST_FILE=${ctest_file}"
      -P "${_KESTREL_SUITES_SCRIPT}"
    VERBATIM)
  # CTest reads the file when it starts; before the first build there are no suites to read yet.
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites_include.cmake")
  file(WRITE "${include_file}"
    "if(EXISTS \"${ctest_file}\")\n"
    "  include(\"${ctest_file}\")\n"
    "else()\n"
    "  add_test(${prefix}/NOT_BUILT ${target}_NOT_BUILT)\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()
