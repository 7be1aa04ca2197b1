# Globbed targets gain new Q_OBJECT headers between builds; moc only re-runs
# when a file its step depends on changes. Give that step a file listing the
# target's sources, rewritten (only when it changes) at every configure.
function(canyon_refresh_moc_on_new_sources target)
  get_target_property(sources ${target} SOURCES)
  list(SORT sources)
  string(REPLACE ";" "\n" listing "${sources}")
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}.sources)
  file(CONFIGURE OUTPUT ${stamp} CONTENT "${listing}\n")
  set_property(TARGET ${target} APPEND PROPERTY AUTOGEN_TARGET_DEPENDS ${stamp})
endfunction()
