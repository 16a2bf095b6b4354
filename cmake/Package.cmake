# `cpack -G DEB` in the build folder makes tarnel_<version>_<arch>.deb.
# dpkg-shlibdeps finds the Qt 6 and C++ libraries the program links; what it
# cannot see is named here: the platform plugins Qt loads at run time, Qt's
# own Japanese texts for the system message boxes (はい, いいえ) and the Gothic
# font the windows are drawn in.

set(CPACK_PACKAGE_NAME tarnel)
set(CPACK_PACKAGE_VENDOR "kelto soft")
set(CPACK_PACKAGE_CONTACT "${TARNEL_MAINTAINER}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "turn-based war game in third-century China, Japanese interface")
set(CPACK_PACKAGE_DESCRIPTION
    "A small single-player, turn-based war game for a desktop window. Three lords\n\
and four neutral provinces share a map of fourteen provinces from the spring\n\
of 210; choose a lord and unite them all. The interface is in Japanese.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n, fonts-ipafont-gothic")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "fonts-noto-cjk")

set(CPACK_GENERATOR DEB)
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "/build/;/build-.*/;/\\\\.git/;/out/")
include(CPack)
