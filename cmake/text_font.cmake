# The 8 x 16 text-mode font is converted at build time from a console font that Debian ships
# (console-setup-linux); no font data is kept in the repository.
set(CHROMAT_TEXT_FONT "/usr/share/consolefonts/Uni2-VGA16.psf.gz"
    CACHE FILEPATH "PSF1 console font (8 x 16) used for the text screen")
# The file of console-setup-linux 1.221 (Debian 12).
set(CHROMAT_TEXT_FONT_SHA256 "4ba3319ee6d5ee41b00fa17ff4abb559614bf887f28a95a7728ffd0eb28905f8"
    CACHE STRING "SHA-256 of CHROMAT_TEXT_FONT; empty skips the check")
chromat_check_pinned_source(CHROMAT_TEXT_FONT CHROMAT_TEXT_FONT_SHA256 console-setup-linux)

add_executable(psf-to-cpp "${PROJECT_SOURCE_DIR}/tools/psf_to_cpp.cpp"
                          "${PROJECT_SOURCE_DIR}/src/platform/cp437.cpp")
target_include_directories(psf-to-cpp PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(psf-to-cpp PRIVATE ZLIB::ZLIB)

set(CHROMAT_TEXT_FONT_CPP "${PROJECT_BINARY_DIR}/generated/text_font_data.cpp")
add_custom_command(
    OUTPUT "${CHROMAT_TEXT_FONT_CPP}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${PROJECT_BINARY_DIR}/generated"
    COMMAND psf-to-cpp "${CHROMAT_TEXT_FONT}" "${CHROMAT_TEXT_FONT_CPP}"
    DEPENDS psf-to-cpp "${CHROMAT_TEXT_FONT}"
    COMMENT "Converting the text-mode font")
