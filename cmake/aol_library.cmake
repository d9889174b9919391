# aol_library(name DIRS dir...) makes a static library of every .cpp below the given folders, built with
# the tree's warnings and sanitizers (aol_build_flags; only inside the build, so the installed package
# asks nothing of its users' flags). New files join their folder's library without editing any build file.
function(aol_library name)
    cmake_parse_arguments(ARG "" "" "DIRS" ${ARGN})
    set(sources "")
    foreach(dir IN LISTS ARG_DIRS)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
        list(APPEND sources ${found})
    endforeach()
    if(NOT sources)
        # A folder that has no routines yet still gives a linkable library.
        set(empty ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
        file(WRITE ${empty} "")
        set(sources ${empty})
    endif()
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PRIVATE $<BUILD_INTERFACE:aol_build_flags>)
endfunction()
