# Fails when a file under src/ includes a folder its own folder may not use,
# so that the layering of the build targets holds. CMake alone runs it, as
# CI machines may lack Python:
#   cmake -DSOURCE_DIR=<root>/src -P tools/check-include-direction.cmake
cmake_minimum_required(VERSION 3.25)

# Each folder of src/ and the folders it may include besides itself.
# "components/*" stands for every components folder of this table, "*" for
# every folder. A new folder goes here too, or each of its files fails.
set(LAYERS
  "fuzzy:"
  "base:                fuzzy"
  "components/dialogs:  fuzzy base"
  "components/grid:     fuzzy base"
  "components/controls: fuzzy base"
  "components/chart:    fuzzy base components/dialogs components/controls"
  "task:                fuzzy base"
  "calculation:         fuzzy base task"
  "decision:            fuzzy base task calculation"
  "platform:            fuzzy base"
  "taskcharts:          fuzzy base components/* platform"
  "results:             fuzzy base components/* task calculation decision platform"
  "report:              fuzzy base components/* task calculation decision platform"
  "commandline:         fuzzy base components/* task calculation decision platform taskcharts report"
  "experts:             fuzzy base components/* task platform"
  "mainwindow:          fuzzy base components/* task calculation decision platform taskcharts results report experts"
  "app:                 *"
)
set(NO_QT fuzzy)  # the numeric core builds without Qt and QCustomPlot
# These build with Qt Core alone: its headers are listed, as a list of Gui and
# Widgets ones would be far longer and pass what it missed. Add new ones here.
set(QT_CORE_ONLY base task calculation decision)
set(QT_CORE_HEADERS
  QByteArray QChar QCoreApplication QDebug QDir QFile QFileDevice QFileInfo QHash
  QJsonArray QJsonDocument QJsonObject QJsonValue QList QLocale QMap QObject
  QPointer QSaveFile QString QStringDecoder QStringList QStringView
  QTextStream QTimer QVariant QVector qglobal.h)

if(NOT SOURCE_DIR OR NOT IS_DIRECTORY "${SOURCE_DIR}")
  message(FATAL_ERROR "no folder '${SOURCE_DIR}': run as cmake -DSOURCE_DIR=<root>/src -P tools/check-include-direction.cmake")
endif()
file(REAL_PATH "${SOURCE_DIR}" SOURCE_DIR)
cmake_path(GET SOURCE_DIR FILENAME TOP)

# The table read into ALLOWED_<folder>, its wildcards spelled out.
set(FOLDERS)
foreach(row IN LISTS LAYERS)
  string(REGEX MATCH "^([^:]+):(.*)$" _ "${row}")
  list(APPEND FOLDERS "${CMAKE_MATCH_1}")
  string(REGEX MATCHALL "[^ \t]+" "RAW_${CMAKE_MATCH_1}" "${CMAKE_MATCH_2}")
endforeach()
foreach(folder IN LISTS FOLDERS)
  set("ALLOWED_${folder}")
  foreach(dep IN LISTS "RAW_${folder}")
    if(dep MATCHES "^(.*)\\*$")
      set(matching ${FOLDERS})
      list(FILTER matching INCLUDE REGEX "^${CMAKE_MATCH_1}")
      list(APPEND "ALLOWED_${folder}" ${matching})
    else()
      list(APPEND "ALLOWED_${folder}" "${dep}")
    endif()
  endforeach()
endforeach()

