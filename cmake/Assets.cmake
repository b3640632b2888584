# The packer, and the target `assets`, which packs content/ into the build folder.
find_file(DROVA_TYPEFACE Vollkorn-ExtraBold.ttf PATHS /usr/share/fonts/truetype/vollkorn REQUIRED)
find_file(DROVA_TYPEFACE_LICENCE copyright PATHS /usr/share/doc/fonts-vollkorn NO_DEFAULT_PATH REQUIRED)
find_file(DROVA_CHINESE_TYPEFACE wqy-microhei.ttc PATHS /usr/share/fonts/truetype/wqy REQUIRED)
find_file(DROVA_CHINESE_NOTICE copyright PATHS /usr/share/doc/fonts-wqy-microhei NO_DEFAULT_PATH REQUIRED)
find_file(DROVA_CHINESE_LICENCE Apache-2.0 PATHS /usr/share/common-licenses REQUIRED)
set(DROVA_ASSETS ${PROJECT_BINARY_DIR}/assets CACHE INTERNAL "The packed files")

drova_module(pack STATIC USES
    PkgConfig::SVG PkgConfig::SHAPING PkgConfig::WEBP PkgConfig::PNG PkgConfig::JPEG PkgConfig::SNDFILE
    PkgConfig::XML PkgConfig::JSON Threads::Threads)
target_compile_definitions(drova_pack PRIVATE
    DROVA_TYPEFACE="${DROVA_TYPEFACE}" DROVA_TYPEFACE_LICENCE="${DROVA_TYPEFACE_LICENCE}"
    DROVA_CHINESE_TYPEFACE="${DROVA_CHINESE_TYPEFACE}" DROVA_CHINESE_NOTICE="${DROVA_CHINESE_NOTICE}"
    DROVA_CHINESE_LICENCE="${DROVA_CHINESE_LICENCE}")

# Scenery is placed by path index, so the packer samples paths with the game's own geometry. It takes
# those sources alone: linked with the game, it would pack everything again after every change to the game.
target_sources(drova_pack PRIVATE
    ${PROJECT_SOURCE_DIR}/src/model/Bezier.cpp ${PROJECT_SOURCE_DIR}/src/model/PathGeometry.cpp)
target_include_directories(drova_pack PRIVATE ${PROJECT_SOURCE_DIR}/src)

add_executable(drova-pack pack/main.cpp)
target_link_libraries(drova-pack PRIVATE drova_pack CLI11::CLI11)

if(DROVA_SANITIZE)
    # A sanitized packer is many times slower and packs the same files, so this build borrows the release's.
    set_target_properties(drova-pack PROPERTIES EXCLUDE_FROM_ALL ON)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/build/release/assets ${DROVA_ASSETS} SYMBOLIC)
    add_custom_target(assets ALL
        COMMAND ${CMAKE_COMMAND} --preset release --log-level=WARNING
        COMMAND ${CMAKE_COMMAND} --build --preset release --target assets
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        USES_TERMINAL)
else()
    # The packer knows best what has changed, so it is asked on every build.
    add_custom_target(assets ALL
        COMMAND drova-pack ${PROJECT_SOURCE_DIR}/content ${DROVA_ASSETS}
        COMMENT "Packing content"
        USES_TERMINAL)
endif()
install(DIRECTORY ${DROVA_ASSETS}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/drova/assets)

add_custom_target(map-sheet
    COMMAND drova-pack ${PROJECT_SOURCE_DIR}/content ${DROVA_ASSETS} --map-sheet ${PROJECT_SOURCE_DIR}/docs/maps.jpg
    COMMENT "Drawing docs/maps.jpg")
