# The Debian package: `cpack -G DEB` in the build directory. The libraries
# come from dpkg-shlibdeps; the fonts the program draws with and Qt's X11
# platform plugin, which Qt only recommends, are named here, as no library
# pulls them in and the program cannot show its window without them.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vorlance)
set(CPACK_PACKAGE_VENDOR "The Vorlance Test developers")
set(CPACK_PACKAGE_CONTACT "The Vorlance Test developers <vorlance@example.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, qt6-qpa-plugins")
include(CPack)
