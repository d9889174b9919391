# The Windows tier of the suite, run under Wine (scripts/run_windows_tier.sh): the scenario tests written
# once against Testing::MakeTier() with the client double on a second thread, the tests of the text code,
# the Windows-only cases that drive fakeclient.exe in another process, the native Form1 and aolidle.exe.
include(GoogleTest)

file(GLOB aol_win_test_sources CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/tests/scenario/*.cpp
     ${CMAKE_SOURCE_DIR}/tests/channel/*.cpp
     ${CMAKE_SOURCE_DIR}/tests/text/*.cpp
     ${CMAKE_SOURCE_DIR}/tests/win32/*.cpp
     ${CMAKE_SOURCE_DIR}/tests/win32/support/*.cpp)
add_executable(aol_win_tests ${aol_win_test_sources}
               ${CMAKE_SOURCE_DIR}/tests/client/ansi_text_test.cpp
               ${CMAKE_SOURCE_DIR}/tests/support/win32_tier.cpp)
target_include_directories(aol_win_tests PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
# A file that reaches <windows.h> is compiled alone in a unity build: its macros (HWND_TOP, WM_CHAR, ...)
# would stand in for the library's names in the files after it in the batch.
foreach(source IN LISTS aol_win_test_sources)
    file(STRINGS ${source} reaches
         REGEX "#include [<\"]([a-z0-9_/]*/)?(windows|windows_sdk|child_program|stopped_program)\\.h[>\"]")
    if(reaches)
        set_source_files_properties(${source} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
endforeach()
target_link_libraries(aol_win_tests PRIVATE aolinspectcore aolctlclient aolfakeclientwin32 aolwin32 aolautomation
                      GTest::gtest GTest::gmock GTest::gtest_main aol_build_flags)
# The snapshot kept in the tree, read through Wine's drive for the root.
target_compile_definitions(aol_win_tests PRIVATE AOL_SOURCE_DIR_ON_WINDOWS="Z:${CMAKE_SOURCE_DIR}")
# The cases that cross a process boundary start these programs from the build.
add_dependencies(aol_win_tests fakeclient aolctl)

# Each case is a process of its own under Wine, in a Wine prefix (so a desktop) that no other running case
# holds: the build's emulator hands them out (scripts/wine_in_free_prefix.sh). The library finds the client
# by its frame's class, so cases must never share a desktop; no lock is needed for that.
gtest_discover_tests(aol_win_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)

# The native forms engine.
add_executable(win32_forms_tests ${CMAKE_SOURCE_DIR}/tests/win32/forms/win32_forms_engine_test.cpp
                                 ${AOL_FORM1_RESOURCES})
target_include_directories(win32_forms_tests PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(win32_forms_tests PRIVATE aolwin32forms aolwin32 aolfrontend aolautomation GTest::gtest
                                                GTest::gtest_main aol_build_flags)
# Each case on a desktop of its own (keyboard focus and activation are the desktop's): every test runs in
# a Wine prefix no other running test holds.
gtest_discover_tests(win32_forms_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)

# The program's own answers to its options.
add_test(NAME aolidle.help COMMAND aolidle --help)
set_tests_properties(aolidle.help PROPERTIES PASS_REGULAR_EXPRESSION "--get-it-at ADDRESS" TIMEOUT 60)
add_test(NAME aolidle.unknown_option COMMAND aolidle --no-such-option)
set_tests_properties(aolidle.unknown_option PROPERTIES PASS_REGULAR_EXPRESSION "unknown option: --no-such-option"
                                                      TIMEOUT 60)

# --version and -V in every Windows program: the name and the project's version, and nothing else.
string(REPLACE "." "\\." aol_version_pattern "${PROJECT_VERSION}")
foreach(program IN ITEMS aolctl aolinspect aolidle fakeclient)
    set(shown ${program})
    if(program STREQUAL "fakeclient")
        set(shown fakeclient.exe)
    endif()
    foreach(option IN ITEMS --version -V)
        set(name ${program}.version)
        if(option STREQUAL "-V")
            set(name ${program}.version_short)
        endif()
        add_test(NAME ${name} COMMAND ${program} ${option})
        set_tests_properties(${name} PROPERTIES
                             PASS_REGULAR_EXPRESSION "^${shown} ${aol_version_pattern}\r?\n$" TIMEOUT 60)
    endforeach()
endforeach()

# From end to end: aolidle.exe pressed through its real buttons, announcing into fakeclient.exe's room.
# It waits for one real 50-second tick, so it is the tier's longest test: its cost starts it first. Like
# every test it has a desktop of its own (the program finds the client by its frame's class).
add_executable(aolidle_e2e_tests ${CMAKE_SOURCE_DIR}/tests/win32/e2e/aolidle_e2e_test.cpp)
target_include_directories(aolidle_e2e_tests PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
# fakeclient.exe is started from the test's own folder; aolidle.exe from below it.
target_compile_definitions(aolidle_e2e_tests PRIVATE AOLIDLE_PROGRAM="apps/aolidle/aolidle.exe")
target_link_libraries(aolidle_e2e_tests PRIVATE aolfakeclientwin32 aolfrontend aolautomation GTest::gtest
                                                GTest::gtest_main aol_build_flags)
add_dependencies(aolidle_e2e_tests fakeclient aolidle)
add_test(NAME aolidle.end_to_end COMMAND aolidle_e2e_tests)
set_tests_properties(aolidle.end_to_end PROPERTIES TIMEOUT 180 COST 1000)

# What a wait costs the processor on the real window system; prints, asserts nothing, not a test.
add_executable(aol_wait_cost ${CMAKE_SOURCE_DIR}/tests/win32/measure/wait_cost.cpp)
target_link_libraries(aol_wait_cost PRIVATE aolwin32 aolautomation aol_build_flags)

# What the walks over the client's windows and entries cost on the real window system; prints, not a test.
add_executable(aol_walk_cost ${CMAKE_SOURCE_DIR}/tests/win32/measure/walk_cost.cpp)
target_include_directories(aol_walk_cost PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(aol_walk_cost PRIVATE aolfakeclientwin32 aolwin32 aolautomation aol_build_flags)

# The programs land beside fakeclient.exe and the apps/ folder, which the cases start from their own folder.
set_target_properties(aol_win_tests win32_forms_tests aolidle_e2e_tests aol_wait_cost aol_walk_cost
                      PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# The Wine smoke probe: the measured Wine facts this tier relies on.
add_subdirectory(${CMAKE_SOURCE_DIR}/tests/win32/probe ${CMAKE_BINARY_DIR}/probe)
