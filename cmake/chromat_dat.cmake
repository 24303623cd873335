# chromat-dat, the tool for Lodestar data libraries. The converted fonts and icons are built
# into it, so that `chromat-dat build` makes a complete library with nothing beside it.
foreach(_dat_input IN ITEMS CHROMAT_FONT_REGULAR CHROMAT_FONT_BOLD CHROMAT_ICON_FILES)
    if(NOT DEFINED ${_dat_input})
        message(FATAL_ERROR "chromat-dat needs ${_dat_input}, which cmake/fonts.cmake or "
                            "cmake/icons.cmake defines; include them before chromat_dat.cmake.")
    endif()
endforeach()
foreach(_dat_target IN ITEMS chromat_fonts chromat_icons)
    if(NOT TARGET ${_dat_target})
        message(FATAL_ERROR "chromat-dat needs the target ${_dat_target} (cmake/fonts.cmake, "
                            "cmake/icons.cmake).")
    endif()
endforeach()
list(LENGTH CHROMAT_ICON_FILES _dat_icon_count)
if(NOT _dat_icon_count EQUAL 5)
    message(FATAL_ERROR "CHROMAT_ICON_FILES names ${_dat_icon_count} icons instead of 5.")
endif()

add_executable(embed-files "${PROJECT_SOURCE_DIR}/tools/embed_files.cpp")

set(_dat_assets_cpp "${PROJECT_BINARY_DIR}/generated/chromat_dat_assets.cpp")
set(_dat_symbols kRegularFont=${CHROMAT_FONT_REGULAR} kBoldFont=${CHROMAT_FONT_BOLD})
set(_dat_slot 0)
foreach(_dat_icon IN LISTS CHROMAT_ICON_FILES)
    list(APPEND _dat_symbols kIcon0${_dat_slot}=${_dat_icon})
    math(EXPR _dat_slot "${_dat_slot} + 1")
endforeach()
add_custom_command(
    OUTPUT "${_dat_assets_cpp}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${PROJECT_BINARY_DIR}/generated"
    COMMAND embed-files "${_dat_assets_cpp}" chromat_dat::assets ${_dat_symbols}
    DEPENDS embed-files "${CHROMAT_FONT_REGULAR}" "${CHROMAT_FONT_BOLD}" ${CHROMAT_ICON_FILES}
    COMMENT "Embedding the fonts and icons in chromat-dat")

file(GLOB _dat_sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tools/chromat_dat/*.cpp")
add_executable(chromat-dat ${_dat_sources} "${_dat_assets_cpp}")
target_link_libraries(chromat-dat PRIVATE chromat_app)
target_compile_definitions(chromat-dat PRIVATE CHROMAT_VERSION="${PROJECT_VERSION}")
# The converters' targets own the custom commands of the files embedded here.
add_dependencies(chromat-dat chromat_fonts chromat_icons)
