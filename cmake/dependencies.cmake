find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

# Gathers pkg-config modules under the name dep::NAME.
function(velk_dependency name)
  pkg_check_modules(DEP_${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${ARGN})
  add_library(dep::${name} ALIAS PkgConfig::DEP_${name})
endfunction()

velk_dependency(platform sdl2 glesv2 egl libpng libjpeg)
velk_dependency(text freetype2 harfbuzz icu-uc icu-i18n fontconfig)
velk_dependency(media libavcodec libavutil libswscale)
velk_dependency(network grpc++ libcurl)
velk_dependency(data openssl liblz4 pugixml fmt libpcre2-8)
velk_dependency(svg librsvg-2.0 cairo)
velk_dependency(server grpc++ cpp-httplib sqlite3)
velk_dependency(synth fluidsynth)
