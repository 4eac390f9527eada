# The Debian package, made from the build by `cpack -G DEB` (run in the
# build directory, or `cpack --config build/CPackConfig.cmake`).
#
# It holds the components "data" (icons, metainfo, manual page) and
# "debian": the game in /usr/games, as Debian keeps its games, a menu entry
# that starts it from there, and the copyright and changelog every Debian
# package carries. The "debian" rules are left out of a plain
# `cmake --install`, which keeps the game in bin/.

set(ZZ_DEB_MAINTAINER "The Zigzard 2 developers <zigzard2@example.org>")
set(ZZ_DEB_RELEASE 1)
set(ZZ_DEB_VERSION ${PROJECT_VERSION}-${ZZ_DEB_RELEASE})

install(TARGETS zigzard2 RUNTIME DESTINATION games COMPONENT debian EXCLUDE_FROM_ALL)
# cpack strips the game (CPACK_STRIP_FILES) but leaves the compiler's notes.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/games/zigzard2\" COMMAND_ERROR_IS_FATAL ANY)
  endif()" COMPONENT debian EXCLUDE_FROM_ALL)

# The menu entry, with the full path of the game: /usr/games need not be
# on the PATH the desktop session starts programs with.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/resources/zigzard2.desktop)
file(READ ${PROJECT_SOURCE_DIR}/resources/zigzard2.desktop zz_desktop)
string(REGEX REPLACE "\nExec=zigzard2\n" "\nExec=/usr/games/zigzard2\n" zz_deb_desktop "${zz_desktop}")
if(zz_deb_desktop STREQUAL zz_desktop)
  message(FATAL_ERROR "resources/zigzard2.desktop has no line Exec=zigzard2")
endif()
file(WRITE ${PROJECT_BINARY_DIR}/debian/${ZZ_APP_ID}.desktop "${zz_deb_desktop}")
install(FILES ${PROJECT_BINARY_DIR}/debian/${ZZ_APP_ID}.desktop
  DESTINATION share/applications COMPONENT debian EXCLUDE_FROM_ALL)

configure_file(packaging/debian/changelog.in debian/changelog.Debian @ONLY)
add_custom_command(OUTPUT debian/changelog.Debian.gz
  COMMAND gzip -9 -n -c debian/changelog.Debian > debian/changelog.Debian.gz
  DEPENDS ${PROJECT_BINARY_DIR}/debian/changelog.Debian VERBATIM)
add_custom_target(debian_changelog ALL DEPENDS debian/changelog.Debian.gz)
install(FILES packaging/debian/copyright ${PROJECT_BINARY_DIR}/debian/changelog.Debian.gz
  DESTINATION share/doc/zigzard2 COMPONENT debian EXCLUDE_FROM_ALL)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zigzard2)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${ZZ_DEB_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "arcade game: block the other snakes until they die")
set(CPACK_PACKAGE_DESCRIPTION
  "Zigzard 2 is an arcade game for one or two players, in French, English,
German, Spanish, Italian and Brazilian Portuguese (as the desktop's language
chooses). Up to eight coloured snakes crawl over a board of 30 by 20 cells.
A snake grows by one cell at every step while the cell ahead of it is free;
when it is blocked, its tail retracts toward its head, and a snake that
loses its last cell dies. One player steers the blue snake against the
computer's snakes, level after level; two players share one keyboard. Four
arenas, three difficulties and three timed modes: swap, moving walls and
fire.")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL data debian)
set(CPACK_DEBIAN_PACKAGE_NAME zigzard2)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${ZZ_DEB_RELEASE})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ZZ_DEB_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The game opens SDL once a controller shows (not linked, to keep its
# start-up): dpkg-shlibdeps cannot see it, so it is named here; 2.24
# brought the controllers' device paths. Controllers are optional (the game
# runs without SDL, and says why they are off when one is plugged in), so
# the package recommends it rather than depending on it.
if(TARGET SDL2::SDL2)
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libsdl2-2.0-0 (>= 2.24)")
endif()
include(CPack)