set(INCLUDE_LINE "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]*)[>\"]")
file(GLOB_RECURSE FILES RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*.h" "${SOURCE_DIR}/*.cpp")
set(ERRORS)
set(INCLUDES 0)
foreach(file IN LISTS FILES)
  cmake_path(GET file PARENT_PATH folder)
  set(where "${TOP}/${file}")
  if("${folder}" STREQUAL "")
    list(APPEND ERRORS "${where}: the top of src/ holds no source file")
    continue()
  elseif(NOT folder IN_LIST FOLDERS)
    list(APPEND ERRORS "${where}: ${folder} is no folder of the table in this script")
    continue()
  endif()
  # Only lines that start with the directive, so those in // comments drop out.
  file(STRINGS "${SOURCE_DIR}/${file}" lines REGEX "${INCLUDE_LINE}")
  foreach(line IN LISTS lines)
    string(REGEX MATCH "${INCLUDE_LINE}" _ "${line}")
    set(kind "${CMAKE_MATCH_1}")
    set(name "${CMAKE_MATCH_2}")
    string(STRIP "${line}" text)
    set(bad "${where}: '${text}':")
    math(EXPR INCLUDES "${INCLUDES} + 1")
    if(kind STREQUAL "<")
      # Qt's class headers, its module folders and its lower-case headers
      # (qglobal.h, also qcustomplot.h), but not <queue>.
      if(name MATCHES "^Q[A-Za-z]" OR name MATCHES "^q[a-z0-9_]*\\.h$")
        if(folder IN_LIST NO_QT)
          list(APPEND ERRORS "${bad} ${folder} includes no Qt and no QCustomPlot")
        elseif(folder IN_LIST QT_CORE_ONLY AND NOT name IN_LIST QT_CORE_HEADERS
               AND NOT name MATCHES "^QtCore(/|$)")
          list(APPEND ERRORS "${bad} ${folder} includes Qt Core only (a Qt Core header goes in QT_CORE_HEADERS)")
        endif()
      endif()
      continue()
    endif()
    # A quoted include: from the file's own folder first, then from src/.
    set(target "${SOURCE_DIR}/${folder}/${name}")
    if(NOT EXISTS "${target}" OR IS_DIRECTORY "${target}")
      set(target "${SOURCE_DIR}/${name}")
    endif()
    if(NOT EXISTS "${target}" OR IS_DIRECTORY "${target}")
      cmake_path(GET name FILENAME short)
      # What moc and uic write exists only in the build folder.
      if(NOT short MATCHES "(\\.moc$|^ui_|^moc_)")
        list(APPEND ERRORS "${bad} no such file in ${folder} or in src/ (a typo, or a file that moved?)")
      endif()
      continue()
    endif()
    file(RELATIVE_PATH rel "${SOURCE_DIR}" "${target}")
    cmake_path(GET rel PARENT_PATH to)
    if(to STREQUAL folder)
      continue()
    elseif(NOT to IN_LIST FOLDERS)
      # A source file of src/ outside the table is named on its own already.
      if(rel MATCHES "^\\.\\./" OR NOT rel MATCHES "\\.(h|cpp)$")
        list(APPEND ERRORS "${bad} ${TOP}/${rel} lies in no folder of the table")
      endif()
      continue()
    endif()
    # Every include between folders is an edge, allowed or not, so that the
    # cycle check stands even if the table is edited badly.
    if(NOT to IN_LIST "EDGES_${folder}")
      list(APPEND "EDGES_${folder}" "${to}")
      set("FIRST_${folder}.${to}" "${where}")
    endif()
    if(NOT to IN_LIST "ALLOWED_${folder}")
      set(may itself ${ALLOWED_${folder}})
      list(JOIN may ", " may)
      list(APPEND ERRORS "${bad} ${folder} may not include ${to} (only ${may})")
    endif()
  endforeach()
endforeach()

# Cycles: drop, round by round, the folders that include only dropped ones
# (as many rounds as folders are enough, as each drops one or ends it).
# Each folder left includes another one left, so following such includes
# from any of them comes round to one met before: that is the cycle.
set(left ${FOLDERS})
set(dropped)
foreach(round IN LISTS FOLDERS)
  foreach(folder IN LISTS left)
    set(rest ${EDGES_${folder}})
    list(REMOVE_ITEM rest "" ${dropped})
    if("${rest}" STREQUAL "")
      list(REMOVE_ITEM left "${folder}")
      list(APPEND dropped "${folder}")
    endif()
  endforeach()
endforeach()
if(NOT "${left}" STREQUAL "")
  list(GET left 0 at)
  set(path)
  set(steps)
  while(NOT at IN_LIST path)
    list(APPEND path "${at}")
    foreach(to IN LISTS "EDGES_${at}")
      if(to IN_LIST left)
        list(APPEND steps "${at} -> ${to} in ${FIRST_${at}.${to}}")
        set(at "${to}")
        break()
      endif()
    endforeach()
  endwhile()
  list(FIND path "${at}" start)
  list(SUBLIST path ${start} -1 cycle)
  list(SUBLIST steps ${start} -1 steps)
  list(APPEND cycle "${at}")
  list(JOIN cycle " -> " cycle)
  list(JOIN steps ", " steps)
  list(APPEND ERRORS "the folders include each other in a cycle: ${cycle} (${steps})")
endif()

if(ERRORS)
  list(LENGTH ERRORS count)
  list(JOIN ERRORS "\n" shown)
  message(FATAL_ERROR "include direction broken (${count}):\n${shown}")
endif()
set(graph)
foreach(folder IN LISTS FOLDERS)
  if(DEFINED "EDGES_${folder}")
    list(SORT "EDGES_${folder}")
    list(JOIN "EDGES_${folder}" "," to)
    list(APPEND graph "${folder}->${to}")
  endif()
endforeach()
list(JOIN graph " " graph)
list(LENGTH FILES count)
message(STATUS "include direction ok: ${count} files, ${INCLUDES} includes; ${graph}")
