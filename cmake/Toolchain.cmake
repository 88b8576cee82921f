# Compiler settings shared by every target of the project.

# Game logic must give bit-identical runs at every optimisation level, so no contraction and no fast-math.
add_compile_options(-ffp-contract=off -fno-fast-math)
add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Wimplicit-fallthrough -Werror)
# Designated initialisers leave the members they do not name at their defaults, which is what they are for.
add_compile_options(-Wno-missing-field-initializers)
# g++ 12 at -O3 reports overlapping copies inside std::string concatenation that cannot happen.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-Wno-restrict)
endif()

find_program(MOLD_LINKER mold)
if(MOLD_LINKER)
    add_link_options(-fuse-ld=mold)
endif()

if(MARROWICK_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "The fuzz targets need clang: configure with CC=clang-14 CXX=clang++-14")
    endif()
    set(MARROWICK_SANITIZE ON)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

if(MARROWICK_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer -O1)
    add_link_options(-fsanitize=address,undefined)
endif()

# Adds a static library of the project with its sources and the include root `src/`.
function(marrowick_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}/src")
    target_link_libraries(${name} PUBLIC ${ARG_LINKS})
endfunction()
