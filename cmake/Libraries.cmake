find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)

# Each becomes the target PkgConfig::<name>.
foreach(name bullet cpp-httplib egl fluidsynth fmt glesv2 libcrypto libcurl librsvg-2.0 pangocairo sdl2 SDL2_mixer spdlog
        sqlite3 stb tinygltf x11 zlib)
    pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET ${name})
endforeach()

find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
