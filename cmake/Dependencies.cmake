# The libraries of the platform layer, all from the system's packages (see scripts/dependencies).
find_package(PkgConfig REQUIRED)

function(marrowick_pkg target)
    pkg_check_modules(${target} REQUIRED IMPORTED_TARGET GLOBAL ${ARGN})
endfunction()

marrowick_pkg(SDL2 sdl2)
marrowick_pkg(SDL2_IMAGE SDL2_image)
marrowick_pkg(PNG libpng)
marrowick_pkg(SDL2_TTF SDL2_ttf)
marrowick_pkg(GLES2 glesv2)
marrowick_pkg(CAIRO cairo)
marrowick_pkg(OPENAL openal)
marrowick_pkg(MPG123 libmpg123)
marrowick_pkg(CURL libcurl)
marrowick_pkg(SQLITE sqlite3)
marrowick_pkg(PUGIXML pugixml)
marrowick_pkg(FMT fmt)
marrowick_pkg(ZLIB zlib)
marrowick_pkg(CRYPTO libcrypto)
marrowick_pkg(BOX2D box2d)
marrowick_pkg(CLIPPER polyclipping)

if(MARROWICK_TESTS)
    find_package(GTest REQUIRED)
    # For the micro-benchmarks, where a tree has them; nothing else needs it.
    find_package(benchmark QUIET)
endif()

# The content scripts need numpy, scipy and Pillow. Debian's modules are seen only by Debian's interpreter,
# which need not be the first python3 on PATH, so try each candidate until one imports them.
function(marrowick_find_content_python out)
    find_program(_path_python python3)
    foreach(candidate /usr/bin/python3 ${_path_python})
        if(EXISTS "${candidate}")
            execute_process(COMMAND "${candidate}" -c "import numpy, scipy, PIL"
                RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
            if(result EQUAL 0)
                set(${out} "${candidate}" PARENT_SCOPE)
                return()
            endif()
        endif()
    endforeach()
    message(FATAL_ERROR "No python3 that imports numpy, scipy and Pillow; run scripts/dependencies")
endfunction()
marrowick_find_content_python(MARROWICK_PYTHON)
