# Debian packages: `cpack -G DEB` in a build configured with -DBUILD_SHARED_LIBS=ON and
# -DCMAKE_INSTALL_PREFIX=/usr makes, one per install component (cmake/KalendoInstall.cmake):
#   libkalendo1           the Qt-free shared libraries
#   kalendo-dev           their headers, links, the CMake package and kalendo-dates.pc; needs no Qt
#   kalendo               the picker's, the widgets' and the forms layer's shared libraries, the
#                         kalendo program, its menu entry and icon
#   kalendo-calendar-dev  the picker's and the widgets' headers, links, CMake targets and
#                         kalendo-calendar.pc; brings qt6-base-dev
#   kalendo-designer      the Qt Designer plugin, in Qt's plugin folder, where Designer and
#                         QUiLoader find it
set(CPACK_PACKAGE_NAME kalendo)
set(CPACK_PACKAGE_VENDOR "Kalendo")
set(CPACK_PACKAGE_CONTACT "Kalendo developers <kalendo@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calendar arithmetic on a configurable week-year, with a calendar picker")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION libs)
# The shared libraries' own dependencies (the C++ runtime, Qt), as dpkg-shlibdeps finds them,
# and each package's dependencies on its siblings at this exact version (below).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# With no run path in them, dpkg-shlibdeps finds Kalendo's own libraries in their build folders.
foreach(_kalendo_library kalendo_environment kalendo_datelib kalendo_core kalendo_controls kalendo_dates kalendo_forms kalendo_calendar
                         kalendo_widgets)
  if(TARGET ${_kalendo_library})
    get_target_property(_kalendo_folder ${_kalendo_library} BINARY_DIR)
    list(APPEND CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS "${_kalendo_folder}")
  endif()
endforeach()
set(_kalendo_version "(= ${PROJECT_VERSION})")

set(CPACK_COMPONENTS_ALL libs dev)
set(CPACK_DEBIAN_LIBS_PACKAGE_NAME libkalendo${PROJECT_VERSION_MAJOR})
set(CPACK_COMPONENT_LIBS_DESCRIPTION "Kalendo: the calendar arithmetic's shared libraries (no Qt)")
set(CPACK_DEBIAN_DEV_PACKAGE_NAME kalendo-dev)
set(CPACK_DEBIAN_DEV_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEV_PACKAGE_DEPENDS "libkalendo${PROJECT_VERSION_MAJOR} ${_kalendo_version}")
set(CPACK_COMPONENT_DEV_DESCRIPTION
    "Kalendo: headers, CMake package and pkg-config file of the calendar arithmetic (no Qt)")
if(TARGET kalendo_calendar)
  list(APPEND CPACK_COMPONENTS_ALL calendar calendar-dev)
  set(CPACK_DEBIAN_CALENDAR_PACKAGE_NAME kalendo)
  set(CPACK_DEBIAN_CALENDAR_PACKAGE_SECTION utils)
  set(CPACK_DEBIAN_CALENDAR_PACKAGE_DEPENDS "libkalendo${PROJECT_VERSION_MAJOR} ${_kalendo_version}")
  set(CPACK_COMPONENT_CALENDAR_DESCRIPTION
      "Kalendo: the calendar picker's and widgets' shared libraries and the kalendo demonstration program")
  set(CPACK_DEBIAN_CALENDAR-DEV_PACKAGE_NAME kalendo-calendar-dev)
  set(CPACK_DEBIAN_CALENDAR-DEV_PACKAGE_SECTION libdevel)
  set(CPACK_DEBIAN_CALENDAR-DEV_PACKAGE_DEPENDS "kalendo ${_kalendo_version}, kalendo-dev ${_kalendo_version}, qt6-base-dev")
  set(CPACK_COMPONENT_CALENDAR-DEV_DESCRIPTION
      "Kalendo: headers, CMake targets and pkg-config file of the calendar picker and widgets (Qt 6)")
endif()
if(TARGET kalendo_designer)
  list(APPEND CPACK_COMPONENTS_ALL designer)
  set(CPACK_DEBIAN_DESIGNER_PACKAGE_NAME kalendo-designer)
  set(CPACK_DEBIAN_DESIGNER_PACKAGE_SECTION devel)
  set(CPACK_DEBIAN_DESIGNER_PACKAGE_DEPENDS "kalendo ${_kalendo_version}")
  set(CPACK_COMPONENT_DESIGNER_DESCRIPTION
      "Kalendo: CalendarWidget and DateEdit in Qt Designer and in forms loaded by QUiLoader")
endif()
unset(_kalendo_version)
unset(_kalendo_library)
unset(_kalendo_folder)
include(CPack)
