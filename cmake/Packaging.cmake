# Installs the program as a desktop application (menu entry, icons, AppStream metadata, the colour
# files and a launcher) and describes its Debian package for CPack.
if(NOT VELMO_BUILD_GUI)
  return()
endif()

set(VELMO_APP_ID es.velmo.Mezcla)
set(velmo_packaging "${PROJECT_SOURCE_DIR}/packaging")

# The installed copies of the colour files; the launcher copies them into each user's own folder.
install(FILES "${PROJECT_SOURCE_DIR}/data/colora" "${PROJECT_SOURCE_DIR}/data/colorpre"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/velmo")

# The launcher finds the colour files relative to itself, so that the tree still works when it is
# installed under another prefix or unpacked somewhere else.
if(IS_ABSOLUTE "${CMAKE_INSTALL_BINDIR}" OR IS_ABSOLUTE "${CMAKE_INSTALL_DATADIR}")
  set(VELMO_DATA "${CMAKE_INSTALL_FULL_DATADIR}/velmo")
else()
  file(RELATIVE_PATH velmo_bin_to_data "/${CMAKE_INSTALL_BINDIR}" "/${CMAKE_INSTALL_DATADIR}/velmo")
  set(VELMO_DATA "$here/${velmo_bin_to_data}")
endif()
configure_file("${velmo_packaging}/velmo-lanzador.in" "${PROJECT_BINARY_DIR}/packaging/velmo-lanzador"
  @ONLY)
install(PROGRAMS "${PROJECT_BINARY_DIR}/packaging/velmo-lanzador"
  DESTINATION "${CMAKE_INSTALL_BINDIR}")

install(FILES "${velmo_packaging}/${VELMO_APP_ID}.desktop"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${velmo_packaging}/${VELMO_APP_ID}.metainfo.xml"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
foreach(size IN ITEMS 16 32 48 256)
  install(FILES "${PROJECT_SOURCE_DIR}/assets/icon${size}.png"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps"
    RENAME "${VELMO_APP_ID}.png")
endforeach()
install(FILES "${velmo_packaging}/copyright" DESTINATION "${CMAKE_INSTALL_DOCDIR}")

# The program links only the system's libraries; the $ORIGIN search path that Qt's project setup
# gives every target would let a stray library beside the program be loaded instead.
set_property(TARGET velmo PROPERTY INSTALL_RPATH "")

# The Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmo)
set(CPACK_PACKAGE_VENDOR "Desarrolladores de Mezcla de colores Velmo")
# The project has no address of its own to give, so the package names no homepage, and its
# Maintainer is whoever builds and hands it out: a school sets its own with
# -DVELMO_PACKAGE_CONTACT="Nombre <correo>".
set(VELMO_PACKAGE_CONTACT "Desarrolladores de Mezcla de colores Velmo" CACHE STRING
  "The Debian package's Maintainer: the name and address of whoever builds and hands it out")
set(CPACK_PACKAGE_CONTACT "${VELMO_PACKAGE_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "programa para enseñar cómo se mezclan la luz y las tintas")
set(CPACK_PACKAGE_DESCRIPTION [=[
Mezcla de colores Velmo enseña en clase cómo se mezclan los colores, con dos
experimentos en una sola ventana: tres luces, roja, verde y azul, que se suman
en un ojo (mezcla aditiva), y tres tintas, magenta, amarilla y cian, que se
mezclan en una cubeta (mezcla sustractiva).

Una paleta guarda hasta 22 colores y muestra 11 ejemplos; un clic en un color
lo lleva a las luces y propone las tintas que lo darían. Un texto de teoría
explica las dos mezclas.]=])
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The Qt libraries come from dpkg-shlibdeps (see the project config file). The platform plugins are
# loaded at run time, so no linker dependency names them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)
# The window's layout is drawn for fonts with the metrics of the classic sans serif.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-liberation)
set(CPACK_PROJECT_CONFIG_FILE "${velmo_packaging}/cpack_project_config.cmake")

set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/\\\\.cache/" "/build[^/]*/")
include(CPack)
