# Small helpers shared by the folders' CMakeLists.

# Adds each listed folder that exists and has a CMakeLists.txt.
function(tovu_add_subdirectories)
  foreach(dir IN LISTS ARGN)
    if(EXISTS "${CMAKE_SOURCE_DIR}/${dir}/CMakeLists.txt")
      add_subdirectory("${CMAKE_SOURCE_DIR}/${dir}")
    endif()
  endforeach()
endfunction()

# tovu_add_test(NAME name SOURCES ... LIBS ... [ENV ...])
# One GoogleTest executable, its cases registered with CTest one by one.
function(tovu_add_test)
  cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS;ENV" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  set(props "")
  if(T_ENV)
    set(props PROPERTIES ENVIRONMENT "${T_ENV}")
  endif()
  gtest_discover_tests(${T_NAME} DISCOVERY_TIMEOUT 60 ${props})
endfunction()
