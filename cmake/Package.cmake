# The Debian package, made by CPack from what `cmake --install` puts in place: `./dev package`,
# or `cpack -G DEB` in a build folder. The program goes to /usr/games, its libraries to
# /usr/lib/games/outbreak, its assets to /usr/share/outbreak; the libraries it needs from Debian are
# found by dpkg-shlibdeps and named as the package's dependencies.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME outbreak)
set(CPACK_PACKAGE_VENDOR "Outbreak developers")
set(CPACK_PACKAGE_CONTACT "${OUTBREAK_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "third-person zombie shooter")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${OUTBREAK_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# CPack puts the summary above this and indents each line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "A campaign of twenty scripted story levels, played alone or beside a
companion, and an endless level once four are cleared. Between levels the
player buys and upgrades guns, dresses the character, trades gold in the shop
and spins a prize wheel. Plays with the keyboard and mouse or a controller.
.
The program also checks scene files, edits profiles, describes every class a
scene file may name and lets a bot play the levels headless.")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What it loads by name rather than links: OpenGL (through SDL and libepoxy), and the font it
# finds through fontconfig for the window's text.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1, fonts-dejavu-core")
include(CPack)
