# Globbed targets (the test programs: one per folder, of whatever files it
# holds) gain new Q_OBJECT headers between builds, but moc's step only re-runs
# when its own output is missing or a header it already knew changed. When a
# target's source list changes at configure time, drop that step's timestamp
# so the next build runs moc again.
function(canyon_refresh_moc_on_new_sources target)
  get_target_property(sources ${target} SOURCES)
  list(SORT sources)
  string(REPLACE ";" "\n" listing "${sources}")
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}.sources)
  set(previous "")
  if(EXISTS ${stamp})
    file(READ ${stamp} previous)
  endif()
  if(NOT previous STREQUAL "${listing}\n")
    file(WRITE ${stamp} "${listing}\n")
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
  endif()
endfunction()

# The Qt headers every file includes, compiled once and shared:
# canyon_precompile(<target>) builds them for <target>, and
# canyon_precompile(<target> NO_WIDGETS) builds those of Qt Core and Gui only,
# for the layers that link no widgets;
# canyon_precompile(<target> REUSE_FROM <owner>) uses <owner>'s, which needs
# the same compile flags (a library's -fPIC against a program's -fPIE differ).
function(canyon_precompile target)
  if(ARGC GREATER 2 AND ARGV1 STREQUAL "REUSE_FROM")
    target_precompile_headers(${target} REUSE_FROM ${ARGV2})
    return()
  endif()
  set(widgets <QtWidgets/QWidget>)
  if(ARGC GREATER 1 AND ARGV1 STREQUAL "NO_WIDGETS")
    set(widgets)
  endif()
  target_precompile_headers(${target} PRIVATE
    <QtCore/QObject> <QtCore/QString> <QtCore/QList> <QtCore/QHash> <QtCore/QPointer>
    <QtCore/QJsonObject> <QtCore/QJsonArray> <QtCore/QJsonValue> <QtCore/QVariant>
    <QtGui/QColor> <QtGui/QFont> <QtGui/QPainter> <QtGui/QPixmap>
    ${widgets} <functional> <memory>)
endfunction()

# canyon_automoc_where_included(<dir>): turns AUTOMOC on for the targets under
# <dir> with a source that includes moc output ("X.moc", "moc_X.cpp"); with
# AUTOMOC off elsewhere, those are the only ones that need it to compile.
function(canyon_automoc_where_included dir)
  get_directory_property(targets DIRECTORY ${dir} BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "UTILITY" OR type STREQUAL "INTERFACE_LIBRARY")
      continue()
    endif()
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    foreach(source ${sources})
      if(NOT IS_ABSOLUTE ${source})
        set(source ${source_dir}/${source})
      endif()
      if(source MATCHES "\\.(cpp|cc|cxx)$" AND EXISTS ${source})
        file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<](moc_[^\">]*\\.cpp|[^\">]*\\.moc)[\">]")
        if(includes)
          set_target_properties(${target} PROPERTIES AUTOMOC ON)
          break()
        endif()
      endif()
    endforeach()
  endforeach()
  get_directory_property(subdirs DIRECTORY ${dir} SUBDIRECTORIES)
  foreach(subdir ${subdirs})
    canyon_automoc_where_included(${subdir})
  endforeach()
endfunction()
