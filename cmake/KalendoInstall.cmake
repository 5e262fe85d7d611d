# What `cmake --install` puts in the prefix: the public headers, the libraries, the kalendo
# program, the CMake package Kalendo and the pkg-config file of its Qt-free part.
#
#   include/kalendo/...           public headers, included as <kalendo/...> from include/
#   lib/                          the libraries
#   lib/cmake/Kalendo/            KalendoConfig.cmake, KalendoConfigVersion.cmake, the export sets
#   lib/pkgconfig/kalendo-dates.pc
#   bin/kalendo
#   share/kalendo/translations/kalendo_*.qm   the widgets' catalogues (also built into them)
#   lib/<multiarch>/qt6/plugins/designer/libkalendo_designer.so   the Qt Designer plugin
#   share/applications/kalendo.desktop, share/icons/hicolor/scalable/apps/kalendo.svg
#
# Only the headers listed here are installed; the others (detail helpers, the week-year
# arithmetic of kalendo/dates/) are the libraries' own business.

include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(KALENDO_INSTALL_INCLUDEDIR "${CMAKE_INSTALL_INCLUDEDIR}")
set(KALENDO_INSTALL_CMAKEDIR "${CMAKE_INSTALL_LIBDIR}/cmake/Kalendo")

# Installs headers given relative to the project root under the same relative path.
function(kalendo_install_headers)
  foreach(header IN LISTS ARGN)
    get_filename_component(folder "${header}" DIRECTORY)
    install(FILES "${PROJECT_SOURCE_DIR}/${header}" DESTINATION "${KALENDO_INSTALL_INCLUDEDIR}/${folder}"
            COMPONENT dev)
  endforeach()
endfunction()

# Gives installed targets their public name in the package (Kalendo::<name>), the installed
# include root, C++20 for their users (the headers need it), and position-independent code so
# that they also link into shared libraries.
function(kalendo_prepare_for_export)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "" "TARGETS;NAMES")
  foreach(target name IN ZIP_LISTS arg_TARGETS arg_NAMES)
    # INSTALL_RPATH: built as shared libraries, they find each other where they are installed.
    # VERSION and SOVERSION: shared libraries carry libkalendo_<name>.so.<major> as their SONAME.
    set_target_properties(${target} PROPERTIES EXPORT_NAME ${name} POSITION_INDEPENDENT_CODE ON
                                               INSTALL_RPATH "$ORIGIN" VERSION ${PROJECT_VERSION}
                                               SOVERSION ${PROJECT_VERSION_MAJOR})
    target_include_directories(${target} PUBLIC $<INSTALL_INTERFACE:${KALENDO_INSTALL_INCLUDEDIR}>)
    target_compile_features(${target} PUBLIC cxx_std_20)
  endforeach()
endfunction()

# Installs the libraries and their export set <exportSet>.cmake, with the namespace Kalendo::.
function(kalendo_install_export exportSet)
  # The shared libraries are the runtime package's; their links, the static libraries and the
  # CMake files the development package's.
  install(TARGETS ${ARGN}
    EXPORT ${exportSet}
    ARCHIVE DESTINATION "${CMAKE_INSTALL_LIBDIR}" COMPONENT dev
    LIBRARY DESTINATION "${CMAKE_INSTALL_LIBDIR}" COMPONENT runtime NAMELINK_COMPONENT dev
    RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}" COMPONENT runtime)
  install(EXPORT ${exportSet}
    NAMESPACE Kalendo::
    DESTINATION "${KALENDO_INSTALL_CMAKEDIR}"
    COMPONENT dev)
endfunction()

# --- Kalendo::dates: the date library, the control interfaces and clsDateUtilities (no Qt) ---

kalendo_prepare_for_export(
  TARGETS kalendo_datelib kalendo_core kalendo_controls kalendo_dates
  NAMES   datelib         core         controls         dates)

kalendo_install_headers(
  kalendo/Age.h
  kalendo/MonthModel.h
  kalendo/Week.h
  kalendo/WorkCalendar.h
  kalendo/platform/datelib/ByRef.h
  kalendo/platform/datelib/Conversions.h
  kalendo/platform/datelib/DateError.h
  kalendo/platform/datelib/DateFunctions.h
  kalendo/platform/datelib/DateValue.h
  kalendo/platform/datelib/Environment.h
  kalendo/platform/datelib/Variant.h
  kalendo/platform/controls/ListControl.h
  kalendo/platform/controls/SendKeys.h
  kalendo/platform/controls/TextControl.h
  kalendo/dates/clsDateUtilities.h)

kalendo_install_export(KalendoDatesTargets kalendo_datelib kalendo_core kalendo_controls kalendo_dates)

# --- Kalendo::calendar: the widgets and the picker's entry points (Qt 6 Widgets) ---

if(TARGET kalendo_calendar)
  kalendo_prepare_for_export(
    TARGETS kalendo_forms kalendo_calendar kalendo_widgets
    NAMES   forms         calendar         widgets)

  # What programs use: the widgets, and the picker's entry points with the adapter for a
  # QLineEdit. The picker window and the forms layer it is written on stay inside the libraries;
  # Kalendo::forms is exported only because a static Kalendo::calendar links it.
  kalendo_install_headers(
    kalendo/CalendarWidget.h
    kalendo/DateEdit.h
    kalendo/Translations.h
    kalendo/calendar/cfCalendar.h
    kalendo/calendar/LineEditText.h
    kalendo/calendar/PickDate.h)

  kalendo_install_export(KalendoCalendarTargets kalendo_forms kalendo_calendar kalendo_widgets)
