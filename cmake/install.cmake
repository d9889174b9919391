# `cmake --install`: the library's public headers, its static libraries and a CMake package, so another
# project writes find_package(AolAutomation REQUIRED) and links AolAutomation::automation (with
# AolAutomation::sim and AolAutomation::fakeclient for its tests; AolAutomation::win32 on Windows).
# Every target asks its users for C++20, and a user's include path holds only <prefix>/include: the
# headers are included as <AolAutomation/...>, so they cannot meet a folder of the user's own.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(AOL_INSTALL_INCLUDE ${CMAKE_INSTALL_INCLUDEDIR}/AolAutomation)
set(AOL_INSTALL_CMAKE ${CMAKE_INSTALL_LIBDIR}/cmake/AolAutomation)

# Headers that stay behind.
set(AOL_PRIVATE_HEADERS
    platform/posix/posix_file_identity.h
    platform/posix/posix_folder_lock.h
    platform/posix/posix_in_place.h
    platform/posix/posix_replacement.h
    platform/win32/native_handle.h
    platform/win32/system_library.h
    platform/win32/windows_sdk.h
    fakeclient/win32/control_channel.h
    fakeclient/win32/message_routing.h
    fakeclient/win32/remote_server.h)

set(aol_package_targets "")
set(aol_package_headers "")

# aol_install(target EXPORT_NAME name [BASE folder/] HEADERS dir...): puts the target in the package under
# its package name, with every header of the given folders (below BASE), keeping the paths they are
# included by.
macro(aol_install target)
    cmake_parse_arguments(ARG "" "EXPORT_NAME;BASE" "HEADERS" ${ARGN})
    set_target_properties(${target} PROPERTIES EXPORT_NAME ${ARG_EXPORT_NAME})
    get_target_property(aol_type ${target} TYPE)
    if(aol_type STREQUAL "INTERFACE_LIBRARY")
        target_compile_features(${target} INTERFACE cxx_std_20)
    else()
        target_compile_features(${target} PUBLIC cxx_std_20)
    endif()
    target_include_directories(${target} INTERFACE $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
    list(APPEND aol_package_targets ${target})
    foreach(dir IN LISTS ARG_HEADERS)
        if(dir STREQUAL ".")
            file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${ARG_BASE}*.h)
        else()
            file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${ARG_BASE}${dir}/*.h)
        endif()
        foreach(header IN LISTS headers)
            file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${header})
            file(RELATIVE_PATH included ${CMAKE_SOURCE_DIR}/${ARG_BASE} ${header})
            if(NOT rel IN_LIST AOL_PRIVATE_HEADERS)
                list(APPEND aol_package_headers ${header} ${included})
            endif()
        endforeach()
    endforeach()
endmacro()

# The library's layers, each with the headers of its folder below src/ (the routines' subsystems among
# them); the whole library (AolAutomation::automation) with the umbrella headers of src/ itself.
function(aol_layer_dirs out layer)
    file(GLOB_RECURSE headers LIST_DIRECTORIES false RELATIVE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/src/${layer}/*.h)
    set(dirs "")
    foreach(header IN LISTS headers)
        get_filename_component(dir ${header} DIRECTORY)
        list(APPEND dirs ${dir})
    endforeach()
    list(REMOVE_DUPLICATES dirs)
    set(${out} ${dirs} PARENT_SCOPE)
endfunction()
foreach(layer IN ITEMS client text desktop automation)
    set(target aol${layer})
    set(export_name ${layer})
    if(layer STREQUAL "automation")
        set(target aolroutines)
        set(export_name routines)
    endif()
    aol_layer_dirs(aol_dirs ${layer})
    aol_install(${target} EXPORT_NAME ${export_name} BASE src/ HEADERS ${aol_dirs})
endforeach()
aol_install(aolplatformdefault EXPORT_NAME platformdefault)
aol_install(aolautomation EXPORT_NAME automation BASE src/ HEADERS .)
list(APPEND aol_package_headers ${AOL_VERSION_HEADER} version.h)
aol_install(aolclientmodel EXPORT_NAME clientmodel HEADERS fakeclient/model)
if(WIN32)
    aol_install(aolwin32 EXPORT_NAME win32 HEADERS platform/win32)
    aol_install(aolfakeclientwin32 EXPORT_NAME fakeclient HEADERS fakeclient/win32)
    # What the double on real windows stands on for its channel; its headers stay behind.
    aol_install(aolfakeclientchannel EXPORT_NAME channel)
else()
    aol_install(aolsim EXPORT_NAME sim HEADERS platform/sim)
    aol_install(aolfakeclient EXPORT_NAME fakeclient HEADERS fakeclient/sim)
    aol_install(aolposix EXPORT_NAME posix HEADERS platform/posix)
endif()

# First, before anything is copied: a build folder where not every library and program was built (the
# idle program's alone, as scripts/run_idle.sh builds it) says so and leaves the prefix as it was. The
# programs and their pages are cmake/install_programs.cmake's.
set(aol_check "set(aol_unbuilt \"\")\n")
foreach(target IN LISTS aol_package_targets aol_program_targets)
    get_target_property(aol_type ${target} TYPE)
    if(NOT aol_type MATCHES "^(STATIC_LIBRARY|EXECUTABLE)$")
        continue()
    endif()
    string(APPEND aol_check "if(NOT EXISTS \"$<TARGET_FILE:${target}>\")\n"
           "    list(APPEND aol_unbuilt \"$<TARGET_FILE_NAME:${target}>\")\nendif()\n")
endforeach()
foreach(file IN LISTS aol_program_pages aol_program_completions)
    get_filename_component(file_name ${file} NAME)
    string(APPEND aol_check "if(NOT EXISTS \"${file}\")\n    list(APPEND aol_unbuilt \"${file_name}\")\nendif()\n")
endforeach()
string(APPEND aol_check "if(aol_unbuilt)\n    list(JOIN aol_unbuilt \", \" aol_unbuilt)\n    message(FATAL_ERROR \"AolAutomation: not built yet: \${aol_unbuilt}; "
       "build the library first: cmake --build ${CMAKE_BINARY_DIR}\")\nendif()\n")
install(CODE "${aol_check}")

install(TARGETS ${aol_program_targets} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${aol_program_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${aol_program_completions} DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
install(TARGETS ${aol_package_targets} EXPORT AolAutomationTargets ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
        OBJECTS DESTINATION ${CMAKE_INSTALL_LIBDIR}/objects)
install(CODE "set(AOL_HEADERS \"${aol_package_headers}\")
set(AOL_STAGE \"${CMAKE_BINARY_DIR}/package_headers\")
set(AOL_DESTINATION \"${AOL_INSTALL_INCLUDE}\")
include(\"${CMAKE_SOURCE_DIR}/cmake/install_headers.cmake\")")

install(EXPORT AolAutomationTargets NAMESPACE AolAutomation:: DESTINATION ${AOL_INSTALL_CMAKE})
configure_package_config_file(${CMAKE_SOURCE_DIR}/cmake/AolAutomationConfig.cmake.in
                              ${CMAKE_BINARY_DIR}/AolAutomationConfig.cmake INSTALL_DESTINATION ${AOL_INSTALL_CMAKE})
write_basic_package_version_file(${CMAKE_BINARY_DIR}/AolAutomationConfigVersion.cmake
                                 VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_BINARY_DIR}/AolAutomationConfig.cmake ${CMAKE_BINARY_DIR}/AolAutomationConfigVersion.cmake
        DESTINATION ${AOL_INSTALL_CMAKE})
