# A folder is a target, named after its path (engine/core is engine_core), and holds every .cpp that lies in it.

include_directories("${PROJECT_SOURCE_DIR}")
link_libraries(fmt::fmt)

set(DUSK_STANDARD_HEADERS
    <algorithm> <array> <cmath> <cstdint> <cstring> <functional> <map> <memory> <optional> <span> <string>
    <string_view> <unordered_map> <utility> <variant> <vector> <fmt/printf.h>)

# An empty library whose precompiled header other targets borrow.
function(dusk_precompiled_header name)
    set(source "${PROJECT_BINARY_DIR}/${name}.cpp")
    file(CONFIGURE OUTPUT "${source}" CONTENT "")
    add_library(${name} OBJECT "${source}")
    target_precompile_headers(${name} PRIVATE ${DUSK_STANDARD_HEADERS} ${ARGN})

    # No two builds of a precompiled header are the same bytes; ccache hashes this description in its place.
    file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/CMakeFiles/${name}.dir/cmake_pch.hxx.gch.sum"
         CONTENT "${CMAKE_CXX_COMPILER_VERSION} ${fmt_VERSION} ${GTest_VERSION} ${DUSK_STANDARD_HEADERS} ${ARGN}")
endfunction()

dusk_precompiled_header(precompiled)

# Test code is long and runs once: it compiles much faster unoptimised.
dusk_precompiled_header(precompiled_for_tests <filesystem> <gtest/gtest.h> <gmock/gmock.h>)
target_compile_options(precompiled_for_tests PRIVATE -O0)
target_link_libraries(precompiled_for_tests PRIVATE GTest::gmock)

# The playable game, which a player may copy anywhere: the program, its packages and its settings, and nothing else.
set(DUSK_GAME_FOLDER "${PROJECT_BINARY_DIR}/game")

# A build folder from before the libraries of game/ moved out still holds them in the playable folder.
file(GLOB leftovers LIST_DIRECTORIES true "${DUSK_GAME_FOLDER}/*/CMakeFiles")
foreach(leftover IN LISTS leftovers)
    cmake_path(GET leftover PARENT_PATH library)
    file(REMOVE_RECURSE "${library}")
endforeach()

# Adds every folder under the given roots that has a CMakeLists.txt. Each builds at its own path in the build folder,
# but the playable folder has the name of game/, so the libraries of game/ build in game-libraries/.
function(dusk_add_folders)
    foreach(root IN LISTS ARGN)
        file(GLOB_RECURSE lists CONFIGURE_DEPENDS "${root}/CMakeLists.txt")
        foreach(list IN LISTS lists)
            cmake_path(GET list PARENT_PATH folder)
            file(RELATIVE_PATH path "${PROJECT_SOURCE_DIR}" "${folder}")
            string(REGEX REPLACE "^game/" "game-libraries/" path "${path}")
            add_subdirectory("${folder}" "${PROJECT_BINARY_DIR}/${path}")
        endforeach()
    endforeach()
endfunction()

function(dusk_folder_target result)
    file(RELATIVE_PATH path "${PROJECT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
    string(REPLACE "/" "_" name "${path}")
    set(${result} ${name} PARENT_SCOPE)
endfunction()

function(dusk_take_sources target)
    foreach(folder "" ${ARGN})
        cmake_path(ABSOLUTE_PATH folder NORMALIZE)
        file(GLOB sources CONFIGURE_DEPENDS "${folder}/*.cpp")
        target_sources(${target} PRIVATE ${sources})
    endforeach()

    if(CMAKE_CURRENT_SOURCE_DIR MATCHES "^${PROJECT_SOURCE_DIR}/tests/")
        target_compile_options(${target} PRIVATE -O0)
        target_link_libraries(${target} PUBLIC GTest::gmock)
        target_precompile_headers(${target} REUSE_FROM precompiled_for_tests)
    else()
        target_precompile_headers(${target} REUSE_FROM precompiled)
    endif()
endfunction()

# dusk_library([FOLDERS more...] [DEPENDS targets...] [PRIVATE_DEPENDS targets...])
function(dusk_library)
    cmake_parse_arguments(ARG "" "" "FOLDERS;DEPENDS;PRIVATE_DEPENDS" ${ARGN})
    dusk_folder_target(target)
    add_library(${target} STATIC)
    dusk_take_sources(${target} ${ARG_FOLDERS})
    target_link_libraries(${target} PUBLIC ${ARG_DEPENDS} PRIVATE ${ARG_PRIVATE_DEPENDS})
endfunction()

# dusk_executable(name [FOLDERS more...] [DEPENDS targets...])
function(dusk_executable target)
    cmake_parse_arguments(ARG "" "" "FOLDERS;DEPENDS" ${ARGN})
    add_executable(${target})
    dusk_take_sources(${target} ${ARG_FOLDERS})
    target_link_libraries(${target} PRIVATE ${ARG_DEPENDS})
endfunction()

# dusk_tests([FOLDERS more...] [DEPENDS targets...]): in tests/engine/core, the program engine_core_tests.
function(dusk_tests)
    dusk_folder_target(folder)
    string(REGEX REPLACE "^tests_(.*)" "\\1_tests" target ${folder})
    dusk_executable(${target} ${ARGN})
    target_link_libraries(${target} PRIVATE tests_support GTest::gmock_main)
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 600)
endfunction()

# dusk_benchmarks([FOLDERS more...] [DEPENDS targets...]): in benchmarks/image, the program image_benchmarks.
function(dusk_benchmarks)
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME area)
    dusk_executable(${area}_benchmarks ${ARGN})
    target_link_libraries(${area}_benchmarks PRIVATE benchmarks_support)
endfunction()
