# The Debian package (cpack -G DEB) of what cmake/Install.cmake installs.

# The maintainer, "Name <address>": KVADRILON_MAINTAINER when given, else Debian's DEBFULLNAME and
# DEBEMAIL (DEBEMAIL may hold the whole "Name <address>" itself), else the project's own.
set(KVADRILON_MAINTAINER "" CACHE STRING
    "Maintainer of the Debian package, as \"Name <address>\" (default from DEBFULLNAME/DEBEMAIL)")
if(KVADRILON_MAINTAINER)
    set(maintainer "${KVADRILON_MAINTAINER}")
elseif(DEFINED ENV{DEBEMAIL} AND "$ENV{DEBEMAIL}" MATCHES "<")
    set(maintainer "$ENV{DEBEMAIL}")
elseif(DEFINED ENV{DEBFULLNAME} AND DEFINED ENV{DEBEMAIL})
    set(maintainer "$ENV{DEBFULLNAME} <$ENV{DEBEMAIL}>")
else()
    set(maintainer "The Kvadrilon developers <dev@kvadrilon.invalid>")
endif()
if(NOT maintainer MATCHES "^[^<>@]*[^<>@ ] <[^<>@ ]+@[^<>@ ]+>$")
    message(FATAL_ERROR "The package maintainer '${maintainer}' is not of the form 'Name <address>'")
endif()

set(CPACK_PACKAGE_NAME kvadrilon)
set(CPACK_PACKAGE_VENDOR "The Kvadrilon developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "tool for learning 3D affine transformations on a wireframe model")
set(CPACK_PACKAGE_DESCRIPTION
    "Kvadrilon opens a wireframe model of twelve line segments, draws it in an
oblique projection with a red, green and blue axis marker, and applies
translations, scaling, rotations about the axes and rotations about a line
to it, one step at a time. Sample models are in /usr/share/kvadrilon/examples.")
set(CPACK_PACKAGE_CONTACT "${maintainer}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${maintainer}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
# The dependencies are what dpkg-shlibdeps finds the program linked against; Qt's xcb platform
# plugin ships in libqt6gui6, which that already names.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own dialogs and buttons in Slovak when the program speaks Slovak; the program's own
# catalogs are built into it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)

include(CPack)
