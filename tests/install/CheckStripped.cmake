# Installs the build into a scratch folder and checks that the game installed there is stripped, while the build
# folder's own copy keeps its debug information. A build compiled without debug information, as a packager may
# build it, has none to keep, and only the installed game is checked.
#
#     cmake -D BUILD=DIR -D READELF=PROGRAM -D OBJECT=ONE_OF_THE_GAMES_OBJECTS -P CheckStripped.cmake

function(has_section file section result)
  execute_process(COMMAND "${READELF}" --section-headers --wide "${file}" OUTPUT_VARIABLE sections
    COMMAND_ERROR_IS_FATAL ANY)
  string(FIND "${sections}" " ${section} " at)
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
has_section("${prefix}/bin/stonelay" .debug_info installed_debug_information)
has_section("${prefix}/bin/stonelay" .symtab installed_symbols)
has_section("${BUILD}/bin/stonelay" .debug_info built_debug_information)
has_section("${OBJECT}" .debug_info compiled_debug_information)
file(REMOVE_RECURSE "${prefix}")

if(installed_debug_information OR installed_symbols)
  message(FATAL_ERROR "The installed game is not stripped")
endif()
if(compiled_debug_information AND NOT built_debug_information)
  message(FATAL_ERROR "The build folder's game has lost its debug information")
endif()
