# The client double on real Win32 windows: the host, the control channel's transport (its bytes and commands
# are fakeclient/channel's), the in-process (second thread) and out-of-process (fakeclient.exe) ways of
# running it.
file(GLOB fakeclient_win32_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/fakeclient/win32/*.cpp)
list(REMOVE_ITEM fakeclient_win32_sources ${CMAKE_SOURCE_DIR}/fakeclient/win32/fakeclient_main.cpp)
add_library(aolfakeclientwin32 STATIC ${fakeclient_win32_sources})
target_include_directories(aolfakeclientwin32 PUBLIC $<BUILD_INTERFACE:${CMAKE_SOURCE_DIR}>)
target_link_libraries(aolfakeclientwin32 PUBLIC aolfakeclientchannel aolclientmodel PRIVATE $<BUILD_INTERFACE:aol_build_flags>)

add_executable(fakeclient ${CMAKE_SOURCE_DIR}/fakeclient/win32/fakeclient_main.cpp)
# Its own switches are aolctl's scenario switches (apps/aolctl/client_switches.h).
target_link_libraries(fakeclient PRIVATE aolfakeclientwin32 aolctlclient aol_build_flags)
