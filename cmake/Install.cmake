# An installed copy in the GNU layout Debian expects: the program in bin/,
# its pages and pictures in share/tarnel/ (found there at run time through
# ../share/tarnel), the menu entry, the AppStream data and the icon in the
# hicolor theme. The pages and pictures keep the same places relative to one
# another as in the build folder, where they lie beside the program.

set(TARNEL_APP_ID soft.kelto.Tarnel)
set(TARNEL_DATA_DIR ${CMAKE_INSTALL_DATADIR}/tarnel)

if(TARGET tarnel)
  install(TARGETS tarnel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/pages/ DESTINATION ${TARNEL_DATA_DIR}
        FILES_MATCHING PATTERN "*.htm" PATTERN "*.png")
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/pictures DESTINATION ${TARNEL_DATA_DIR}
        FILES_MATCHING PATTERN "*.png")

install(FILES ${PROJECT_SOURCE_DIR}/packaging/${TARNEL_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${TARNEL_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/tarnel.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tarnel
        RENAME copyright)

# The window icon is drawn at 32×32; the larger ones are drawn for menus and
# software centres, each at its own size rather than scaled.
install(FILES ${PROJECT_SOURCE_DIR}/assets/pictures/game_icon.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps RENAME tarnel.png)
foreach(size 48 64 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/assets/icons/tarnel-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME tarnel.png)
endforeach()

include(${CMAKE_CURRENT_LIST_DIR}/Package.cmake)

# The check that installs into a scratch prefix and builds the package.
if(EXISTS ${PROJECT_SOURCE_DIR}/tests/install/CMakeLists.txt)
  add_subdirectory(${PROJECT_SOURCE_DIR}/tests/install ${PROJECT_BINARY_DIR}/tests/install)
endif()
