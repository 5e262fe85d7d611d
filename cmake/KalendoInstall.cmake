# What `cmake --install` puts in the prefix: the public headers, the libraries, the kalendo
# program, the CMake package Kalendo and the pkg-config files.
#
#   include/kalendo/...           public headers, included as <kalendo/...> from include/
#   lib/                          the libraries
#   lib/cmake/Kalendo/            KalendoConfig.cmake, KalendoConfigVersion.cmake, the export sets
#   lib/pkgconfig/kalendo-dates.pc, kalendo-calendar.pc
#   bin/kalendo
#   share/kalendo/translations/kalendo_*.qm   the widgets' catalogues (also built into them)
#   lib/<multiarch>/qt6/plugins/designer/libkalendo_designer.so   the Qt Designer plugin
#   share/applications/kalendo.desktop, share/icons/hicolor/scalable/apps/kalendo.svg
#   share/kalendo/calendars/*.rules  the named working calendars' holiday rules
#   share/doc/<package>/copyright
#
# Only the headers listed here are installed; the others (detail helpers, the week-year
# arithmetic of kalendo/dates/) are the libraries' own business.
#
# Install components, one per Debian package (cmake/KalendoPackage.cmake):
#   libs          the Qt-free shared libraries
#   dev           the Qt-free headers, static libraries and links, the CMake package, kalendo-dates.pc
#   calendar      the Qt shared libraries (picker, widgets, forms layer), the kalendo program, its
#                 menu entry and icon
#   calendar-dev  the Qt part's headers, static libraries and links, its export set, kalendo-calendar.pc

include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(KALENDO_INSTALL_INCLUDEDIR "${CMAKE_INSTALL_INCLUDEDIR}")
set(KALENDO_INSTALL_CMAKEDIR "${CMAKE_INSTALL_LIBDIR}/cmake/Kalendo")

# Installed into a directory the dynamic loader searches anyway (/usr/lib/<triplet>), binaries
# carry no run path; elsewhere the libraries find each other, and the program finds them, through
# $ORIGIN.
list(FIND CMAKE_CXX_IMPLICIT_LINK_DIRECTORIES "${CMAKE_INSTALL_FULL_LIBDIR}" KALENDO_LIBDIR_INDEX)
if(KALENDO_LIBDIR_INDEX EQUAL -1)
  set(KALENDO_SYSTEM_LIBDIR OFF)
else()
  set(KALENDO_SYSTEM_LIBDIR ON)
endif()

# Installs headers given relative to the project root under the same relative path.
function(kalendo_install_headers component)
  foreach(header IN LISTS ARGN)
    get_filename_component(folder "${header}" DIRECTORY)
    install(FILES "${PROJECT_SOURCE_DIR}/${header}" DESTINATION "${KALENDO_INSTALL_INCLUDEDIR}/${folder}"
            COMPONENT ${component})
  endforeach()
endfunction()

# Gives installed targets their public name in the package (Kalendo::<name>), the installed
# include root, C++20 for their users (the headers need it), and position-independent code so
# that they also link into shared libraries.
function(kalendo_prepare_for_export)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "" "TARGETS;NAMES")
  foreach(target name IN ZIP_LISTS arg_TARGETS arg_NAMES)
    # VERSION and SOVERSION: shared libraries carry libkalendo_<name>.so.<major> as their SONAME.
    set_target_properties(${target} PROPERTIES EXPORT_NAME ${name} POSITION_INDEPENDENT_CODE ON
                                               VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR})
    if(NOT KALENDO_SYSTEM_LIBDIR)
      set_target_properties(${target} PROPERTIES INSTALL_RPATH "$ORIGIN")
    endif()
    target_include_directories(${target} PUBLIC $<INSTALL_INTERFACE:${KALENDO_INSTALL_INCLUDEDIR}>)
    target_compile_features(${target} PUBLIC cxx_std_20)
  endforeach()
endfunction()

# Installs the libraries and their export set <exportSet>.cmake, with the namespace Kalendo:::
# the shared libraries in component <runtime>; their links, the static libraries and the CMake
# files in component <dev>.
function(kalendo_install_export exportSet runtime dev)
  install(TARGETS ${ARGN}
    EXPORT ${exportSet}
    ARCHIVE DESTINATION "${CMAKE_INSTALL_LIBDIR}" COMPONENT ${dev}
    LIBRARY DESTINATION "${CMAKE_INSTALL_LIBDIR}" COMPONENT ${runtime} NAMELINK_COMPONENT ${dev}
    RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}" COMPONENT ${runtime})
  install(EXPORT ${exportSet}
    NAMESPACE Kalendo::
    DESTINATION "${KALENDO_INSTALL_CMAKEDIR}"
    COMPONENT ${dev})
endfunction()

