# Where `cmake --install` puts the suite: the standard folders of GNUInstallDirs,
# all relative to the prefix, plus the suite's shared data folder.
include(GNUInstallDirs)
set(SUITE_INSTALL_DATA_DIR ${CMAKE_INSTALL_DATADIR}/heraldique)
set(SUITE_INSTALL_SERVER_DIR ${SUITE_INSTALL_DATA_DIR}/server)
set(SUITE_INSTALL_FULL_SERVER_DIR ${CMAKE_INSTALL_FULL_DATADIR}/heraldique/server)
