# dorvex_library(NAME <name> DIR <folder> [DEPS ...])
# One static library per subsystem folder, sources globbed so that new files
# need no edit here. Headers are included as "common/Utf8.h" etc. from src/.
function(dorvex_library)
  cmake_parse_arguments(A "" "NAME;DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${A_DIR}/*.cpp ${A_DIR}/*.c)
  if(NOT srcs)
    message(STATUS "dorvex_${A_NAME}: no sources yet")
    return()
  endif()
  add_library(dorvex_${A_NAME} STATIC ${srcs})
  add_library(dorvex::${A_NAME} ALIAS dorvex_${A_NAME})
  target_include_directories(dorvex_${A_NAME} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(dorvex_${A_NAME} PUBLIC ${A_DEPS})
endfunction()

# dorvex_test(NAME <name> DIR <folder> DEPS ...)
# One GoogleTest executable per subsystem, each test case its own ctest entry.
function(dorvex_test)
  cmake_parse_arguments(A "" "NAME;DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${A_DIR}/*.cpp)
  if(NOT srcs)
    message(STATUS "test_${A_NAME}: no test sources yet")
    return()
  endif()
  add_executable(test_${A_NAME} ${srcs})
  target_link_libraries(test_${A_NAME} PRIVATE ${A_DEPS} GTest::gtest GTest::gtest_main)
  target_compile_definitions(test_${A_NAME} PRIVATE
    DORVEX_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/data"
    DORVEX_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    DORVEX_BINARY="$<TARGET_FILE:dorvex>")
  add_dependencies(test_${A_NAME} dorvex)
  gtest_discover_tests(test_${A_NAME} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()

# dorvex_fuzz(NAME <name> SOURCE <file> DEPS ...)
# A libFuzzer entry, built here with a replay main that runs every file of
# fuzz/corpus/<name> once; fuzz/build.sh builds the same source with clang's
# -fsanitize=fuzzer for long runs.
function(dorvex_fuzz)
  cmake_parse_arguments(A "" "NAME;SOURCE" "DEPS" ${ARGN})
  add_executable(fuzz_${A_NAME} ${A_SOURCE} ${CMAKE_SOURCE_DIR}/fuzz/replay_main.cpp)
  target_link_libraries(fuzz_${A_NAME} PRIVATE ${A_DEPS})
  add_test(NAME fuzz_replay_${A_NAME}
           COMMAND fuzz_${A_NAME} ${CMAKE_SOURCE_DIR}/fuzz/corpus/${A_NAME})
  set_tests_properties(fuzz_replay_${A_NAME} PROPERTIES TIMEOUT 600)
endfunction()
