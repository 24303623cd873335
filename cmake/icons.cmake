# The five icons are drawn as text in assets/icons/ and converted at build time into the
# pixel-run images ICON00.SPR to ICON04.SPR, in the order of their slots in the data library.
add_executable(icon-to-runs "${PROJECT_SOURCE_DIR}/tools/icon_to_runs.cpp")
target_include_directories(icon-to-runs PRIVATE "${PROJECT_SOURCE_DIR}")

set(CHROMAT_ICON_SOURCES
    "${PROJECT_SOURCE_DIR}/assets/icons/icon00_error.txt"
    "${PROJECT_SOURCE_DIR}/assets/icons/icon01_question.txt"
    "${PROJECT_SOURCE_DIR}/assets/icons/icon02_information.txt"
    "${PROJECT_SOURCE_DIR}/assets/icons/icon03_colour_wheel.txt"
    "${PROJECT_SOURCE_DIR}/assets/icons/icon04_warning.txt")

set(CHROMAT_ICON_FILES "")
set(_icon_slot 0)
foreach(_icon_source IN LISTS CHROMAT_ICON_SOURCES)
    set(_icon_output "${PROJECT_BINARY_DIR}/assets/ICON0${_icon_slot}.SPR")
    add_custom_command(
        OUTPUT "${_icon_output}"
        COMMAND ${CMAKE_COMMAND} -E make_directory "${PROJECT_BINARY_DIR}/assets"
        COMMAND icon-to-runs "${_icon_source}" "${_icon_output}"
        DEPENDS icon-to-runs "${_icon_source}"
        COMMENT "Converting icon ICON0${_icon_slot}.SPR")
    list(APPEND CHROMAT_ICON_FILES "${_icon_output}")
    math(EXPR _icon_slot "${_icon_slot} + 1")
endforeach()

add_custom_target(chromat_icons ALL DEPENDS ${CHROMAT_ICON_FILES})
