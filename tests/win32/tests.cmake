# The Windows tier of the suite, run under Wine (scripts/run_windows_tier.sh): the scenario tests written
# once against Testing::MakeTier() with the client double on a second thread, the tests of the text code,
# and the Windows-only cases that drive fakeclient.exe in another process.
include(GoogleTest)

file(GLOB aol_win_test_sources CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/tests/scenario/*.cpp
     ${CMAKE_SOURCE_DIR}/tests/text/*.cpp
     ${CMAKE_SOURCE_DIR}/tests/win32/*.cpp
     ${CMAKE_SOURCE_DIR}/tests/win32/support/*.cpp)
add_executable(aol_win_tests ${aol_win_test_sources}
               ${CMAKE_SOURCE_DIR}/tests/client/ansi_text_test.cpp
               ${CMAKE_SOURCE_DIR}/tests/support/win32_tier.cpp)
target_include_directories(aol_win_tests PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(aol_win_tests PRIVATE aolinspectcore aolctlclient aolfakeclientwin32 aolwin32 aolautomation
                      GTest::gtest GTest::gmock GTest::gtest_main)
# The snapshot kept in the tree, read through Wine's drive for the root.
target_compile_definitions(aol_win_tests PRIVATE AOL_SOURCE_DIR_ON_WINDOWS="Z:${CMAKE_SOURCE_DIR}")
# The cases that cross a process boundary start these programs from the build.
add_dependencies(aol_win_tests fakeclient aolctl)

# Each case is a process of its own under Wine, in a Wine prefix (so a desktop) that no other running case
# holds: the build's emulator hands them out (scripts/wine_in_free_prefix.sh). The library finds the client
# by its frame's class, so cases must never share a desktop; no lock is needed for that.
gtest_discover_tests(aol_win_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)

# What a wait costs the processor on the real window system; prints, asserts nothing, not a test.
add_executable(aol_wait_cost ${CMAKE_SOURCE_DIR}/tests/win32/measure/wait_cost.cpp)
target_link_libraries(aol_wait_cost PRIVATE aolwin32 aolautomation)

# What the walks over the client's windows and entries cost on the real window system; prints, not a test.
add_executable(aol_walk_cost ${CMAKE_SOURCE_DIR}/tests/win32/measure/walk_cost.cpp)
target_include_directories(aol_walk_cost PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(aol_walk_cost PRIVATE aolfakeclientwin32 aolwin32 aolautomation)

# The Wine smoke probe: the measured Wine facts this tier relies on.
add_subdirectory(${CMAKE_SOURCE_DIR}/tests/win32/probe ${CMAKE_BINARY_DIR}/probe)
