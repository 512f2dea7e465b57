# Run by CPack on the staged files of the Debian package: the program moves
# from /usr/bin to /usr/games, where Debian keeps games.
set(staged ${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
file(MAKE_DIRECTORY ${staged}/games)
file(RENAME ${staged}/bin/vorlance ${staged}/games/vorlance)
file(GLOB leftInBin ${staged}/bin/*)
if(NOT leftInBin)
    file(REMOVE_RECURSE ${staged}/bin)
endif()
