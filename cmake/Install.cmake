# Installs the app for the desktop: the program, its desktop entry, which
# registers the app's address scheme so that links of it open the app, and
# its icon. The pictures and data files are still read from the build tree
# (or from CANYON_RESOURCES).
include(GNUInstallDirs)

set(CANYON_DESKTOP_FILE ${CMAKE_BINARY_DIR}/generated/canyon-guide.desktop)
configure_file(${CMAKE_SOURCE_DIR}/cmake/canyon-guide.desktop.in ${CANYON_DESKTOP_FILE} @ONLY)

install(TARGETS canyon-guide RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CANYON_DESKTOP_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/resources/images/AppIcon@2x.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps
        RENAME canyon-guide.png)

# `cmake --install` into a scratch prefix puts the three files in place.
add_test(NAME install.DesktopEntry
         COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} -DSCHEME=${CANYON_OPEN_URL_SCHEME}
                 -P ${CMAKE_SOURCE_DIR}/cmake/CheckInstall.cmake)

# The shell tests start the program itself as a second instance.
if(TARGET tests_shell)
  add_dependencies(tests_shell canyon-guide)
endif()
