# Read by cpack when it runs, so it sees the tools of the machine that builds the package.
if(CPACK_GENERATOR STREQUAL "DEB" AND CPACK_DEBIAN_PACKAGE_SHLIBDEPS)
  find_program(VELMO_SHLIBDEPS dpkg-shlibdeps)
  if(NOT VELMO_SHLIBDEPS)
    # Without dpkg-shlibdeps the Qt libraries would be missing from Depends; name them by hand.
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
    string(PREPEND CPACK_DEBIAN_PACKAGE_DEPENDS
      "libqt6widgets6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6core6 (>= 6.4), ")
  endif()
endif()
