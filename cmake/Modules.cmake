# drova_module(<folder> [STATIC] [USES <targets>...] [HIDES <targets>...])
#
# Makes the target drova_<folder> from every source under that folder of the calling directory.
# The folder's headers are reached as "<folder>/Name.h" through a link in a directory of its own, so
# a module can include only what it USES. What it HIDES is not passed on to those who use it.
# A module that is not part of the game's library is STATIC, so that its code reaches all who use it.
function(drova_module folder)
    cmake_parse_arguments(PARSE_ARGV 1 ARG STATIC "" "USES;HIDES")
    set(view ${PROJECT_BINARY_DIR}/include/${folder})
    file(MAKE_DIRECTORY ${view})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${view}/${folder} SYMBOLIC)

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(ARG_STATIC)
        add_library(drova_${folder} STATIC ${sources})
    else()
        add_library(drova_${folder} OBJECT ${sources})
    endif()
    target_include_directories(drova_${folder} PUBLIC ${view})
    target_link_libraries(drova_${folder} PUBLIC ${ARG_USES} PRIVATE ${ARG_HIDES})
endfunction()

# drova_tests(<name> FOLDERS <folders>... USES <targets>...)
#
# Makes one test program from every source under the folders.
function(drova_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "FOLDERS;USES")
    list(TRANSFORM ARG_FOLDERS APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_FOLDERS})
    add_executable(${name} ${sources})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name} PRIVATE ${ARG_USES} GTest::gmock_main)
    # Optimising a test's own code takes far longer than running it.
    target_compile_options(${name} PRIVATE -O0)
    add_dependencies(${name} assets)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
        PROPERTIES TIMEOUT 600)
endfunction()
