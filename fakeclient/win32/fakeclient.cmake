# The client double on real Win32 windows: the host, the control channel, the in-process (second thread)
# and out-of-process (fakeclient.exe) ways of running it.
aol_library(aolfakeclientwin32 DIRS fakeclient/win32 EXCLUDE "/fakeclient_main\\.cpp$")
target_link_libraries(aolfakeclientwin32 PUBLIC aolfakeclientchannel aolclientmodel aolwin32)

add_executable(fakeclient ${CMAKE_SOURCE_DIR}/fakeclient/win32/fakeclient_main.cpp)
# Its own switches are aolctl's scenario switches (apps/aolctl/client_switches.h).
target_link_libraries(fakeclient PRIVATE aolfakeclientwin32 aolctlclient aolautomation aol_build_flags)
