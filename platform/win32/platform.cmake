# The Windows build (cross-compiled for i686 with mingw-w64): the real backend and the native forms engine.
# The programs (apps/) and the Windows tier of the suite (tests/) add their own Windows targets.
file(GLOB win32_backend CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/win32/*.cpp)
add_library(aolwin32 STATIC ${win32_backend})
target_include_directories(aolwin32 PUBLIC $<BUILD_INTERFACE:${CMAKE_SOURCE_DIR}>)
target_link_libraries(aolwin32 PUBLIC aolautomation PRIVATE $<BUILD_INTERFACE:aol_build_flags>)
# The desktop helpers' default desktop (PlatformDesktop()) is Windows' own, in this library.
target_link_libraries(aolautomation PUBLIC aolwin32)

include(${CMAKE_SOURCE_DIR}/platform/win32/forms/forms.cmake)
