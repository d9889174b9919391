# The programs for `cmake --install` (cmake/install.cmake installs them): aolctl, aolinspect and aolidle
# (and fakeclient.exe from a Windows build) in <prefix>/bin; on Linux each with its manual page
# (<prefix>/share/man/man1) and its bash completion (<prefix>/share/bash-completion/completions), made at build time by tools/program_docs.sh
# from the program's own --help, --version and --list, so they say what the program says.
include(GNUInstallDirs)

set(aol_program_targets aolctl aolinspect aolidle)
if(WIN32)
    list(APPEND aol_program_targets fakeclient)
endif()
# What cmake/install.cmake installs, after its check that they were built.
set(aol_program_pages "")
set(aol_program_completions "")

if(NOT CMAKE_CROSSCOMPILING)
    set(aol_summary_aolctl "call any routine of the AolAutomation library by name, from the command line or a script")
    set(aol_summary_aolinspect "print the America Online client's window tree and check which of the library's locators hold")
    set(aol_summary_aolidle "the idle announcer for an America Online chat room, against the simulated client")
    set(aol_docs_dir ${CMAKE_BINARY_DIR}/program_docs)
    foreach(program IN ITEMS aolctl aolinspect aolidle)
        set(page ${aol_docs_dir}/man1/${program}.1)
        set(completion ${aol_docs_dir}/completions/${program})
        add_custom_command(
            OUTPUT ${page} ${completion}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${aol_docs_dir}/man1 ${aol_docs_dir}/completions
            COMMAND bash ${CMAKE_SOURCE_DIR}/tools/program_docs.sh man ${program} $<TARGET_FILE:${program}> ${page}
                    "${aol_summary_${program}}"
            COMMAND bash ${CMAKE_SOURCE_DIR}/tools/program_docs.sh completion ${program} $<TARGET_FILE:${program}>
                    ${completion}
            DEPENDS ${program} ${CMAKE_SOURCE_DIR}/tools/program_docs.sh
            COMMENT "Manual page and bash completion of ${program}"
            VERBATIM)
        add_custom_target(${program}_docs ALL DEPENDS ${page} ${completion})
        list(APPEND aol_program_pages ${page})
        list(APPEND aol_program_completions ${completion})
    endforeach()
endif()
