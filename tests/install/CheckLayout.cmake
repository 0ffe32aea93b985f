# Builds the game as a distribution lays out its games, with the program in /usr/games and the data in
# /usr/share/games, and checks that it starts and finds its data both where a package stages it and where a moved
# prefix puts it. The desktop entry and the icon stay in the desktop's own folders.
#
# The scratch build lies beside the build folder and not in it, at the same depth below the sources, so that the
# compiler cache gives back every object but the one that the layout changes.
#
#     cmake -D BUILD=DIR -D SOURCE=DIR -D GENERATOR=NAME -D CONFIGURATION=NAME -D OPTIONS=CACHE_ENTRIES
#           -D START=FirstPicture.sh -P CheckLayout.cmake

include(${CMAKE_CURRENT_LIST_DIR}/Installing.cmake)

set(layout "${BUILD}-games-layout")
execute_process(COMMAND "${CMAKE_COMMAND}" -S "${SOURCE}" -B "${layout}" -G "${GENERATOR}" ${OPTIONS}
  -D CMAKE_BUILD_TYPE=${CONFIGURATION} -D BUILD_TESTING=OFF
  -D CMAKE_INSTALL_PREFIX=/usr -D CMAKE_INSTALL_BINDIR=games -D CMAKE_INSTALL_DATADIR=share/games
  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND "${CMAKE_COMMAND}" --build "${layout}" --target stonelay OUTPUT_QUIET
  COMMAND_ERROR_IS_FATAL ANY)

set(scratch "${BUILD}/Testing/games-layout")
file(REMOVE_RECURSE "${scratch}")
install_build("${layout}" DESTDIR "${scratch}/package" STRIP)
install_build("${layout}" PREFIX "${scratch}/moved")

foreach(expected IN ITEMS games/stonelay share/games/stonelay/content/settings.yaml
    share/games/stonelay/server share/applications/stonelay.desktop share/icons/hicolor/scalable/apps/stonelay.svg)
  if(NOT EXISTS "${scratch}/package/usr/${expected}")
    message(FATAL_ERROR "The package lacks /usr/${expected}")
  endif()
endforeach()
start_installed("${scratch}/package/usr/games/stonelay" "${scratch}/package/usr/share/games/stonelay")
start_installed("${scratch}/moved/games/stonelay" "${scratch}/moved/share/games/stonelay")
file(REMOVE_RECURSE "${scratch}")
