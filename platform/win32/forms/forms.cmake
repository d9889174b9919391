# The native forms engine: Form1 on real Win32 windows.
enable_language(RC)

add_library(aolwin32forms STATIC ${CMAKE_CURRENT_LIST_DIR}/win32_forms_engine.cpp)
target_include_directories(aolwin32forms PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(aolwin32forms PUBLIC aolfrontend aolautomation PRIVATE aol_build_flags)
# The icon, compiled in by each program that shows the window: a resource in a static library would be
# dropped by the linker, since no code refers to it.
set(AOL_FORM1_RESOURCES ${CMAKE_CURRENT_LIST_DIR}/form1.rc)
