# The app reads its pictures and data files from a folder beside the build;
# the game database is generated there from its reviewable SQL text.
set(CANYON_RESOURCE_DIR ${CMAKE_BINARY_DIR}/resources)
file(GLOB_RECURSE CANYON_RESOURCE_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/*)
set(CANYON_RESOURCE_STAMP ${CMAKE_BINARY_DIR}/resources.stamp)
add_custom_command(
  OUTPUT ${CANYON_RESOURCE_STAMP}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/resources ${CANYON_RESOURCE_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${CANYON_RESOURCE_STAMP}
  DEPENDS ${CANYON_RESOURCE_FILES}
  COMMENT "Copying resources")

# wzry.db from resources/gamedb/wzry.sql, by our own tool (tools/gamedb-build).
set(CANYON_GAMEDB_SQL ${CMAKE_SOURCE_DIR}/resources/gamedb/wzry.sql)
set(CANYON_GAMEDB ${CANYON_RESOURCE_DIR}/wzry.db)
add_custom_command(
  OUTPUT ${CANYON_GAMEDB}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CANYON_RESOURCE_DIR}
  COMMAND gamedb-build ${CANYON_GAMEDB_SQL} ${CANYON_GAMEDB}
  DEPENDS ${CANYON_GAMEDB_SQL} gamedb-build
  COMMENT "Building the game database")

add_custom_target(canyon_resources ALL DEPENDS ${CANYON_RESOURCE_STAMP} ${CANYON_GAMEDB})
