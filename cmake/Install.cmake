# An installed copy in the games layout of cmake/Layout.cmake: the program in
# <prefix>/games, its pages and pictures in <prefix>/share/games/tarnel, the
# menu entry, the AppStream data, the icon in the hicolor theme, the man page
# and the changelog. The pages and pictures keep the same places relative to
# one another as beside the build copy.

set(TARNEL_APP_ID soft.kelto.Tarnel)
set(TARNEL_MAINTAINER "kelto soft <tarnel@kelto.invalid>")

install(TARGETS tarnel_installed RUNTIME DESTINATION ${TARNEL_INSTALL_BINDIR})
# Stripped installs (--strip, and the package) also lose the compiler's
# .comment and .note sections, as Debian's own packages do.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment --remove-section=.note
                    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${TARNEL_INSTALL_BINDIR}/tarnel\"
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()")

install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/pages/ DESTINATION ${TARNEL_INSTALL_DATADIR}
        FILES_MATCHING PATTERN "*.htm" PATTERN "*.png")
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/pictures DESTINATION ${TARNEL_INSTALL_DATADIR}
        FILES_MATCHING PATTERN "*.png")

# The window icon is drawn at 32×32; the larger ones are drawn for menus and
# software centres, each at its own size rather than scaled.
install(FILES ${PROJECT_SOURCE_DIR}/assets/pictures/game_icon.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps RENAME tarnel.png)
foreach(size 48 64 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/assets/icons/tarnel-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME tarnel.png)
endforeach()

# The files that carry the version or the release date are made from
# packaging/*.in with the version of project() and TARNEL_RELEASE_DATE.
include(${CMAKE_CURRENT_LIST_DIR}/ReleaseDate.cmake)
set(made ${PROJECT_BINARY_DIR}/packaging)
configure_file(${PROJECT_SOURCE_DIR}/packaging/${TARNEL_APP_ID}.metainfo.xml.in
               ${made}/${TARNEL_APP_ID}.metainfo.xml @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/tarnel.6.in ${made}/tarnel.6 @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in ${made}/changelog @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/lintian-overrides.in ${made}/lintian-overrides @ONLY)
# Debian wants man pages and changelogs gzipped at the highest level and
# without a time stamp, so that the same sources give the same bytes.
find_program(TARNEL_GZIP gzip REQUIRED)
foreach(file tarnel.6 changelog)
  execute_process(COMMAND ${TARNEL_GZIP} -9 -n -f -k ${made}/${file} COMMAND_ERROR_IS_FATAL ANY)
endforeach()

install(FILES ${PROJECT_SOURCE_DIR}/packaging/${TARNEL_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${made}/${TARNEL_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${made}/tarnel.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${made}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tarnel)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tarnel
        RENAME copyright)
install(FILES ${made}/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME tarnel)

include(${CMAKE_CURRENT_LIST_DIR}/Package.cmake)
