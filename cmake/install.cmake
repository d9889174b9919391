# `cmake --install`: the library's public headers, its static libraries and a CMake package, so another
# project writes find_package(AolAutomation REQUIRED) and links AolAutomation::automation (with
# AolAutomation::sim and AolAutomation::fakeclient for its tests; AolAutomation::win32 on Windows).
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(AOL_INSTALL_INCLUDE ${CMAKE_INSTALL_INCLUDEDIR}/AolAutomation)
set(AOL_INSTALL_CMAKE ${CMAKE_INSTALL_LIBDIR}/cmake/AolAutomation)

# aol_install(target EXPORT_NAME name HEADERS dir...): installs the target under its package name and
# every header of the given folders, keeping their paths below the source folder they are included from.
# Headers named in AOL_PRIVATE_HEADERS stay behind.
set(AOL_PRIVATE_HEADERS
    platform/sim/sim_desktop_parts.h
    fakeclient/win32/control_channel.h
    fakeclient/win32/message_routing.h
    fakeclient/win32/native_handle.h
    fakeclient/win32/remote_server.h
    fakeclient/win32/wire.h
    fakeclient/win32/wire_codec.h)

function(aol_install target)
    cmake_parse_arguments(ARG "" "EXPORT_NAME;BASE" "HEADERS" ${ARGN})
    set_target_properties(${target} PROPERTIES EXPORT_NAME ${ARG_EXPORT_NAME})
    target_include_directories(${target} INTERFACE $<INSTALL_INTERFACE:${AOL_INSTALL_INCLUDE}>)
    install(TARGETS ${target} EXPORT AolAutomationTargets ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
    foreach(dir IN LISTS ARG_HEADERS)
        file(GLOB headers ${CMAKE_SOURCE_DIR}/${ARG_BASE}${dir}/*.h)
        foreach(header IN LISTS headers)
            file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${header})
            if(NOT rel IN_LIST AOL_PRIVATE_HEADERS)
                install(FILES ${header} DESTINATION ${AOL_INSTALL_INCLUDE}/${dir})
            endif()
        endforeach()
    endforeach()
endfunction()

file(GLOB_RECURSE aol_library_headers LIST_DIRECTORIES false RELATIVE ${CMAKE_SOURCE_DIR}/src
     ${CMAKE_SOURCE_DIR}/src/client/*.h ${CMAKE_SOURCE_DIR}/src/automation/*.h ${CMAKE_SOURCE_DIR}/src/text/*.h
     ${CMAKE_SOURCE_DIR}/src/desktop/*.h)
set(aol_library_dirs "")
foreach(header IN LISTS aol_library_headers)
    get_filename_component(dir ${header} DIRECTORY)
    list(APPEND aol_library_dirs ${dir})
endforeach()
list(REMOVE_DUPLICATES aol_library_dirs)

aol_install(aolautomation EXPORT_NAME automation BASE src/ HEADERS ${aol_library_dirs})
aol_install(aolclientmodel EXPORT_NAME clientmodel HEADERS fakeclient/model)
if(WIN32)
    aol_install(aolwin32 EXPORT_NAME win32 HEADERS platform/win32)
    aol_install(aolfakeclientwin32 EXPORT_NAME fakeclient HEADERS fakeclient/win32)
else()
    aol_install(aolsim EXPORT_NAME sim HEADERS platform/sim)
    aol_install(aolfakeclient EXPORT_NAME fakeclient HEADERS fakeclient/sim)
    if(TARGET aolposix)
        aol_install(aolposix EXPORT_NAME posix HEADERS platform/posix)
    endif()
endif()

install(EXPORT AolAutomationTargets NAMESPACE AolAutomation:: DESTINATION ${AOL_INSTALL_CMAKE})
configure_package_config_file(${CMAKE_SOURCE_DIR}/cmake/AolAutomationConfig.cmake.in
                              ${CMAKE_BINARY_DIR}/AolAutomationConfig.cmake INSTALL_DESTINATION ${AOL_INSTALL_CMAKE})
write_basic_package_version_file(${CMAKE_BINARY_DIR}/AolAutomationConfigVersion.cmake
                                 VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_BINARY_DIR}/AolAutomationConfig.cmake ${CMAKE_BINARY_DIR}/AolAutomationConfigVersion.cmake
        DESTINATION ${AOL_INSTALL_CMAKE})
