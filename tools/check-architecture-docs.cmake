# Fails when docs/architecture.md's list "What the files are" leaves out a
# folder of src/ or a header of one, or names one that is gone, so that the
# docs keep up with the tree. CMake alone runs it, as the include check:
#   cmake -DSOURCE_DIR=<root>/src -DDOC=<root>/docs/architecture.md
#         [-DINCLUDE_CHECK=<root>/tools/check-include-direction.cmake] -P tools/check-architecture-docs.cmake
#
# The list is read as the docs write it: a line "- `src/<folder>/` ..." opens
# a folder, and under it each line "  - `<name>` ..." names a file of that
# folder, `Name` standing for Name.h and Name.cpp; every header must be
# named under its own folder, and the first name of each such line must be a
# file there. Given the include check, the folders must come in the order
# of its table.
cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR OR NOT IS_DIRECTORY "${SOURCE_DIR}" OR NOT DOC OR NOT EXISTS "${DOC}")
  message(FATAL_ERROR "run as cmake -DSOURCE_DIR=<root>/src -DDOC=<root>/docs/architecture.md -P tools/check-architecture-docs.cmake")
endif()
file(REAL_PATH "${SOURCE_DIR}" SOURCE_DIR)
set(SECTION "## What the files are")

# Read whole and split at line ends only: a ";" or an unmatched bracket in
# the text would split or join a CMake list elsewhere.
file(READ "${DOC}" text)
string(REGEX REPLACE "[][;]" "_" text "${text}")
string(REPLACE "\n" ";" lines "${text}")
set(inside FALSE)
set(folder "")
set(DOC_FOLDERS)
set(ERRORS)
foreach(line IN LISTS lines)
  if(line MATCHES "^## ")
    if(line STREQUAL SECTION)
      set(inside TRUE)
    elseif(inside)
      break()
    endif()
    continue()
  endif()
  if(NOT inside)
    continue()
  endif()
  if(line MATCHES "^- `src/([^`]+)/`")
    set(folder "${CMAKE_MATCH_1}")
    if(folder IN_LIST DOC_FOLDERS)
      list(APPEND ERRORS "src/${folder}/ is listed twice")
    endif()
    list(APPEND DOC_FOLDERS "${folder}")
    set("NAMED_${folder}")
    if(NOT IS_DIRECTORY "${SOURCE_DIR}/${folder}")
      list(APPEND ERRORS "src/${folder}/ is listed, but there is no such folder")
    endif()
  elseif(folder STREQUAL "")
    continue()
  elseif(line MATCHES "^  +- `([^`]+)`")
    set(lead "${CMAKE_MATCH_1}")
    if(NOT EXISTS "${SOURCE_DIR}/${folder}/${lead}" AND NOT EXISTS "${SOURCE_DIR}/${folder}/${lead}.h"
       AND NOT EXISTS "${SOURCE_DIR}/${folder}/${lead}.cpp")
      list(APPEND ERRORS "src/${folder}/: '${lead}' is listed, but there is no such file in the folder")
    endif()
  endif()
  # Every name in backquotes from the folder's line on counts as named there.
  string(REGEX MATCHALL "`[^`]+`" names "${line}")
  foreach(name IN LISTS names)
    string(REGEX REPLACE "^`(.*)`$" "\\1" name "${name}")
    string(REGEX REPLACE "\\.h$" "" name "${name}")
    list(APPEND "NAMED_${folder}" "${name}")
  endforeach()
endforeach()
if(NOT inside)
  message(FATAL_ERROR "${DOC} has no section \"${SECTION}\"")
endif()

# Every folder of src/, nested ones included, and every header in it.
file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*")
list(SORT entries)
foreach(entry IN LISTS entries)
  if(IS_DIRECTORY "${SOURCE_DIR}/${entry}")
    if(NOT entry IN_LIST DOC_FOLDERS)
      list(APPEND ERRORS "src/${entry}/ is not listed")
    endif()
  elseif(entry MATCHES "^(.+)/([^/]+)\\.h$")
    set(in "${CMAKE_MATCH_1}")
    set(name "${CMAKE_MATCH_2}")
    if(NOT name IN_LIST "NAMED_${in}")
      list(APPEND ERRORS "src/${entry} is not named under src/${in}/")
    endif()
  elseif(entry MATCHES "\\.h$")
    list(APPEND ERRORS "src/${entry} lies in no folder of src/")
  endif()
endforeach()

# In the layers' order, as the include check's table has them, when it is
# given (-DINCLUDE_CHECK=<root>/tools/check-include-direction.cmake).
if(INCLUDE_CHECK)
  file(READ "${INCLUDE_CHECK}" script)
  string(REGEX MATCH "set\\(LAYERS\n([^)]*)\\)" _ "${script}")
  string(REGEX MATCHALL "\"[^\":]+:" rows "${CMAKE_MATCH_1}")
  list(TRANSFORM rows REPLACE "^\"(.*):$" "\\1")
  if(NOT rows)
    list(APPEND ERRORS "no table LAYERS in ${INCLUDE_CHECK}")
  endif()
  # Folders without a row of their own (components/, which holds only
  # folders) are left out of the comparison.
  set(ordered)
  foreach(folder IN LISTS DOC_FOLDERS)
    if(folder IN_LIST rows)
      list(APPEND ordered "${folder}")
    endif()
  endforeach()
  set(present)
  foreach(folder IN LISTS rows)
    if(folder IN_LIST ordered)
      list(APPEND present "${folder}")
    endif()
  endforeach()
  if(NOT "${ordered}" STREQUAL "${present}")
    list(JOIN ordered ", " ordered)
    list(JOIN present ", " present)
    list(APPEND ERRORS "the folders are listed as ${ordered}, not in the layers' order: ${present}")
  endif()
endif()

cmake_path(GET DOC FILENAME doc)
if(ERRORS)
  list(LENGTH ERRORS count)
  list(JOIN ERRORS "\n" shown)
  message(FATAL_ERROR "${doc}, \"${SECTION}\", does not match the tree (${count}):\n${shown}")
endif()
list(LENGTH DOC_FOLDERS count)
message(STATUS "${doc} names every folder and header of src/: ${count} folders")
