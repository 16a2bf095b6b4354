# Where an installed copy of the game puts its program and its files. The
# defaults are the games layout Debian and the FHS give games: the program in
# <prefix>/games, its pages and pictures in <prefix>/share/games/tarnel.
# A packager may choose others; the program is told at build time where its
# files lie relative to its own folder, so the prefix itself can still be
# chosen at install time (cmake --install --prefix).
set(TARNEL_INSTALL_BINDIR games CACHE STRING
    "Where the game's program is installed, relative to the prefix")
set(TARNEL_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/games/tarnel CACHE STRING
    "Where the game's pages and pictures are installed, relative to the prefix")

foreach(dir BINDIR DATADIR)
  if(IS_ABSOLUTE "${TARNEL_INSTALL_${dir}}")
    set(full_${dir} "${TARNEL_INSTALL_${dir}}")
  else()
    set(full_${dir} "${CMAKE_INSTALL_PREFIX}/${TARNEL_INSTALL_${dir}}")
  endif()
endforeach()
# What the installed program adds to its own folder to reach its files,
# "../share/games/tarnel" by default.
file(RELATIVE_PATH TARNEL_DATA_FROM_PROGRAM "${full_BINDIR}" "${full_DATADIR}")
