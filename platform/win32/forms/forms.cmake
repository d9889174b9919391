# The native forms engine: Form1 on real Win32 windows.
enable_language(RC)

aol_library(aolwin32forms DIRS platform/win32/forms)
target_link_libraries(aolwin32forms PUBLIC aolfrontend aolwin32)
# The icon, compiled in by each program that shows the window: a resource in a static library would be
# dropped by the linker, since no code refers to it.
set(AOL_FORM1_RESOURCES ${CMAKE_CURRENT_LIST_DIR}/form1.rc)
