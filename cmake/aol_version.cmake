# The project's one version (project(... VERSION)) as the library's header version.h, made in the build
# folder: the library and the programs include it as "version.h", a user as <AolAutomation/version.h>.
set(AOL_VERSION_MAJOR ${PROJECT_VERSION_MAJOR})
set(AOL_VERSION_MINOR 0)
set(AOL_VERSION_PATCH 0)
if(NOT "${PROJECT_VERSION_MINOR}" STREQUAL "")
    set(AOL_VERSION_MINOR ${PROJECT_VERSION_MINOR})
endif()
if(NOT "${PROJECT_VERSION_PATCH}" STREQUAL "")
    set(AOL_VERSION_PATCH ${PROJECT_VERSION_PATCH})
endif()
set(AOL_VERSION_HEADER ${CMAKE_BINARY_DIR}/generated/version.h)
configure_file(${CMAKE_SOURCE_DIR}/cmake/version.h.in ${AOL_VERSION_HEADER} @ONLY)
target_include_directories(aolautomation INTERFACE $<BUILD_INTERFACE:${CMAKE_BINARY_DIR}/generated>)
