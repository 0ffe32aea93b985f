# Stages the build's installation twice in scratch folders, as a packager does: with `--strip` the installed game has
# neither symbols nor debug information, and without it keeps what the build has, so that a packager can keep the
# debug information apart. The stripped game must still start and find its data. A build compiled without debug
# information, as a packager may build it, has none to keep.
#
#     cmake -D BUILD=DIR -D BINARY_FOLDER=INSTALLED_BINDIR -D DATA_FOLDER=INSTALLED_DATA -D READELF=PROGRAM
#           -D OBJECT=ONE_OF_THE_GAMES_OBJECTS -D START=FirstPicture.sh -P CheckStripped.cmake

include(${CMAKE_CURRENT_LIST_DIR}/Installing.cmake)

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

set(scratch "${BUILD}/Testing/installed")
file(REMOVE_RECURSE "${scratch}")
install_build("${BUILD}" DESTDIR "${scratch}/stripped" STRIP)
install_build("${BUILD}" DESTDIR "${scratch}/kept")
set(stripped "${scratch}/stripped${BINARY_FOLDER}/stonelay")
set(kept "${scratch}/kept${BINARY_FOLDER}/stonelay")

has_section("${stripped}" .debug_info stripped_debug_information)
has_section("${stripped}" .symtab stripped_symbols)
has_section("${kept}" .debug_info kept_debug_information)
has_section("${kept}" .symtab kept_symbols)
has_section("${BUILD}/bin/stonelay" .debug_info built_debug_information)
has_section("${BUILD}/bin/stonelay" .symtab built_symbols)
has_section("${OBJECT}" .debug_info compiled_debug_information)
start_installed("${stripped}" "${scratch}/stripped${DATA_FOLDER}")
file(REMOVE_RECURSE "${scratch}")

if(stripped_debug_information OR stripped_symbols)
  message(FATAL_ERROR "The game installed with --strip is not stripped")
endif()
if(NOT kept_symbols STREQUAL built_symbols OR NOT kept_debug_information STREQUAL built_debug_information)
  message(FATAL_ERROR "The game installed without --strip has lost symbols or debug information")
endif()
if(compiled_debug_information AND NOT built_debug_information)
  message(FATAL_ERROR "The build folder's game has lost its debug information")
endif()
