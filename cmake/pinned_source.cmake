# The build converts fonts from files that Debian packages ship. A different version of such a
# file gives different glyphs, and every reference image would then fail without saying why;
# so each file is checked against the SHA-256 of the version the project was made with, and a
# change of the file runs the check again.
function(chromat_check_pinned_source path_variable sum_variable package)
    set(path "${${path_variable}}")
    if(NOT EXISTS "${path}")
        message(FATAL_ERROR "${path} not found; install ${package} (scripts/install-deps) or set "
                            "${path_variable}.")
    endif()
    set(_expected "${${sum_variable}}")
    if(_expected STREQUAL "")
        return()
    endif()
    file(SHA256 "${path}" _actual)
    if(NOT _actual STREQUAL _expected)
        message(FATAL_ERROR
            "${path} is not the file of the Debian package ${package} that Chromat was made "
            "with (its SHA-256 is ${_actual}, expected ${_expected}). The fonts converted from "
            "it would differ, and with them every reference image. Install that version of "
            "${package}, or, after checking the reference images by eye, set ${sum_variable} "
            "to the new sum.")
    endif()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${path}")
endfunction()
