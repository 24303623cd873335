# The 8 x 16 text-mode font is converted at build time from a console font that Debian ships
# (console-setup-linux); no font data is kept in the repository.
set(CHROMAT_TEXT_FONT "/usr/share/consolefonts/Uni2-VGA16.psf.gz"
    CACHE FILEPATH "PSF1 console font (8 x 16) used for the text screen")
if(NOT EXISTS "${CHROMAT_TEXT_FONT}")
    message(FATAL_ERROR "Text font ${CHROMAT_TEXT_FONT} not found; install console-setup-linux "
                        "(scripts/install-deps) or set CHROMAT_TEXT_FONT.")
endif()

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
