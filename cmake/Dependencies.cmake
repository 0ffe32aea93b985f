find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(CLI11 REQUIRED)
find_package(box2d REQUIRED)
find_package(nlohmann_json REQUIRED)
pkg_check_modules(EngineLibraries REQUIRED IMPORTED_TARGET
  sdl2 SDL2_image SDL2_ttf x11 glesv2 openal sndfile libcurl yaml-cpp)

set(FONT_PLACES PATHS /usr/share/fonts /usr/local/share/fonts PATH_SUFFIXES truetype/andika andika TTF)
find_file(REGULAR_FONT NAMES Andika-Regular.ttf Andika-R.ttf REQUIRED ${FONT_PLACES})
find_file(BOLD_FONT NAMES Andika-Bold.ttf Andika-Regular.ttf Andika-R.ttf REQUIRED ${FONT_PLACES})
