# Installs the build into a scratch folder and checks that the game installed there goes without debug information,
# while the build folder's own copy keeps it.
#
#     cmake -D BUILD=DIR -D READELF=PROGRAM -P CheckStripped.cmake

function(has_debug_information binary result)
  execute_process(COMMAND "${READELF}" --section-headers --wide "${binary}" OUTPUT_VARIABLE sections
    COMMAND_ERROR_IS_FATAL ANY)
  string(FIND "${sections}" " .debug_info " at)
  if(at EQUAL -1)
    set(${result} OFF PARENT_SCOPE)
  else()
    set(${result} ON PARENT_SCOPE)
  endif()
endfunction()

set(prefix "${BUILD}/Testing/installed")
file(REMOVE_RECURSE "${prefix}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${prefix}" OUTPUT_QUIET
  COMMAND_ERROR_IS_FATAL ANY)
has_debug_information("${prefix}/bin/stonelay" installed)
has_debug_information("${BUILD}/bin/stonelay" built)
file(REMOVE_RECURSE "${prefix}")

if(installed)
  message(FATAL_ERROR "The installed game carries debug information")
endif()
if(NOT built)
  message(FATAL_ERROR "The build folder's game has lost its debug information")
endif()
