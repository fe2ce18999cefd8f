# What the Windows build adds to the program: an icon and version resource,
# a manifest, and the two ways a user gets it, an installer and a portable
# archive.

if(CMAKE_CROSSCOMPILING AND QUORVANE_WINDOW AND NOT QUORVANE_WINDOWS_QT)
  message(FATAL_ERROR
    "The window for Windows needs Qt and QCustomPlot built for it: `make windows` builds them "
    "once and configures this build, or configure with -DQUORVANE_WINDOWS_QT=$(tools/build-windows-qt). "
    "-DQUORVANE_WINDOW=OFF builds only the numeric core and its tests.")
endif()

set(QUORVANE_WINDOWS_FILES ${CMAKE_CURRENT_LIST_DIR}/windows)

# The icon as a Windows icon from the PNG renderings (the largest kept as
# PNG, as Windows stores it), the version information and the manifest,
# compiled into the program.
function(quorvane_windows_program target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "ICONS")
  find_program(ICOTOOL icotool REQUIRED)
  set(ico ${CMAKE_CURRENT_BINARY_DIR}/quorvane.ico)
  set(icons ${arg_ICONS})
  list(POP_BACK icons largest)
  add_custom_command(OUTPUT ${ico}
    COMMAND ${ICOTOOL} --create --output=${ico} ${icons} --raw=${largest}
    DEPENDS ${arg_ICONS}
    VERBATIM)
  string(REPLACE . , version_commas ${PROJECT_VERSION}.0.0)
  string(REGEX MATCH "^[0-9]+,[0-9]+,[0-9]+,[0-9]+" version_commas ${version_commas})
  set(QUORVANE_ICO ${ico})
  set(QUORVANE_MANIFEST ${QUORVANE_WINDOWS_FILES}/quorvane.manifest)
  set(QUORVANE_VERSION_COMMAS ${version_commas})
  configure_file(${QUORVANE_WINDOWS_FILES}/quorvane.rc.in ${CMAKE_CURRENT_BINARY_DIR}/quorvane.rc @ONLY)
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/quorvane.rc PROPERTIES
    OBJECT_DEPENDS "${ico};${QUORVANE_MANIFEST}")
  target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/quorvane.rc)
  set_property(TARGET ${target} PROPERTY QUORVANE_ICO ${ico})
endfunction()

# Qt's own texts in the user's language, carried inside the program, since
# a static Qt has no folder of them beside it: Debian's translations of
# Qt's base, English being Qt's own.
function(quorvane_windows_translations target)
  set(folder /usr/share/qt6/translations)
  file(GLOB translations ${folder}/qtbase_*.qm)
  list(FILTER translations EXCLUDE REGEX "/qtbase_en\\.qm$")
  if(NOT translations)
    message(FATAL_ERROR "No Qt translations in ${folder} (Debian's qt6-translations-l10n, which tools/setup-debian installs)")
  endif()
  qt_add_resources(${target} qt_translations PREFIX /i18n BASE ${folder} FILES ${translations})
endfunction()

# The notice and licence of a font the program carries, as the paragraphs
# of a Debian copyright file that begin with the given heads (regular
# expressions) give them, written out as plain text with Windows line ends.
function(quorvane_font_licence output copyright_file)
  file(READ ${copyright_file} copyright)
  set(text)
  foreach(head ${ARGN})
    if(NOT copyright MATCHES "(^|\n\n)(${head}\n[^\n]+(\n[^\n]+)*)")
      message(FATAL_ERROR "${copyright_file} has no paragraph '${head}'")
    endif()
    string(APPEND text "${CMAKE_MATCH_2}\n\n")
  endforeach()
  # A continuation line's leading blank goes, and a lone full stop stands
  # for an empty line (twice: a match takes the line end that a following
  # one would begin with).
  foreach(pass 1 2)
    string(REGEX REPLACE "\n \\.(\n|$)" "\n\n" text "${text}")
  endforeach()
  string(REPLACE "\n " "\n" text "${text}")
  string(STRIP "${text}" text)
  string(REPLACE "\n" "\r\n" text "${text}\n")
  file(WRITE ${output} "${text}")
endfunction()

# build/windows/quorvane-<version>-win64-setup.exe (NSIS, 64-bit) and
# build/windows/quorvane-<version>-win64.zip: the stripped program, its
# licence and that of the font it carries, and a read-me, with Windows line
# ends.
function(quorvane_windows_packages target)
  get_target_property(ico ${target} QUORVANE_ICO)
  find_program(MAKENSIS makensis REQUIRED)
  set(base quorvane-${PROJECT_VERSION}-win64)
  set(stage ${CMAKE_BINARY_DIR}/package/${base})
  set(QUORVANE_SETUP ${CMAKE_BINARY_DIR}/${base}-setup.exe)
  set(zip ${CMAKE_BINARY_DIR}/${base}.zip)
  file(MAKE_DIRECTORY ${stage})
  configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${stage}/LICENSE.txt @ONLY NEWLINE_STYLE CRLF)
  configure_file(${PROJECT_SOURCE_DIR}/data/windows/README.txt.in ${stage}/README.txt @ONLY NEWLINE_STYLE CRLF)
  quorvane_font_licence(${stage}/LICENSE-FreeFont.txt ${PROJECT_SOURCE_DIR}/data/copyright
    "Files: FreeSans.ttf" "License: GPL-3\\+ with Font exception")
  set(liberation_copyright /usr/share/doc/fonts-liberation2/copyright)
  quorvane_font_licence(${stage}/LICENSE-Liberation.txt ${liberation_copyright} "Files: \\*")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/copyright
    ${liberation_copyright})

  string(REGEX MATCH "^[0-9]+\\.[0-9]+\\.[0-9]+\\.[0-9]+" QUORVANE_VERSION_DOTS ${PROJECT_VERSION}.0.0.0)
  set(QUORVANE_STAGE ${stage})
  set(QUORVANE_ICO ${ico})
  set(QUORVANE_CAPTION "Многокритериальный выбор на основе аддитивной свертки и нечетких оценок by Zentrolf")
  configure_file(${QUORVANE_WINDOWS_FILES}/installer.nsi.in ${CMAKE_BINARY_DIR}/installer.nsi @ONLY)

  add_custom_command(OUTPUT ${stage}/quorvane.exe
    COMMAND ${CMAKE_STRIP} -o ${stage}/quorvane.exe $<TARGET_FILE:${target}>
    DEPENDS ${target}
    VERBATIM)
  add_custom_command(OUTPUT ${QUORVANE_SETUP}
    COMMAND ${MAKENSIS} -V2 -INPUTCHARSET UTF8 ${CMAKE_BINARY_DIR}/installer.nsi
    DEPENDS ${stage}/quorvane.exe ${CMAKE_BINARY_DIR}/installer.nsi ${ico}
    VERBATIM)
  add_custom_command(OUTPUT ${zip}
    COMMAND ${CMAKE_COMMAND} -E rm -f ${zip}
    COMMAND ${CMAKE_COMMAND} -E tar cf ${zip} --format=zip ${base}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/package
    DEPENDS ${stage}/quorvane.exe ${stage}/LICENSE.txt ${stage}/LICENSE-FreeFont.txt ${stage}/LICENSE-Liberation.txt
            ${stage}/README.txt
    VERBATIM)
  add_custom_target(windows_packages ALL DEPENDS ${QUORVANE_SETUP} ${zip})
  set(QUORVANE_SETUP ${QUORVANE_SETUP} PARENT_SCOPE)
  set(QUORVANE_ZIP ${zip} PARENT_SCOPE)
endfunction()
