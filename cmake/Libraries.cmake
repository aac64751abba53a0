# Everything comes from the packages in packages.txt.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(CLI11 REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(GTest REQUIRED)
find_package(meshoptimizer REQUIRED)

# Each becomes the target PkgConfig::<name>.
foreach(name IN ITEMS sdl2 SDL2_mixer glesv2 bullet-float64 tinygltf yaml-cpp freetype2 stb libpng sqlite3 libcurl
                      cpp-httplib cairo librsvg-2.0 fluidsynth vorbisenc vorbisfile vorbis ogg)
  pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${name})
endforeach()

find_library(MCRYPT_LIBRARY mcrypt REQUIRED)
find_library(LITEHTML_LIBRARY litehtml REQUIRED)

find_file(QUORVEL_MAIN_FONT Mplus1-Bold.otf PATHS /usr/share/fonts/opentype/mplus REQUIRED)
find_file(QUORVEL_FALLBACK_FONT VL-PGothic-Regular.ttf PATHS /usr/share/fonts/truetype/vlgothic REQUIRED)
find_file(QUORVEL_SOUND_FONT FluidR3_GM.sf2 PATHS /usr/share/sounds/sf2 REQUIRED)
