# The Debian package, made by `cpack -G DEB` in a build configured with the prefix /usr
# (scripts/package does both). Its version is the project's; its dependencies are read from the
# shared libraries the programs link.
set(CHROMAT_MAINTAINER "The Chromat developers <chromat@example.org>"
    CACHE STRING "Maintainer of the Debian package: name <address>")

# The package's own documentation: the copyright (with the notices of the fonts built into the
# programs) and the changelog, compressed as Debian keeps it.
set(_doc_dir "${PROJECT_BINARY_DIR}/package-doc")
set(_copyright "${_doc_dir}/copyright")
configure_file("${PROJECT_SOURCE_DIR}/packaging/copyright.in" "${_copyright}.head" @ONLY)
file(READ "${_copyright}.head" _copyright_text)
file(READ "${CHROMAT_FONT_COPYRIGHT}" _font_notice)
string(REPLACE "\n" "\n  " _font_notice "  ${_font_notice}")
string(REGEX REPLACE "[ \t]+\n" "\n" _copyright_text "${_copyright_text}${_font_notice}")
string(STRIP "${_copyright_text}" _copyright_text)
string(APPEND _copyright_text "\n")
file(WRITE "${_copyright}" "${_copyright_text}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${CHROMAT_FONT_COPYRIGHT}")

set(_changelog "${PROJECT_SOURCE_DIR}/packaging/changelog")
file(STRINGS "${_changelog}" _changelog_top LIMIT_COUNT 1)
if(NOT _changelog_top MATCHES "^chromat \\(${PROJECT_VERSION}\\) ")
    message(FATAL_ERROR "packaging/changelog starts with '${_changelog_top}'; its first entry "
                        "must be for version ${PROJECT_VERSION}.")
endif()
# Its trailer gives the date as "Fri, 25 Dec 2026 12:00:00 +0000".
string(REGEX MATCH "^([0-9]+)-([0-9]+)-([0-9]+)$" _release "${CHROMAT_RELEASE_DATE}")
set(_month_abbreviations Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
math(EXPR _month_index "${CMAKE_MATCH_2} - 1")
list(GET _month_abbreviations ${_month_index} _month)
set(_changelog_date "${CMAKE_MATCH_3} ${_month} ${CMAKE_MATCH_1}")
file(STRINGS "${_changelog}" _changelog_trailer REGEX "^ -- " LIMIT_COUNT 1)
if(NOT _changelog_trailer MATCHES "  [A-Z][a-z][a-z], ${_changelog_date} ")
    message(FATAL_ERROR "packaging/changelog's first entry ends with '${_changelog_trailer}'; "
                        "it must be dated ${_changelog_date} (${CHROMAT_RELEASE_DATE}).")
endif()
add_custom_command(
    OUTPUT "${_doc_dir}/changelog.gz"
    COMMAND "${GZIP_PROGRAM}" -9n -c "${_changelog}" > "${_doc_dir}/changelog.gz"
    DEPENDS "${_changelog}"
    COMMENT "Compressing the package's changelog")
add_custom_target(chromat_package_doc ALL DEPENDS "${_doc_dir}/changelog.gz")
install(FILES "${_copyright}" "${_doc_dir}/changelog.gz"
        DESTINATION "${CMAKE_INSTALL_DOCDIR}")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME chromat)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "The Chromat developers")
set(CPACK_PACKAGE_CONTACT "${CHROMAT_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "colour scheme editor for the Lodestar boot manager")
# CPack puts the summary in front of this as the synopsis line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Chromat edits the look of the Lodestar boot manager: the 31 colours of its
graphical menus and the video mode they are drawn in, kept in Lodestar's data
file LODESTAR.DAT. Colours are picked from a palette grid, or by red, green
and blue, and show at once on Chromat's own windows, which draw with the same
colour roles. Schemes can be saved, reverted, exported and imported; only the
63 bytes of the scheme are ever written into the data file.
.
chromat-dat lists, checks and builds Lodestar data libraries, and shows,
edits, checks the contrast of and previews their colour schemes from the
command line.")
set(CPACK_DEBIAN_PACKAGE_SECTION admin)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${CHROMAT_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
                                                GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PACKAGE_DIRECTORY "${PROJECT_BINARY_DIR}/package")
include(CPack)
