# A desktop install: the programs in bin/, their read-only data in share/lumen/ (the programs look there,
# beside themselves, before the build's own folders), a menu entry and an icon. `cpack -G DEB` packs the same
# tree as a Debian package.
include(GNUInstallDirs)

install(TARGETS lumen lumen-server lumen-save RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/content/ DESTINATION ${CMAKE_INSTALL_DATADIR}/lumen/content
        PATTERN "README.md" EXCLUDE)
install(DIRECTORY ${PROJECT_BINARY_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/lumen/assets)
install(FILES ${PROJECT_SOURCE_DIR}/cmake/lumen.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_BINARY_DIR}/assets/sprites/app_icon.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps RENAME lumen.png)

set(CPACK_PACKAGE_NAME lumen)
set(CPACK_PACKAGE_VENDOR "Lumen")
set(CPACK_PACKAGE_CONTACT "Lumen developers <lumen@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Idle trading-card game: buy packs, tear them open, keep every card")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The shared libraries are found by dpkg-shlibdeps; the fonts are read at run time, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-noto-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk")
include(CPack)
