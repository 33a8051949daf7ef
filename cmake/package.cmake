# SPDX-FileCopyrightText: 2026 Gorvani
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package: cpack -G DEB in the build folder.
# Its Depends come from dpkg-shlibdeps (the libraries the program links)
# plus what it needs at run time without linking: fonts with full Vietnamese
# coverage for the design fonts (Liberation stands in for Times New Roman and
# Arial, DejaVu for Tahoma). Speech is recommended, not required: without it
# the narrator is silent and its balloon still shows the text.

# The manual pages and the changelog go in compressed, as Debian wants them.
find_program(KT_GZIP gzip)
set(KT_DOC_FILES)
if(KT_GZIP)
  foreach(page keytrava.1 keytrava-make-exercises.1 keytrava-classroom.1)
    add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/dist/${page}.gz
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/dist
      COMMAND ${KT_GZIP} -9n -c ${CMAKE_SOURCE_DIR}/dist/${page} > ${CMAKE_BINARY_DIR}/dist/${page}.gz
      DEPENDS ${CMAKE_SOURCE_DIR}/dist/${page} VERBATIM)
    list(APPEND KT_DOC_FILES ${CMAKE_BINARY_DIR}/dist/${page}.gz)
  endforeach()
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/dist/changelog.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/dist
    COMMAND ${KT_GZIP} -9n -c ${CMAKE_SOURCE_DIR}/dist/changelog > ${CMAKE_BINARY_DIR}/dist/changelog.gz
    DEPENDS ${CMAKE_SOURCE_DIR}/dist/changelog VERBATIM)
  list(APPEND KT_DOC_FILES ${CMAKE_BINARY_DIR}/dist/changelog.gz)
  add_custom_target(kt_docs ALL DEPENDS ${KT_DOC_FILES})
  install(FILES ${CMAKE_BINARY_DIR}/dist/keytrava.1.gz ${CMAKE_BINARY_DIR}/dist/keytrava-make-exercises.1.gz
    ${CMAKE_BINARY_DIR}/dist/keytrava-classroom.1.gz
    DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${CMAKE_BINARY_DIR}/dist/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
else()
  install(FILES dist/keytrava.1 dist/keytrava-make-exercises.1 dist/keytrava-classroom.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()
install(FILES dist/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_PACKAGE_NAME keytrava)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Gorvani")
set(CPACK_PACKAGE_CONTACT "Gorvani <keytrava@gorvani.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "typing tutor for Vietnamese (VNI and TELEX)")
set(CPACK_PACKAGE_DESCRIPTION "Keytrava teaches touch typing on a PC keyboard and both common ways of
typing Vietnamese marks, VNI and TELEX: keyboard lessons with an
on-screen keyboard and narrated demonstrations, timed practice on
exercise files, and a game of Vietnamese proverbs. It brings its own
VNI/TELEX input layer.")
set(CPACK_PACKAGE_FILE_NAME keytrava_${PROJECT_VERSION}_amd64)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The SQLite driver of Qt Sql is a plug-in loaded at run time, which
# dpkg-shlibdeps cannot see.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-dejavu-core, libqt6sql6-sqlite")
# Qt's PostgreSQL driver is what the classroom reaches the school's server
# through; without it the program keeps progress on the computer only.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "speech-dispatcher, speech-dispatcher-espeak-ng, espeak-ng, fonts-noto-core, libqt6sql6-psql")
# Single words for the drills made for each learner, when installed; the
# classroom's server, on the school's own machine.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "hunspell-vi, postgresql")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_GENERATOR DEB)
include(CPack)
