# The demo Lodestar directory: a library built by chromat-dat from the project's own assets and
# the demo's lodestar.str, in 640x480x256, from where every mode and both colour dialogs can be
# reached. The README's first command runs the program in it.
set(CHROMAT_DEMO_DIR "${PROJECT_BINARY_DIR}/demo")
set(_demo_str "${PROJECT_SOURCE_DIR}/assets/lodestar.str")
if(NOT EXISTS "${_demo_str}")
    message(FATAL_ERROR "The demo needs ${_demo_str}.")
endif()

add_custom_command(
    OUTPUT "${CHROMAT_DEMO_DIR}/LODESTAR.DAT"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${CHROMAT_DEMO_DIR}"
    COMMAND chromat-dat build "${CHROMAT_DEMO_DIR}/LODESTAR.DAT" --mode 25
    DEPENDS chromat-dat
    COMMENT "Building the demo's LODESTAR.DAT")
add_custom_command(
    OUTPUT "${CHROMAT_DEMO_DIR}/lodestar.str"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${CHROMAT_DEMO_DIR}"
    COMMAND ${CMAKE_COMMAND} -E copy "${_demo_str}" "${CHROMAT_DEMO_DIR}/lodestar.str"
    DEPENDS "${_demo_str}"
    COMMENT "Copying the demo's lodestar.str")
add_custom_target(chromat_demo ALL
                  DEPENDS "${CHROMAT_DEMO_DIR}/LODESTAR.DAT" "${CHROMAT_DEMO_DIR}/lodestar.str")
