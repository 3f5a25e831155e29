# Everything here comes from the Debian packages listed in packages.txt.
find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
include(GoogleTest)

# Makes the target PkgConfig::<name>. Its macro definitions are dropped, so that all code shares one precompiled header.
function(dusk_dependency name module)
    pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${module})
    set_target_properties(PkgConfig::${name} PROPERTIES INTERFACE_COMPILE_OPTIONS "")
endfunction()

dusk_dependency(SDL2 sdl2)
dusk_dependency(GL gl)
dusk_dependency(GLU glu)
dusk_dependency(ZLIB zlib)
dusk_dependency(PNG libpng)
dusk_dependency(JPEG libjpeg)
dusk_dependency(OPENJPEG libopenjp2)
dusk_dependency(SQUISH libsquish)
# Debian's description of this library names an include folder that does not exist.
set_target_properties(PkgConfig::SQUISH PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "")
dusk_dependency(EXPAT expat)
dusk_dependency(FREETYPE freetype2)
dusk_dependency(FONTCONFIG fontconfig)
dusk_dependency(VORBISFILE vorbisfile)
dusk_dependency(VPX vpx)
dusk_dependency(RSVG librsvg-2.0)
