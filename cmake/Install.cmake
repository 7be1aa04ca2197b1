# Installs the app for the desktop: the program, its desktop entry, which
# registers the app's address scheme so that links of it open the app, and
# its icon. The pictures and data files are still read from the build tree
# (or from CANYON_RESOURCES).
include(GNUInstallDirs)

set(CANYON_DESKTOP_FILE ${CMAKE_BINARY_DIR}/generated/canyon-guide.desktop)
configure_file(${CMAKE_SOURCE_DIR}/cmake/canyon-guide.desktop.in ${CANYON_DESKTOP_FILE} @ONLY)

install(TARGETS canyon-guide RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The browser engine's library, loaded on the first web view.
install(TARGETS canyon_webview LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
# The network stack's library, loaded on the first request.
install(TARGETS canyon_net LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(FILES ${CANYON_DESKTOP_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/resources/images/AppIcon@2x.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps
        RENAME canyon-guide.png)

# `cmake --install` into a scratch prefix puts the three files in place.
add_test(NAME install.DesktopEntry
         COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} -DSCHEME=${CANYON_OPEN_URL_SCHEME}
                 -DLIBDIR=${CMAKE_INSTALL_LIBDIR}
                 -P ${CMAKE_SOURCE_DIR}/cmake/CheckInstall.cmake)

# The shell tests start the program itself as a second instance.
if(TARGET tests_shell)
  add_dependencies(tests_shell canyon-guide)
endif()

# The program starts without the browser engine: neither it nor anything it
# links loads a QtWebEngine library before the first web view.
add_test(NAME build.ProgramDoesNotLinkWebEngine
         COMMAND sh -c "ldd \"$1\" >/dev/null && ! ldd \"$1\" | grep -i webengine" check $<TARGET_FILE:canyon-guide>)

# A start shows the home screen without loading the browser engine at all.
add_test(NAME launch.FirstFrameWithoutBrowserEngine
         COMMAND sh -c "mkdir -p -m 700 \"$XDG_RUNTIME_DIR\" && out=$(\"$1\" --push '{\"aps\":{}}' --server 127.0.0.1:9) && echo \"$out\" && echo \"$out\" | grep -q 'web-engine-loaded=0'"
                 check $<TARGET_FILE:canyon-guide>)
set_tests_properties(launch.FirstFrameWithoutBrowserEngine PROPERTIES
  TIMEOUT 120
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;CANYON_FIRST_FRAME_EXIT=1;HOME=${CMAKE_BINARY_DIR}/launch-check;XDG_DATA_HOME=${CMAKE_BINARY_DIR}/launch-check/data;XDG_CACHE_HOME=${CMAKE_BINARY_DIR}/launch-check/cache;XDG_CONFIG_HOME=${CMAKE_BINARY_DIR}/launch-check/config;XDG_RUNTIME_DIR=${CMAKE_BINARY_DIR}/launch-check/runtime;DBUS_SESSION_BUS_ADDRESS=")
