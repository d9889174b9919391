# aol_library(name DIRS dir... | FILES file... [HEADERS dir...] [BASE folder] [EXCLUDE regex...]
#             [TYPE STATIC|OBJECT]) makes a library of every .cpp below the given folders (or of the given
# files; HEADERS adds the headers of a folder, not its sources), built with the tree's warnings and
# sanitizers (aol_build_flags; only inside the build, so the installed package asks nothing of its users'
# flags). New files join their folder's library without editing any build file.
#
# The library's folders are staged in the build tree (build/<preset>/layers/<name>/, a link per file, at the
# path the file is included by: below BASE, else below the repo root), and that staged folder is the one
# include folder the library gives: a target reaches only the headers of the libraries it links, so an
# include of a layer above it (or of apps/, tests/) does not compile. The sources are compiled from the
# staged folder too, so a relative include ("../automation/...") finds nothing beside them either.
function(aol_stage stage base)
    foreach(file IN LISTS ARGN)
        file(RELATIVE_PATH rel ${base} ${file})
        get_filename_component(parent ${stage}/${rel} DIRECTORY)
        file(MAKE_DIRECTORY ${parent})
        file(CREATE_LINK ${file} ${stage}/${rel} SYMBOLIC)
    endforeach()
endfunction()

function(aol_library name)
    cmake_parse_arguments(ARG "" "BASE;TYPE" "DIRS;FILES;HEADERS;EXCLUDE" ${ARGN})
    if(NOT ARG_TYPE)
        set(ARG_TYPE STATIC)
    endif()
    set(base ${CMAKE_SOURCE_DIR})
    if(ARG_BASE)
        set(base ${CMAKE_SOURCE_DIR}/${ARG_BASE})
    endif()
    set(files "")
    foreach(dir IN LISTS ARG_DIRS)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.h)
        list(APPEND files ${found})
    endforeach()
    foreach(dir IN LISTS ARG_HEADERS)
        file(GLOB found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.h)
        list(APPEND files ${found})
    endforeach()
    foreach(file IN LISTS ARG_FILES)
        list(APPEND files ${CMAKE_SOURCE_DIR}/${file})
    endforeach()
    foreach(pattern IN LISTS ARG_EXCLUDE)
        list(FILTER files EXCLUDE REGEX "${pattern}")
    endforeach()

    set(stage ${CMAKE_BINARY_DIR}/layers/${name})
    file(REMOVE_RECURSE ${stage})
    file(MAKE_DIRECTORY ${stage})
    aol_stage(${stage} ${base} ${files})
    set(sources "")
    foreach(file IN LISTS files)
        if(file MATCHES "\\.cpp$")
            file(RELATIVE_PATH rel ${base} ${file})
            list(APPEND sources ${stage}/${rel})
        endif()
    endforeach()
    if(NOT sources)
        # A folder that has no routines yet still gives a linkable library.
        set(empty ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
        file(WRITE ${empty} "")
        set(sources ${empty})
    endif()
    add_library(${name} ${ARG_TYPE} ${sources})
    target_include_directories(${name} PUBLIC $<BUILD_INTERFACE:${stage}>)
    target_link_libraries(${name} PRIVATE $<BUILD_INTERFACE:aol_build_flags>)
endfunction()
