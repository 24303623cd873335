# The man pages carry the project's version and release month, and are installed compressed as
# Debian keeps them (gzip -9n: no name or time stamp, so the same page gives the same file).
string(REGEX MATCH "^([0-9]+)-([0-9]+)" _release "${CHROMAT_RELEASE_DATE}")
set(_months January February March April May June July August September October November
            December)
math(EXPR _month_index "${CMAKE_MATCH_2} - 1")
list(GET _months ${_month_index} _month)
set(CHROMAT_MAN_DATE "${_month} ${CMAKE_MATCH_1}")

set(CHROMAT_MAN_DIR "${PROJECT_BINARY_DIR}/man")
set(_man_pages)
foreach(page chromat.1 chromat-dat.1)
    configure_file("${PROJECT_SOURCE_DIR}/docs/${page}.in" "${CHROMAT_MAN_DIR}/${page}" @ONLY)
    add_custom_command(
        OUTPUT "${CHROMAT_MAN_DIR}/${page}.gz"
        COMMAND "${GZIP_PROGRAM}" -9nkf "${CHROMAT_MAN_DIR}/${page}"
        DEPENDS "${CHROMAT_MAN_DIR}/${page}"
        COMMENT "Compressing the man page ${page}")
    list(APPEND _man_pages "${CHROMAT_MAN_DIR}/${page}.gz")
endforeach()
add_custom_target(chromat_man_pages ALL DEPENDS ${_man_pages})
install(FILES ${_man_pages} DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
