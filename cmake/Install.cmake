# What `cmake --install` puts where: the program, its desktop integration, its manual page, its
# documentation and the sample models and tasks.

install(TARGETS kvadrilon RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES ${PROJECT_SOURCE_DIR}/data/io.github.kvadrilon.Kvadrilon.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/data/io.github.kvadrilon.Kvadrilon.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The task file's type, which the desktop entry opens.
install(FILES ${PROJECT_SOURCE_DIR}/data/io.github.kvadrilon.Kvadrilon.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)

# The PNG icons the program is built with (src/CMakeLists.txt), for the menus and docks that do
# not draw SVG, and the SVG they are made from.
get_target_property(icon_svg kvadrilon KVADRILON_ICON_SVG)
get_target_property(icon_dir kvadrilon KVADRILON_ICON_DIR)
get_target_property(icon_sizes kvadrilon KVADRILON_ICON_SIZES)
foreach(size IN LISTS icon_sizes)
    install(FILES ${icon_dir}/${size}x${size}/kvadrilon.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${icon_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# Manual page and changelog go in compressed with gzip -9n: maximal and without a time stamp, so
# that the same sources give the same bytes.
find_program(GZIP gzip REQUIRED)
function(kvadrilon_gzip source output)
    get_filename_component(name ${source} NAME)
    set(copy ${PROJECT_BINARY_DIR}/gzip/${name})
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
        COMMAND ${GZIP} -9nf ${copy}
        COMMAND ${CMAKE_COMMAND} -E rename ${copy}.gz ${output}
        DEPENDS ${source}
        COMMENT "Compressing ${name}")
endfunction()

configure_file(${PROJECT_SOURCE_DIR}/data/kvadrilon.1.in ${PROJECT_BINARY_DIR}/man/kvadrilon.1 @ONLY)
set(manual_page ${PROJECT_BINARY_DIR}/man/kvadrilon.1.gz)
kvadrilon_gzip(${PROJECT_BINARY_DIR}/man/kvadrilon.1 ${manual_page})
install(FILES ${manual_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The package's name, not the project's capitalised one that CMAKE_INSTALL_DOCDIR would use.
set(KVADRILON_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/kvadrilon)
set(changelog ${PROJECT_BINARY_DIR}/doc/changelog.gz)
kvadrilon_gzip(${PROJECT_SOURCE_DIR}/packaging/changelog ${changelog})
add_custom_target(kvadrilon_docs ALL DEPENDS ${manual_page} ${changelog})

# The Debian copyright file in its machine-readable format, built from LICENSE so that the two
# cannot disagree: the holder from its copyright line, the licence text from the rest.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)
file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
if(NOT licence MATCHES "^Copyright \\(c\\) ([^\n]+)\n\n(.+[^\n])\n*$")
    message(FATAL_ERROR "LICENSE does not open with a 'Copyright (c) ...' line and a blank line")
endif()
set(KVADRILON_COPYRIGHT ${CMAKE_MATCH_1})
# In the copyright file a licence text is indented by one space, and its empty lines are " .".
string(REPLACE "\n\n" "\n.\n" licence_text "${CMAKE_MATCH_2}")
string(REPLACE "\n" "\n " licence_text " ${licence_text}")
set(KVADRILON_LICENCE_TEXT "${licence_text}")
configure_file(${PROJECT_SOURCE_DIR}/packaging/copyright.in ${PROJECT_BINARY_DIR}/doc/copyright
    @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/doc/copyright ${changelog} DESTINATION ${KVADRILON_DOCDIR})

install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/
    DESTINATION ${CMAKE_INSTALL_DATADIR}/kvadrilon/examples
    FILES_MATCHING PATTERN "*.asc" PATTERN "*.ktask")
