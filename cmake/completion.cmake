# Bash completion for chromat-dat and chromat: installed under the prefix where bash-completion
# looks for a command's completion by its name (/usr/share/bash-completion/completions with the
# package's prefix /usr, and /usr/local/share/... for a local install).
install(FILES completions/chromat completions/chromat-dat
        DESTINATION "${CMAKE_INSTALL_DATADIR}/bash-completion/completions")

if(CHROMAT_BUILD_TESTS)
    add_test(NAME completion.bash
             COMMAND bash "${PROJECT_SOURCE_DIR}/tests/completion/completion_test.sh"
                     "${PROJECT_SOURCE_DIR}/completions" "$<TARGET_FILE:chromat-dat>")
endif()
