# Debian packages: `cpack -G DEB` in a build configured with -DBUILD_SHARED_LIBS=ON and
# -DCMAKE_INSTALL_PREFIX=/usr makes
#   kalendo      the shared libraries, the kalendo program, its menu entry and icon
#   kalendo-dev  the headers, the static-library links, the CMake package and the pkg-config files
#   kalendo-designer  the Qt Designer plugin (in Qt's plugin folder: Designer and QUiLoader find it)
set(CPACK_PACKAGE_NAME kalendo)
set(CPACK_PACKAGE_VENDOR "Kalendo")
set(CPACK_PACKAGE_CONTACT "Kalendo developers <kalendo@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calendar arithmetic on a configurable week-year, with a calendar picker")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL runtime dev designer)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME kalendo)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION utils)
# The libraries' own dependencies (Qt, the C++ runtime), as dpkg-shlibdeps finds them.
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_DEV_PACKAGE_NAME kalendo-dev)
set(CPACK_DEBIAN_DEV_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEV_PACKAGE_DEPENDS "kalendo (= ${PROJECT_VERSION}), qt6-base-dev")
set(CPACK_DEBIAN_DESIGNER_PACKAGE_NAME kalendo-designer)
set(CPACK_DEBIAN_DESIGNER_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_DESIGNER_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_DESIGNER_PACKAGE_DEPENDS "kalendo (= ${PROJECT_VERSION})")
# The plugin needs the widgets' shared library, which is the kalendo package's (above), not an
# installed package's: dpkg-shlibdeps finds it in the build and takes Qt's dependencies alone.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS "${PROJECT_BINARY_DIR}/widgets")
set(CPACK_COMPONENT_RUNTIME_DESCRIPTION "Kalendo: the libraries and the kalendo demonstration program")
set(CPACK_COMPONENT_DEV_DESCRIPTION "Kalendo: headers, CMake package and pkg-config files")
set(CPACK_COMPONENT_DESIGNER_DESCRIPTION "Kalendo: CalendarWidget and DateEdit in Qt Designer and in forms loaded by QUiLoader")
include(CPack)
