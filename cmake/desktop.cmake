# The desktop's view of Chromat: the menu entry, the icon in the hicolor sizes (drawn once as
# SVG, the PNGs made from it here), the AppStream metainfo and the MIME type of LODESTAR.DAT.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

set(_desktop_source "${PROJECT_SOURCE_DIR}/assets/desktop")
set(_desktop_build "${PROJECT_BINARY_DIR}/desktop")
set(_desktop_icon_svg "${_desktop_source}/org.chromat.Chromat.svg")
set(CHROMAT_ICON_SIZES 16 22 24 32 48 64 128 256)

set(_desktop_pngs "")
foreach(_size IN LISTS CHROMAT_ICON_SIZES)
    set(_dir "${_desktop_build}/icons/hicolor/${_size}x${_size}/apps")
    add_custom_command(
        OUTPUT "${_dir}/org.chromat.Chromat.png"
        COMMAND ${CMAKE_COMMAND} -E make_directory "${_dir}"
        COMMAND "${RSVG_CONVERT}" --width ${_size} --height ${_size} --format png
                --output "${_dir}/org.chromat.Chromat.png" "${_desktop_icon_svg}"
        DEPENDS "${_desktop_icon_svg}"
        COMMENT "Drawing the ${_size}x${_size} application icon")
    list(APPEND _desktop_pngs "${_dir}/org.chromat.Chromat.png")
    install(FILES "${_dir}/org.chromat.Chromat.png"
            DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${_size}x${_size}/apps")
endforeach()
add_custom_target(chromat_desktop_icons ALL DEPENDS ${_desktop_pngs})

configure_file("${_desktop_source}/org.chromat.Chromat.metainfo.xml.in"
               "${_desktop_build}/org.chromat.Chromat.metainfo.xml" @ONLY)

install(FILES "${_desktop_icon_svg}"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
install(FILES "${_desktop_source}/org.chromat.Chromat.desktop"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${_desktop_build}/org.chromat.Chromat.metainfo.xml"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(FILES "${_desktop_source}/org.chromat.Chromat.mime.xml"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/mime/packages" RENAME org.chromat.Chromat.xml)

if(CHROMAT_BUILD_TESTS)
    foreach(_tool desktop-file-validate update-desktop-database appstreamcli update-mime-database
                  gio)
        find_program(_found_${_tool} ${_tool} REQUIRED)
    endforeach()
    set(_desktop_test "${PROJECT_SOURCE_DIR}/tests/desktop/desktop_test.sh")
    add_test(NAME desktop.entry COMMAND bash "${_desktop_test}" entry
                                        "${_desktop_source}/org.chromat.Chromat.desktop")
    add_test(NAME desktop.metainfo
             COMMAND bash "${_desktop_test}" metainfo
                     "${_desktop_build}/org.chromat.Chromat.metainfo.xml" "${PROJECT_VERSION}"
                     "${CHROMAT_RELEASE_DATE}")
    add_test(NAME desktop.icons COMMAND bash "${_desktop_test}" icons "${_desktop_build}/icons"
                                        ${CHROMAT_ICON_SIZES})
    add_test(NAME desktop.installed
             COMMAND bash "${_desktop_test}" installed "${PROJECT_BINARY_DIR}"
                     "${PROJECT_BINARY_DIR}/demo/LODESTAR.DAT" ${CHROMAT_ICON_SIZES})
    set_tests_properties(desktop.entry desktop.metainfo desktop.icons desktop.installed
                         PROPERTIES LABELS desktop)
endif()
