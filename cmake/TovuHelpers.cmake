# Small helpers shared by the folders' CMakeLists.

# tovu_add_test(NAME name SOURCES ... LIBS ... [ENV ...] [LABEL label])
# One GoogleTest executable, its cases registered with CTest one by one (with the label, when
# given, so that ctest -L / -LE picks them).
function(tovu_add_test)
  cmake_parse_arguments(T "" "NAME;LABEL" "SOURCES;LIBS;ENV" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  set(props "")
  if(T_ENV)
    list(APPEND props ENVIRONMENT "${T_ENV}")
  endif()
  if(T_LABEL)
    list(APPEND props LABELS "${T_LABEL}")
  endif()
  if(props)
    set(props PROPERTIES ${props})
  endif()
  gtest_discover_tests(${T_NAME} DISCOVERY_TIMEOUT 60 ${props})
endfunction()

# tovu_add_bench(NAME bench_x SOURCES ... LIBS ...): a Google Benchmark executable (name starts bench_).
function(tovu_add_bench)
  cmake_parse_arguments(B "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${B_NAME} ${B_SOURCES})
  target_link_libraries(${B_NAME} PRIVATE ${B_LIBS} benchmark::benchmark)
endfunction()
