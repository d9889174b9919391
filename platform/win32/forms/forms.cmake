# The native forms engine (Form1 on real Win32 windows), the program aolidle.exe and their tests.
enable_language(RC)

add_library(aolwin32forms STATIC ${CMAKE_CURRENT_LIST_DIR}/win32_forms_engine.cpp)
target_include_directories(aolwin32forms PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(aolwin32forms PUBLIC aolfrontend aolautomation)
# The icon, compiled in by each program that shows the window: a resource in a static library would be
# dropped by the linker, since no code refers to it.
set(AOL_FORM1_RESOURCES ${CMAKE_CURRENT_LIST_DIR}/form1.rc)

add_subdirectory(${CMAKE_SOURCE_DIR}/apps/aolidle ${CMAKE_BINARY_DIR}/apps/aolidle)

if(AOL_BUILD_TESTS)
    enable_testing()
    include(${CMAKE_SOURCE_DIR}/cmake/googletest_cross.cmake)
    include(GoogleTest)

    add_executable(win32_forms_tests ${CMAKE_SOURCE_DIR}/tests/win32/forms/win32_forms_engine_test.cpp
                                     ${AOL_FORM1_RESOURCES})
    target_include_directories(win32_forms_tests PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
    target_link_libraries(win32_forms_tests PRIVATE aolwin32forms aolwin32 aolfrontend aolautomation
                                                    GTest::gtest GTest::gtest_main)
    # Each case on a desktop of its own (keyboard focus and activation are the desktop's): every test runs in
    # a Wine prefix no other running test holds.
    gtest_discover_tests(win32_forms_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)

    # The program's own answers to its options.
    add_test(NAME aolidle.help COMMAND aolidle --help)
    set_tests_properties(aolidle.help PROPERTIES PASS_REGULAR_EXPRESSION "--get-it-at ADDRESS" TIMEOUT 60)
    add_test(NAME aolidle.unknown_option COMMAND aolidle --no-such-option)
    set_tests_properties(aolidle.unknown_option PROPERTIES PASS_REGULAR_EXPRESSION "unknown option: --no-such-option"
                                                          TIMEOUT 60)

    # From end to end: aolidle.exe pressed through its real buttons, announcing into fakeclient.exe's room.
    # It waits for one real 50-second tick, so it is the tier's longest test: its cost starts it first. Like
    # every test it has a desktop of its own (the program finds the client by its frame's class).
    if(TARGET fakeclient AND TARGET aolfakeclientwin32)
        add_executable(aolidle_e2e_tests ${CMAKE_SOURCE_DIR}/tests/win32/e2e/aolidle_e2e_test.cpp)
        target_include_directories(aolidle_e2e_tests PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
        # fakeclient.exe is started from the test's own folder; aolidle.exe from below it.
        target_compile_definitions(aolidle_e2e_tests PRIVATE AOLIDLE_PROGRAM="apps/aolidle/aolidle.exe")
        target_link_libraries(aolidle_e2e_tests PRIVATE aolfakeclientwin32 aolfrontend aolautomation
                                                        GTest::gtest GTest::gtest_main)
        add_dependencies(aolidle_e2e_tests fakeclient aolidle)
        add_test(NAME aolidle.end_to_end COMMAND aolidle_e2e_tests)
        set_tests_properties(aolidle.end_to_end PROPERTIES TIMEOUT 180 COST 1000)
    endif()
endif()