endif()

# --- The Qt Designer plugin, where Qt looks for Designer's plugins under the prefix ---

if(TARGET kalendo_designer)
  # Qt's own layout (lib/<multiarch>/qt6/plugins/designer on Debian): with the prefix /usr,
  # Designer and QUiLoader find it without QT_PLUGIN_PATH; elsewhere QT_PLUGIN_PATH=<prefix>/<that
  # folder without designer/>.
  set(KALENDO_INSTALL_DESIGNERDIR "${QT6_INSTALL_PLUGINS}/designer" CACHE STRING
      "Where the Qt Designer plugin is installed, relative to the prefix")
  file(RELATIVE_PATH KALENDO_DESIGNER_TO_LIB "/prefix/${KALENDO_INSTALL_DESIGNERDIR}" "/prefix/${CMAKE_INSTALL_LIBDIR}")
  set_target_properties(kalendo_designer PROPERTIES INSTALL_RPATH "$ORIGIN/${KALENDO_DESIGNER_TO_LIB}")
  install(TARGETS kalendo_designer LIBRARY DESTINATION "${KALENDO_INSTALL_DESIGNERDIR}" COMPONENT designer)
endif()

# --- The package ---

configure_package_config_file(
  "${CMAKE_CURRENT_LIST_DIR}/KalendoConfig.cmake.in"
  "${PROJECT_BINARY_DIR}/KalendoConfig.cmake"
  INSTALL_DESTINATION "${KALENDO_INSTALL_CMAKEDIR}")
write_basic_package_version_file(
  "${PROJECT_BINARY_DIR}/KalendoConfigVersion.cmake"
  VERSION "${PROJECT_VERSION}"
  COMPATIBILITY SameMajorVersion)
install(FILES
  "${PROJECT_BINARY_DIR}/KalendoConfig.cmake"
  "${PROJECT_BINARY_DIR}/KalendoConfigVersion.cmake"
  DESTINATION "${KALENDO_INSTALL_CMAKEDIR}"
  COMPONENT dev)

# --- pkg-config, for the Qt-free part ---

# The prefix is found from the .pc file's own place, so the file stays right for
# `cmake --install --prefix <other>` and for a moved installation.
if(IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}" OR IS_ABSOLUTE "${CMAKE_INSTALL_INCLUDEDIR}")
  message(FATAL_ERROR "kalendo-dates.pc needs CMAKE_INSTALL_LIBDIR and CMAKE_INSTALL_INCLUDEDIR "
                      "relative to the prefix (got '${CMAKE_INSTALL_LIBDIR}', '${CMAKE_INSTALL_INCLUDEDIR}')")
endif()
file(RELATIVE_PATH KALENDO_PC_TO_PREFIX "/prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig" "/prefix")
string(REGEX REPLACE "/$" "" KALENDO_PC_TO_PREFIX "${KALENDO_PC_TO_PREFIX}")
configure_file("${CMAKE_CURRENT_LIST_DIR}/kalendo-dates.pc.in" "${PROJECT_BINARY_DIR}/kalendo-dates.pc" @ONLY)
install(FILES "${PROJECT_BINARY_DIR}/kalendo-dates.pc" DESTINATION "${CMAKE_INSTALL_LIBDIR}/pkgconfig" COMPONENT dev)
if(TARGET kalendo_calendar)
  configure_file("${CMAKE_CURRENT_LIST_DIR}/kalendo-calendar.pc.in" "${PROJECT_BINARY_DIR}/kalendo-calendar.pc" @ONLY)
  install(FILES "${PROJECT_BINARY_DIR}/kalendo-calendar.pc" DESTINATION "${CMAKE_INSTALL_LIBDIR}/pkgconfig"
          COMPONENT dev)
endif()

# --- The demonstration program, with its menu entry and icon ---

if(TARGET kalendo)
  # Built with shared libraries, the program finds them in the prefix, and its own window
  # library goes there too (as a static library it is inside the program).
  if(BUILD_SHARED_LIBS)
    file(RELATIVE_PATH KALENDO_BIN_TO_LIB "/prefix/${CMAKE_INSTALL_BINDIR}" "/prefix/${CMAKE_INSTALL_LIBDIR}")
    set_target_properties(kalendo PROPERTIES INSTALL_RPATH "$ORIGIN/${KALENDO_BIN_TO_LIB}")
  endif()
  get_target_property(demo_type kalendo_demo TYPE)
  if(demo_type STREQUAL "SHARED_LIBRARY")
    set_target_properties(kalendo_demo PROPERTIES INSTALL_RPATH "$ORIGIN" VERSION ${PROJECT_VERSION}
                                                  SOVERSION ${PROJECT_VERSION_MAJOR})
    install(TARGETS kalendo_demo LIBRARY DESTINATION "${CMAKE_INSTALL_LIBDIR}" COMPONENT runtime NAMELINK_SKIP)
  endif()
  install(TARGETS kalendo RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}" COMPONENT runtime)
  install(FILES "${PROJECT_SOURCE_DIR}/desktop/kalendo.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications"
          COMPONENT runtime)
  install(FILES "${PROJECT_SOURCE_DIR}/desktop/kalendo.svg"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps" COMPONENT runtime)
endif()
