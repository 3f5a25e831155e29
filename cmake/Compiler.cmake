set(DUSK_SANITIZE "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")
option(DUSK_FUZZ "Build every library for coverage-guided fuzzing (needs clang), and the fuzzing harnesses" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")

# Game rules and stored files depend on every float operation being rounded on its own: no contraction.
add_compile_options(-ffp-contract=off -pthread -g1 -Wall -Wextra -Werror)
# g++ 12 raises these falsely inside the standard library once it inlines.
add_compile_options(-Wno-restrict -Wno-array-bounds -Wno-stringop-overflow -Wno-maybe-uninitialized
                    -Wno-use-after-free)
# Designated initialisers leave fields to their defaults on purpose.
add_compile_options(-Wno-missing-field-initializers)
add_link_options(-pthread)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # The flags above are g++'s; clang raises warnings of its own that g++ has checked already.
    add_compile_options(-Wno-unknown-warning-option -Wno-error)
endif()

if(DUSK_SANITIZE)
    add_compile_options(-Og -fsanitize=${DUSK_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer
                        -D_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${DUSK_SANITIZE})
else()
    add_compile_options(-O2)
endif()

if(DUSK_FUZZ)
    # Every library reports its coverage to the fuzzer; only the harnesses link the fuzzer's own main.
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(MOLD mold)
if(MOLD)
    # mold 1.10 can start the read-only relocations in an unmapped page, and the program then fails to load.
    add_link_options(-fuse-ld=mold -Wl,-z,norelro)
endif()

# With paths made relative to the checkout, one cache serves every checkout on the machine.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_PCH_EXTSUM=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
