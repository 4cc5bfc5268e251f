# Run after a test binary links (see TestSuites.cmake): lists its suites and writes CTest entries of whole
# suites. Inputs: EXECUTABLE PREFIX LABEL TIMEOUT BATCH_TESTS WORKING_DIR CTEST_FILE.

execute_process(
  COMMAND "${EXECUTABLE}" --gtest_list_tests
  WORKING_DIRECTORY "${WORKING_DIR}"
  TIMEOUT 120
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  file(REMOVE "${CTEST_FILE}")
  message(FATAL_ERROR "Listing the tests of ${EXECUTABLE} failed (${result}):\n${output}\n${errors}")
endif()

# Suite lines start in the first column and end in a dot (a typed suite's line carries a "# TypeParam" note);
# the suite's tests follow, indented.
string(REPLACE ";" "\\;" output "${output}")
string(REPLACE "\n" ";" lines "${output}")
set(suites "")
set(suite "")
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
    set(suite "${CMAKE_MATCH_1}")
    # A suite whose name starts with DISABLED_ never runs; registering it would only report an empty run.
    if(suite MATCHES "(^|/)DISABLED_")
      set(suite "")
    else()
      list(APPEND suites "${suite}")
      string(MAKE_C_IDENTIFIER "${suite}" key)
      set(count_${key} 0)
    endif()
  elseif(suite AND line MATCHES "^  [^ ]" AND NOT line MATCHES "^  DISABLED_")
    string(MAKE_C_IDENTIFIER "${suite}" key)
    math(EXPR count_${key} "${count_${key}} + 1")
  endif()
endforeach()
if(NOT suites)
  message(FATAL_ERROR "${EXECUTABLE} lists no test suite")
endif()

# Whole suites, in the binary's order, are put together until an entry holds BATCH_TESTS tests: each start
# of a sanitised binary costs more than most tests do. An entry is named after its first suite and how many
# follow; every suite in it is one of its labels, so `ctest -L Suite` finds it.
set(script "")
set(batch "")
set(batch_tests 0)
list(LENGTH suites last)
set(index 0)
foreach(suite IN LISTS suites)
  math(EXPR index "${index} + 1")
  string(MAKE_C_IDENTIFIER "${suite}" key)
  list(APPEND batch "${suite}")
  math(EXPR batch_tests "${batch_tests} + ${count_${key}}")
  if(batch_tests LESS BATCH_TESTS AND index LESS last)
    continue()
  endif()
  list(GET batch 0 first)
  list(LENGTH batch size)
  set(name "${PREFIX}/${first}")
  if(size GREATER 1)
    math(EXPR more "${size} - 1")
    string(APPEND name "+${more}")
  endif()
  list(TRANSFORM batch APPEND ".*" OUTPUT_VARIABLE patterns)
  list(JOIN patterns ":" filter)
  string(APPEND script
    "add_test([==[${name}]==] [==[${EXECUTABLE}]==] [==[--gtest_filter=${filter}]==])\n"
    "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY [==[${WORKING_DIR}]==]"
    " LABELS [==[${LABEL};${batch}]==] TIMEOUT ${TIMEOUT})\n")
  set(batch "")
  set(batch_tests 0)
endforeach()
file(WRITE "${CTEST_FILE}" "${script}")
