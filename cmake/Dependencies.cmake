# Everything here is a Debian package, installed by scripts/setup.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer SDL2_ttf)
pkg_check_modules(PNG REQUIRED IMPORTED_TARGET libpng)
pkg_check_modules(JSON REQUIRED IMPORTED_TARGET jsoncpp)
pkg_check_modules(XML REQUIRED IMPORTED_TARGET pugixml)
pkg_check_modules(SQLITE REQUIRED IMPORTED_TARGET sqlite3 zlib)
find_package(CLI11 REQUIRED)

# Only the packer needs these.
pkg_check_modules(SVG REQUIRED IMPORTED_TARGET librsvg-2.0 cairo)
pkg_check_modules(WEBP REQUIRED IMPORTED_TARGET libwebp)
pkg_check_modules(JPEG REQUIRED IMPORTED_TARGET libjpeg)
pkg_check_modules(SHAPING REQUIRED IMPORTED_TARGET harfbuzz harfbuzz-subset)
pkg_check_modules(SNDFILE REQUIRED IMPORTED_TARGET sndfile ogg)

if(DROVA_TESTS)
    find_package(GTest REQUIRED)
    find_package(benchmark REQUIRED)
    find_package(OpenSSL REQUIRED)
    find_package(Java REQUIRED COMPONENTS Development)
    find_package(JNI REQUIRED COMPONENTS JVM)
else()
    find_package(JNI QUIET COMPONENTS JVM)
endif()
