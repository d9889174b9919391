# aol_build_flags: the warnings and sanitizers every target of this tree is built with, as one INTERFACE
# target each target links (aol_library() links it itself). Third-party code (GoogleTest built from source
# for a cross build, the installed GoogleTest and Google Benchmark) links none of it, so these warnings
# are ours alone. Included again by a project inside the tree (the Wine probe) the first definition holds.
if(TARGET aol_build_flags)
    return()
endif()

option(AOL_WERROR "Treat compiler warnings as errors" OFF)
option(AOL_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)

add_library(aol_build_flags INTERFACE)
target_compile_options(aol_build_flags INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wconversion
                                                 -Wsign-conversion -Wold-style-cast)
if(WIN32)
    # mingw's GCC 12 warns falsely (-Wrestrict) on "literal" + std::string&&.
    target_compile_options(aol_build_flags INTERFACE -Wno-restrict)
endif()
if(WIN32 AND CMAKE_UNITY_BUILD)
    # In a unity build each .cpp is included into a batch file, where GCC takes a class of the .cpp that
    # holds a type of its anonymous namespace (the Windows layer's handles) for one of a header's.
    target_compile_options(aol_build_flags INTERFACE -Wno-subobject-linkage)
endif()
if(AOL_WERROR)
    target_compile_options(aol_build_flags INTERFACE -Werror)
endif()
if(AOL_SANITIZE)
    target_compile_options(aol_build_flags INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                     -fno-sanitize-recover=undefined)
    target_link_options(aol_build_flags INTERFACE -fsanitize=address,undefined)
endif()
