# Small helpers shared by the folders' CMakeLists.

# tovu_share_precompiled(target group header): target parses header once with the other targets
# of group, whose compile flags and definitions must be the same as its own: the first target of
# the group precompiles it, the others use that copy.
function(tovu_share_precompiled target group header)
  get_property(host GLOBAL PROPERTY TOVU_PRECOMPILED_${group})
  if(host)
    target_precompile_headers(${target} REUSE_FROM ${host})
  else()
    target_precompile_headers(${target} PRIVATE "${header}")
    set_property(GLOBAL PROPERTY TOVU_PRECOMPILED_${group} ${target})
  endif()
endfunction()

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
  # In an optimised build GCC spends more time on tracking where each variable lives than on the
  # rest of a test file; without it the debug information still has the lines and variables.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${T_NAME} PRIVATE -fno-var-tracking)
  endif()
  if(T_PCH_FROM)
    target_precompile_headers(${T_NAME} REUSE_FROM ${T_PCH_FROM})
  elseif(T_QT)
    target_precompile_headers(${T_NAME} PRIVATE "${PROJECT_SOURCE_DIR}/tests/Precompiled.h")
  else()
    tovu_share_precompiled(${T_NAME} plain_tests "${PROJECT_SOURCE_DIR}/tests/Precompiled.h")
  endif()
  # Saves keep notes and records in the state folder: never the user's own. A property of its
  # own, as the discovery script takes each property's value as one item.
  set(props ENVIRONMENT_MODIFICATION "XDG_STATE_HOME=set:${CMAKE_BINARY_DIR}/tests-state")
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
