# Small helpers shared by the folders' CMakeLists.

# tovu_add_test(NAME name SOURCES ... LIBS ... [ENV ...] [LABEL label] [QT] [PCH_FROM test])
# One GoogleTest executable, its cases registered with CTest one by one (with the label, when
# given, so that ctest -L / -LE picks them).
# GoogleTest's, the standard library's and Qt's headers take most of a test file's compile time,
# so they are parsed once (tests/Precompiled.h). The programs without Qt share the first one's;
# a Qt program (QT) has its own, as Qt's test module defines its program's folders, unless it
# names a program of the same folder and libraries to share with (PCH_FROM).
function(tovu_add_test)
  cmake_parse_arguments(T "QT" "NAME;LABEL;PCH_FROM" "SOURCES;LIBS;ENV" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  set(pch_from "${T_PCH_FROM}")
  if(NOT T_QT AND NOT pch_from)
    get_property(pch_from GLOBAL PROPERTY TOVU_PLAIN_TEST_PCH)
    if(NOT pch_from)
      set_property(GLOBAL PROPERTY TOVU_PLAIN_TEST_PCH ${T_NAME})
    endif()
  endif()
  if(pch_from)
    target_precompile_headers(${T_NAME} REUSE_FROM ${pch_from})
  else()
    target_precompile_headers(${T_NAME} PRIVATE "${PROJECT_SOURCE_DIR}/tests/Precompiled.h")
  endif()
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
