# The Windows build (cross-compiled for i686 with mingw-w64): the real backend, the client double on real
# windows, the native Form1, the programs and the Windows tier of the suite.
# mingw's GCC 12 warns falsely (-Wrestrict) on "literal" + std::string&&.
add_compile_options(-Wno-restrict)

file(GLOB win32_backend CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/win32/*.cpp)
add_library(aolwin32 STATIC ${win32_backend})
target_include_directories(aolwin32 PUBLIC $<BUILD_INTERFACE:${CMAKE_SOURCE_DIR}>)
target_link_libraries(aolwin32 PUBLIC aolautomation)
# The desktop helpers' default desktop (PlatformDesktop()) is Windows' own, in this library.
target_link_libraries(aolautomation PUBLIC aolwin32)

# Each piece adds its own targets.
include(${CMAKE_SOURCE_DIR}/fakeclient/win32/fakeclient.cmake OPTIONAL)
include(${CMAKE_SOURCE_DIR}/platform/win32/forms/forms.cmake OPTIONAL)
add_subdirectory(${CMAKE_SOURCE_DIR}/apps/aolinspect ${CMAKE_BINARY_DIR}/apps/aolinspect)
if(AOL_BUILD_TESTS)
    enable_testing()
    include(${CMAKE_SOURCE_DIR}/cmake/googletest_cross.cmake)
    include(${CMAKE_SOURCE_DIR}/tests/win32/tests.cmake OPTIONAL)
endif()
