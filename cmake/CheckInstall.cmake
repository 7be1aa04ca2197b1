# Run by ctest: installs the build into a scratch prefix and checks the
# program, the desktop entry and the icon landed where desktops look.
if(NOT BUILD_DIR OR NOT SCHEME)
  message(FATAL_ERROR "BUILD_DIR and SCHEME are required")
endif()
set(prefix ${BUILD_DIR}/install-check)
file(REMOVE_RECURSE ${prefix})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${output}")
endif()

include(GNUInstallDirs)
set(program ${prefix}/${CMAKE_INSTALL_BINDIR}/canyon-guide)
set(entry ${prefix}/${CMAKE_INSTALL_DATADIR}/applications/canyon-guide.desktop)
set(icon ${prefix}/${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps/canyon-guide.png)
# The browser engine's and the network stack's libraries, where the program
# looks for them.
if(NOT LIBDIR)
  set(LIBDIR ${CMAKE_INSTALL_LIBDIR})
endif()
set(webview ${prefix}/${LIBDIR}/libcanyon_webview.so)
set(net ${prefix}/${LIBDIR}/libcanyon_net.so)
foreach(file ${program} ${entry} ${icon} ${webview} ${net})
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "not installed: ${file}\n${output}")
  endif()
endforeach()
execute_process(COMMAND test -x ${program} RESULT_VARIABLE not_executable)
if(not_executable)
  message(FATAL_ERROR "the installed program is not executable")
endif()

# Whole lines; the entry's own ";" must not be read as list separators.
file(READ ${entry} text)
set(text "\n${text}")
foreach(wanted "[Desktop Entry]" "Type=Application" "Exec=canyon-guide %u" "Icon=canyon-guide"
               "MimeType=x-scheme-handler/${SCHEME};")
  string(FIND "${text}" "\n${wanted}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the desktop entry lacks the line \"${wanted}\":\n${text}")
  endif()
endforeach()

file(READ ${icon} head LIMIT 24 HEX)
# PNG signature, then the IHDR size: 256 x 256.
if(NOT head MATCHES "^89504e470d0a1a0a0000000d4948445200000100" OR NOT head MATCHES "00000100$")
  message(FATAL_ERROR "the icon is not a 256 x 256 PNG: ${head}")
endif()

find_program(validate desktop-file-validate)
if(validate)
  execute_process(COMMAND ${validate} ${entry} RESULT_VARIABLE invalid OUTPUT_VARIABLE report ERROR_VARIABLE report)
  if(invalid)
    message(FATAL_ERROR "desktop-file-validate:\n${report}")
  endif()
endif()
file(REMOVE_RECURSE ${prefix})
message(STATUS "installed: ${program}, ${entry}, ${icon}")
