# One CTest entry per GoogleTest suite.
#
# Starting a sanitised test binary costs far more than most tests do, so a process per test (what
# gtest_discover_tests registers) spends the run on process starts. A process per suite keeps suites apart,
# lets CTest spread them over the cores, and a failure still prints the failing test's name and output.
#
# The suites are listed after each link (like gtest_discover_tests' POST_BUILD mode): the binary is run with
# --gtest_list_tests and a CTest file with one entry per suite is written next to it.

set(_KESTREL_SUITES_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/TestSuitesList.cmake")

# kestrel_add_test_suites(TARGET PREFIX LABEL [TIMEOUT seconds])
#   Registers one test named PREFIX/Suite per suite of TARGET, labelled LABEL.
function(kestrel_add_test_suites target prefix label)
  cmake_parse_arguments(ARG "" "TIMEOUT" "" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  set(ctest_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake")
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND "${CMAKE_COMMAND}"
      -D "EXECUTABLE=$<TARGET_FILE:${target}>"
      -D "PREFIX=${prefix}"
      -D "LABEL=${label}"
      -D "TIMEOUT=${ARG_TIMEOUT}"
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
