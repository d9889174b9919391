# The Windows build (cross-compiled for i686 with mingw-w64): the real backend and the native forms engine.
# The programs (apps/) and the Windows tier of the suite (tests/) add their own Windows targets.
aol_library(aolwin32 DIRS platform/win32 EXCLUDE "/platform/win32/forms/" "_platform_desktop\\.cpp$")
target_link_libraries(aolwin32 PUBLIC aoldesktop)
# The desktop helpers' default desktop (PlatformDesktop()) is Windows' own, apart from the layer (see the
# library's INTERFACE target).
aol_library(aolplatformdefault TYPE OBJECT FILES platform/win32/win32_platform_desktop.cpp)
target_link_libraries(aolplatformdefault PUBLIC aolwin32)

include(${CMAKE_SOURCE_DIR}/platform/win32/forms/forms.cmake)
