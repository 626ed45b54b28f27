# Desktop integration files, sample models and the Debian package (cpack -G DEB).

# PNG icons for the menus and docks that do not draw SVG, made from the one SVG at build time.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(KVADRILON_ICON_SVG ${PROJECT_SOURCE_DIR}/data/kvadrilon.svg)
set(KVADRILON_ICON_SIZES 48 128)
set(icon_files)
foreach(size IN LISTS KVADRILON_ICON_SIZES)
    set(png ${PROJECT_BINARY_DIR}/icons/${size}x${size}/kvadrilon.png)
    add_custom_command(OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/icons/${size}x${size}
        COMMAND ${RSVG_CONVERT} --width=${size} --height=${size} --output=${png}
            ${KVADRILON_ICON_SVG}
        DEPENDS ${KVADRILON_ICON_SVG}
        COMMENT "Rendering the ${size}x${size} icon")
    list(APPEND icon_files ${png})
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(kvadrilon_icons ALL DEPENDS ${icon_files})

# qt_standard_project_setup points the installed program at $ORIGIN/../lib; ours ships no
# libraries there, and Debian's loader finds Qt where the system keeps it.
set_property(TARGET kvadrilon PROPERTY INSTALL_RPATH "")

install(FILES ${PROJECT_SOURCE_DIR}/data/io.github.kvadrilon.Kvadrilon.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/
    DESTINATION ${CMAKE_INSTALL_DATADIR}/kvadrilon/examples
    FILES_MATCHING PATTERN "*.asc")

set(CPACK_PACKAGE_NAME kvadrilon)
set(CPACK_PACKAGE_VENDOR "The Kvadrilon developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "tool for learning 3D affine transformations on a wireframe model")
set(CPACK_PACKAGE_DESCRIPTION
    "Kvadrilon opens a wireframe model of twelve line segments, draws it in an
oblique projection with a red, green and blue axis marker, and applies
translations, scaling, rotations about the axes and rotations about a line
to it, one step at a time. Sample models are in /usr/share/kvadrilon/examples.")
set(CPACK_PACKAGE_CONTACT "The Kvadrilon developers")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
# The dependencies are what dpkg-shlibdeps finds the program linked against; Qt's xcb platform
# plugin ships in libqt6gui6, which that already names.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

include(CPack)
