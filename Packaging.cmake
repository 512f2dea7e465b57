# The Debian package: `cpack -G DEB` in the build directory. The libraries
# come from dpkg-shlibdeps; the fonts the program draws with and Qt's X11
# platform plugin, which Qt only recommends, are named here, as no library
# pulls them in and the program cannot show its window without them.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vorlance)
set(CPACK_PACKAGE_VENDOR "The Vorlance Test developers")
set(CPACK_PACKAGE_CONTACT "The Vorlance Test developers <vorlance@example.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "humorous self-rating quiz of 50 questions")
# CPack puts the summary in front, as the Description's first line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "The Vorlance Test asks fifty cheeky questions about drinking, drugs, sex and
other misdeeds in one small window, keeping a running score in the status
bar. Some questions carry bonus parts or ask for a number of days. After the
last question a page of score bands says where the total puts the player.
.
The questions are meant for adults.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PROJECT_HOMEPAGE_URL}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, qt6-qpa-plugins")
# Qt follows GNOME's style (Adwaita, Adwaita-dark) only through its GTK
# platform theme, which a GNOME installation does not otherwise have; other
# desktops do without it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-gtk-platformtheme)
# Debian keeps games in /usr/games; an install into any other prefix keeps
# the program in bin, where the user's PATH finds it.
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/data/InstallAsGame.cmake)
include(CPack)
