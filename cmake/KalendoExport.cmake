# Symbol visibility of Kalendo's libraries: built as shared libraries they export their
# installed API and nothing else. Everything is hidden (-fvisibility=hidden,
# -fvisibility-inlines-hidden) except what carries the library's export macro, KALENDO_<NAME>_EXPORT,
# defined in a generated header <kalendo/...<Name>Export.h> beside the library's public headers.

include(GenerateExportHeader)

set(KALENDO_GENERATED_INCLUDEDIR "${PROJECT_BINARY_DIR}/include")

# kalendo_export_macros(<target> <macro stem> <header path under include/>): e.g.
# kalendo_export_macros(kalendo_core KALENDO_CORE kalendo/CoreExport.h) defines KALENDO_CORE_EXPORT.
function(kalendo_export_macros target stem header)
  set_target_properties(${target} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  generate_export_header(${target}
    BASE_NAME ${stem}
    EXPORT_FILE_NAME "${KALENDO_GENERATED_INCLUDEDIR}/${header}")
  target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${KALENDO_GENERATED_INCLUDEDIR}>)
endfunction()
