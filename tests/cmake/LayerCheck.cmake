# Configures the small project in layers/ once for each way of linking and checks that the layer
# rule lets the downward links through and stops each upward one with a message naming it.
set(failures "")

function(configure_case name expected)
  set(bin "${WORK}/${name}")
  file(REMOVE_RECURSE "${bin}")
  execute_process(COMMAND "${CMAKE_COMMAND}" -S "${FIXTURE}" -B "${bin}" -G "${GENERATOR}"
                          -DCMAKE_CXX_COMPILER=${CXX} -DTOVU_ROOT=${TOVU_ROOT} -DCASE=${name}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(REGEX REPLACE "[ \t\r\n]+" " " text "${err}")
  if(expected STREQUAL "")
    if(NOT rc EQUAL 0)
      string(APPEND failures "\n${name}: refused a link that runs downward:\n${err}")
    endif()
  elseif(rc EQUAL 0)
    string(APPEND failures "\n${name}: configured, expected a refusal saying '${expected}'")
  else()
    string(FIND "${text}" "${expected}" at)
    if(at EQUAL -1)
      string(APPEND failures "\n${name}: refused without saying '${expected}':\n${err}")
    endif()
  endif()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

configure_case(downward "")
configure_case(private_upward "low (base) links high (app)")
configure_case(interface_upward "mid (components) links high_api (app)")
configure_case(alias_upward "low (base) links high (app)")
configure_case(stray_folder "src/extra is not a layer")

if(failures)
  message(FATAL_ERROR "The layer check went wrong:${failures}")
endif()
message(STATUS "The layer check refuses every upward link and passes the downward ones")
