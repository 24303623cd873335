# The two interface fonts are converted at build time from Adobe Helvetica at 100 dpi, 8 point
# (11 pixels), as Debian's xfonts-100dpi ships it (copyright Adobe Systems Incorporated and
# Digital Equipment Corporation; their notice goes beside the converted files as FONT-NOTICE).
# Its figures are 6 pixels wide, so the longest mode label fits the 100-pixel column of the
# Mode group, and its 11-pixel line keeps the help page open. The regular face becomes the
# small-layout image SYSTM12.CFF, the bold face the large-layout image SYSTM12B.CFF. No font
# data is kept in the repository.
set(CHROMAT_REGULAR_PCF "/usr/share/fonts/X11/100dpi/helvR08-ISO8859-1.pcf.gz"
    CACHE FILEPATH "PCF font converted into the regular interface font (small layout)")
set(CHROMAT_BOLD_PCF "/usr/share/fonts/X11/100dpi/helvB08-ISO8859-1.pcf.gz"
    CACHE FILEPATH "PCF font converted into the bold interface font (large layout)")
set(CHROMAT_FONT_COPYRIGHT "/usr/share/doc/xfonts-100dpi/copyright"
    CACHE FILEPATH "Licence notice of the interface fonts")
# The files of xfonts-100dpi 1:1.0.5 (Debian 12).
set(CHROMAT_REGULAR_PCF_SHA256
    "0b528b7e87f6ccc4f7eac96bcc80db3760078632135c359b85a5b143fb5d99cb"
    CACHE STRING "SHA-256 of CHROMAT_REGULAR_PCF; empty skips the check")
set(CHROMAT_BOLD_PCF_SHA256
    "03e3e310cabf5d36c3b05ac70816776eef1bee4ce716993a85cb8614f70c752f"
    CACHE STRING "SHA-256 of CHROMAT_BOLD_PCF; empty skips the check")
chromat_check_pinned_source(CHROMAT_REGULAR_PCF CHROMAT_REGULAR_PCF_SHA256 xfonts-100dpi)
chromat_check_pinned_source(CHROMAT_BOLD_PCF CHROMAT_BOLD_PCF_SHA256 xfonts-100dpi)
if(NOT EXISTS "${CHROMAT_FONT_COPYRIGHT}")
    message(FATAL_ERROR "Font file ${CHROMAT_FONT_COPYRIGHT} not found; install xfonts-100dpi "
                        "(scripts/install-deps) or set CHROMAT_FONT_COPYRIGHT.")
endif()
find_program(CHROMAT_PCF2BDF pcf2bdf)
if(NOT CHROMAT_PCF2BDF)
    message(FATAL_ERROR "pcf2bdf not found; install pcf2bdf (scripts/install-deps).")
endif()

add_executable(bdf-to-font "${PROJECT_SOURCE_DIR}/tools/bdf_to_font.cpp"
                           "${PROJECT_SOURCE_DIR}/src/resources/font_image.cpp")
target_include_directories(bdf-to-font PRIVATE "${PROJECT_SOURCE_DIR}/src")

set(_font_dir "${PROJECT_BINARY_DIR}/assets")
set(CHROMAT_FONT_REGULAR "${_font_dir}/SYSTM12.CFF")
set(CHROMAT_FONT_BOLD "${_font_dir}/SYSTM12B.CFF")
set(CHROMAT_FONT_NOTICE "${_font_dir}/FONT-NOTICE")

function(chromat_convert_font pcf layout output)
    get_filename_component(_name "${output}" NAME_WE)
    set(_bdf "${CMAKE_CURRENT_BINARY_DIR}/fonts/${_name}.bdf")
    add_custom_command(
        OUTPUT "${output}"
        COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_CURRENT_BINARY_DIR}/fonts"
                "${_font_dir}"
        COMMAND "${CHROMAT_PCF2BDF}" -o "${_bdf}" "${pcf}"
        COMMAND bdf-to-font ${layout} "${_bdf}" "${output}"
        DEPENDS bdf-to-font "${pcf}"
        COMMENT "Converting font ${_name}")
endfunction()
chromat_convert_font("${CHROMAT_REGULAR_PCF}" small "${CHROMAT_FONT_REGULAR}")
chromat_convert_font("${CHROMAT_BOLD_PCF}" large "${CHROMAT_FONT_BOLD}")
add_custom_command(
    OUTPUT "${CHROMAT_FONT_NOTICE}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${_font_dir}"
    COMMAND ${CMAKE_COMMAND} -E copy "${CHROMAT_FONT_COPYRIGHT}" "${CHROMAT_FONT_NOTICE}"
    DEPENDS "${CHROMAT_FONT_COPYRIGHT}"
    COMMENT "Copying the fonts' licence notice")

add_custom_target(chromat_fonts ALL
                  DEPENDS "${CHROMAT_FONT_REGULAR}" "${CHROMAT_FONT_BOLD}" "${CHROMAT_FONT_NOTICE}")
# For the directories outside this one (the tests), which do not see the variables above.
set_target_properties(chromat_fonts PROPERTIES CHROMAT_FONT_REGULAR "${CHROMAT_FONT_REGULAR}"
                                               CHROMAT_FONT_BOLD "${CHROMAT_FONT_BOLD}")
