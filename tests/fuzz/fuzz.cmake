# Fuzz targets, with clang's libFuzzer: each is a CTest test that fuzzes for a few seconds from the seeds
# in tests/fuzz/corpus. The code under test is compiled into the target so the fuzzer sees its branches.
include(CheckCXXSourceCompiles)
set(CMAKE_REQUIRED_FLAGS -fsanitize=fuzzer)
set(CMAKE_REQUIRED_LINK_OPTIONS -fsanitize=fuzzer)
check_cxx_source_compiles(
    "#include <cstdint>
     #include <cstddef>
     extern \"C\" int LLVMFuzzerTestOneInput(const std::uint8_t*, std::size_t) { return 0; }"
    AOL_HAVE_LIBFUZZER)
unset(CMAKE_REQUIRED_FLAGS)
unset(CMAKE_REQUIRED_LINK_OPTIONS)

if(AOL_HAVE_LIBFUZZER)
    set(fuzz_seconds 4)
    function(aol_fuzz_target name)
        add_executable(fuzz_${name} ${CMAKE_CURRENT_LIST_DIR}/${name}_fuzz.cpp ${ARGN})
        # The library's copy of such a file stays an archive member of its own in a unity build, so the
        # linker does not pull it in beside the target's copy with the other files of its batch.
        foreach(source IN LISTS ARGN)
            get_filename_component(leaf ${source} NAME)
            file(REAL_PATH ${source} source)
            file(GLOB_RECURSE candidates ${CMAKE_BINARY_DIR}/layers/${leaf})
            foreach(staged IN LISTS candidates)
                file(REAL_PATH ${staged} target)
                if(target STREQUAL source)
                    set_source_files_properties(${staged} DIRECTORY ${CMAKE_SOURCE_DIR}
                                                PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
                endif()
            endforeach()
        endforeach()
        target_compile_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
        target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
        target_include_directories(fuzz_${name} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
        target_link_libraries(fuzz_${name} PRIVATE aolautomation aol_build_flags)
        add_test(NAME fuzz.${name}
                 COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/run_fuzz.sh $<TARGET_FILE:fuzz_${name}>
                         ${CMAKE_CURRENT_LIST_DIR}/corpus/${name} ${CMAKE_CURRENT_BINARY_DIR}/fuzz/${name}
                         ${fuzz_seconds})
        # Each runs for seconds where most tests take milliseconds: started early.
        set_tests_properties(fuzz.${name} PROPERTIES TIMEOUT 60 COST 100)
    endfunction()
    aol_fuzz_target(settings_text ${CMAKE_SOURCE_DIR}/platform/posix/profile_text.cpp)
    aol_fuzz_target(settings_round_trip ${CMAKE_SOURCE_DIR}/tests/support/memory_desktop_system.cpp
                    ${CMAKE_SOURCE_DIR}/platform/posix/profile_text.cpp
                    ${CMAKE_SOURCE_DIR}/platform/posix/wildcard_match.cpp)
    aol_fuzz_target(input_fields ${CMAKE_SOURCE_DIR}/src/desktop/input_fields.cpp)
    aol_fuzz_target(wildcard_match ${CMAKE_SOURCE_DIR}/platform/posix/wildcard_match.cpp)
    aol_fuzz_target(snapshot_json ${CMAKE_SOURCE_DIR}/fakeclient/model/json_reader.cpp
                    ${CMAKE_SOURCE_DIR}/fakeclient/model/snapshot_json.cpp)
endif()