# Writes lib/pkgconfig/<name>.pc from cmake/<name>.pc.in when it is installed, with the prefix
# it is installed into (`cmake --install --prefix` and DESTDIR included), so its paths are plain
# ${prefix}/include and ${prefix}/lib.
function(kalendo_install_pkg_config name component)
  if(IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}" OR IS_ABSOLUTE "${KALENDO_INSTALL_INCLUDEDIR}")
    message(FATAL_ERROR "${name}.pc needs CMAKE_INSTALL_LIBDIR and CMAKE_INSTALL_INCLUDEDIR relative to the "
                        "prefix (got '${CMAKE_INSTALL_LIBDIR}', '${KALENDO_INSTALL_INCLUDEDIR}')")
  endif()
  set(in "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/${name}.pc.in")
  set(out "${PROJECT_BINARY_DIR}/pkgconfig/${name}.pc")
  install(CODE "
    set(KALENDO_PC_PREFIX \"\${CMAKE_INSTALL_PREFIX}\")
    set(CMAKE_INSTALL_LIBDIR \"${CMAKE_INSTALL_LIBDIR}\")
    set(KALENDO_INSTALL_INCLUDEDIR \"${KALENDO_INSTALL_INCLUDEDIR}\")
    set(PROJECT_VERSION \"${PROJECT_VERSION}\")
    configure_file(\"${in}\" \"${out}\" @ONLY)" COMPONENT ${component})
  install(FILES "${out}" DESTINATION "${CMAKE_INSTALL_LIBDIR}/pkgconfig" COMPONENT ${component})
endfunction()

# Every package carries the copyright file in its documentation folder, as Debian has it.
function(kalendo_install_copyright component package)
  install(FILES "${PROJECT_SOURCE_DIR}/debian/copyright" DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/${package}"
          COMPONENT ${component})
endfunction()

# --- Export macros: each library's header of them, installed beside its public headers ---

kalendo_export_macros(kalendo_environment KALENDO_ENVIRONMENT kalendo/platform/environment/EnvironmentExport.h)
kalendo_export_macros(kalendo_datelib KALENDO_DATELIB kalendo/platform/datelib/DatelibExport.h)
kalendo_export_macros(kalendo_core KALENDO_CORE kalendo/CoreExport.h)
kalendo_export_macros(kalendo_controls KALENDO_CONTROLS kalendo/platform/controls/ControlsExport.h)
kalendo_export_macros(kalendo_dates KALENDO_DATES kalendo/dates/DatesExport.h)
install(FILES "${KALENDO_GENERATED_INCLUDEDIR}/kalendo/platform/environment/EnvironmentExport.h"
        DESTINATION "${KALENDO_INSTALL_INCLUDEDIR}/kalendo/platform/environment" COMPONENT dev)
install(FILES "${KALENDO_GENERATED_INCLUDEDIR}/kalendo/platform/datelib/DatelibExport.h"
        DESTINATION "${KALENDO_INSTALL_INCLUDEDIR}/kalendo/platform/datelib" COMPONENT dev)
install(FILES "${KALENDO_GENERATED_INCLUDEDIR}/kalendo/CoreExport.h"
        DESTINATION "${KALENDO_INSTALL_INCLUDEDIR}/kalendo" COMPONENT dev)
install(FILES "${KALENDO_GENERATED_INCLUDEDIR}/kalendo/platform/controls/ControlsExport.h"
        DESTINATION "${KALENDO_INSTALL_INCLUDEDIR}/kalendo/platform/controls" COMPONENT dev)
install(FILES "${KALENDO_GENERATED_INCLUDEDIR}/kalendo/dates/DatesExport.h"
        DESTINATION "${KALENDO_INSTALL_INCLUDEDIR}/kalendo/dates" COMPONENT dev)
if(TARGET kalendo_calendar)
  # The forms layer's header stays in the build: its classes are shared by the picker and the
  # kalendo program only, and no header of it is installed.
  kalendo_export_macros(kalendo_forms KALENDO_FORMS kalendo/platform/forms/FormsExport.h)
  kalendo_export_macros(kalendo_calendar KALENDO_CALENDAR kalendo/calendar/CalendarExport.h)
  kalendo_export_macros(kalendo_widgets KALENDO_WIDGETS kalendo/WidgetsExport.h)
  install(FILES "${KALENDO_GENERATED_INCLUDEDIR}/kalendo/calendar/CalendarExport.h"
          DESTINATION "${KALENDO_INSTALL_INCLUDEDIR}/kalendo/calendar" COMPONENT calendar-dev)
  install(FILES "${KALENDO_GENERATED_INCLUDEDIR}/kalendo/WidgetsExport.h"
          DESTINATION "${KALENDO_INSTALL_INCLUDEDIR}/kalendo" COMPONENT calendar-dev)
endif()

# --- Kalendo::dates: the date library, the control interfaces and clsDateUtilities (no Qt) ---

kalendo_prepare_for_export(
  TARGETS kalendo_environment kalendo_datelib kalendo_core kalendo_controls kalendo_dates
  NAMES   environment         datelib         core         controls         dates)

kalendo_install_headers(dev
  kalendo/Age.h
  kalendo/MonthModel.h
  kalendo/Week.h
  kalendo/WorkCalendar.h
  kalendo/core/Civil.h
  kalendo/platform/environment/Environment.h
  kalendo/platform/datelib/ByRef.h
  kalendo/platform/datelib/Conversions.h
  kalendo/platform/datelib/DateError.h
  kalendo/platform/datelib/DateFunctions.h
  kalendo/platform/datelib/DateValue.h
  kalendo/platform/datelib/Variant.h
  kalendo/platform/controls/ListControl.h
  kalendo/platform/controls/SendKeys.h
  kalendo/platform/controls/TextControl.h
  kalendo/dates/clsDateUtilities.h)

kalendo_install_export(KalendoDatesTargets libs dev kalendo_environment kalendo_datelib kalendo_core kalendo_controls kalendo_dates)

# The named working calendars' rule files, which the library also holds compiled in: for reading,
# and for including in a calendar of one's own.
install(DIRECTORY "${PROJECT_SOURCE_DIR}/kalendo/core/calendars/"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/kalendo/calendars"
        COMPONENT libs
        FILES_MATCHING PATTERN "*.rules")

# --- Kalendo::calendar: the widgets and the picker's entry points (Qt 6 Widgets) ---

if(TARGET kalendo_calendar)
  kalendo_prepare_for_export(
    TARGETS kalendo_forms kalendo_calendar kalendo_widgets
    NAMES   forms         calendar         widgets)

  # What programs use: the widgets, and the picker's entry points with the adapter for a
  # QLineEdit. The picker window and the forms layer it is written on stay inside the libraries;
  # Kalendo::forms is exported only because a static Kalendo::calendar links it.
  kalendo_install_headers(calendar-dev
    kalendo/CalendarWidget.h
    kalendo/DateEdit.h
    kalendo/Translations.h
    kalendo/calendar/cfCalendar.h
    kalendo/calendar/LineEditText.h
    kalendo/calendar/PickDate.h)

  kalendo_install_export(KalendoCalendarTargets calendar calendar-dev kalendo_forms kalendo_calendar kalendo_widgets)
endif()

# --- The Qt Designer plugin, where Qt looks for Designer's plugins under the prefix ---

if(TARGET kalendo_designer)
  # Qt's own layout (lib/<multiarch>/qt6/plugins/designer on Debian): with the prefix /usr,
  # Designer and QUiLoader find it without QT_PLUGIN_PATH; elsewhere QT_PLUGIN_PATH=<prefix>/<that
  # folder without designer/>.
  set(KALENDO_INSTALL_DESIGNERDIR "${QT6_INSTALL_PLUGINS}/designer" CACHE STRING
      "Where the Qt Designer plugin is installed, relative to the prefix")
  file(RELATIVE_PATH KALENDO_DESIGNER_TO_LIB "/prefix/${KALENDO_INSTALL_DESIGNERDIR}" "/prefix/${CMAKE_INSTALL_LIBDIR}")
  # Outside the loader's directories it finds the widgets' shared library in the prefix.
  if(BUILD_SHARED_LIBS AND NOT KALENDO_SYSTEM_LIBDIR)
    set_target_properties(kalendo_designer PROPERTIES INSTALL_RPATH "$ORIGIN/${KALENDO_DESIGNER_TO_LIB}")
  endif()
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

# --- pkg-config: the Qt-free part, and the picker with the widgets ---

kalendo_install_pkg_config(kalendo-dates dev)
if(TARGET kalendo_calendar)
  kalendo_install_pkg_config(kalendo-calendar calendar-dev)
endif()

# --- The demonstration program, with its menu entry and icon ---

if(TARGET kalendo)
  # Built with shared libraries outside the loader's directories, the program finds them in the
  # prefix; its own window code is linked into it.
  if(BUILD_SHARED_LIBS AND NOT KALENDO_SYSTEM_LIBDIR)
    file(RELATIVE_PATH KALENDO_BIN_TO_LIB "/prefix/${CMAKE_INSTALL_BINDIR}" "/prefix/${CMAKE_INSTALL_LIBDIR}")
    set_target_properties(kalendo PROPERTIES INSTALL_RPATH "$ORIGIN/${KALENDO_BIN_TO_LIB}")
  endif()
  install(TARGETS kalendo RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}" COMPONENT calendar)
  install(FILES "${PROJECT_SOURCE_DIR}/desktop/kalendo.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications"
          COMPONENT calendar)
  install(FILES "${PROJECT_SOURCE_DIR}/desktop/kalendo.svg"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps" COMPONENT calendar)
endif()

# --- Copyright files, one per package ---

kalendo_install_copyright(libs libkalendo1)
kalendo_install_copyright(dev kalendo-dev)
if(TARGET kalendo_calendar)
  kalendo_install_copyright(calendar kalendo)
  kalendo_install_copyright(calendar-dev kalendo-calendar-dev)
endif()
if(TARGET kalendo_designer)
  kalendo_install_copyright(designer kalendo-designer)
endif()
