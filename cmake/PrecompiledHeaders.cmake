# Precompiled headers for the targets whose files parse Qt Widgets and
# QCustomPlot, which took most of their compile time. A file that uses
# little of Qt compiles faster without: loading the compiled header costs
# about as much as parsing a few Qt headers.
#
#   quorvane_precompile(<target> HEADERS <header>... [SKIP <source>...])
#   quorvane_precompile(<target> REUSE_FROM <other> [SKIP <source>...])
#
# REUSE_FROM takes the header compiled for another target, which must be
# built with the same flags. SKIP names sources as the target lists them.
function(quorvane_precompile target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "REUSE_FROM" "HEADERS;SKIP")
  if(arg_REUSE_FROM)
    target_precompile_headers(${target} REUSE_FROM ${arg_REUSE_FROM})
  else()
    target_precompile_headers(${target} PRIVATE ${arg_HEADERS})
  endif()
  if(arg_SKIP)
    set_source_files_properties(${arg_SKIP} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  endif()
endfunction()

# A library compiles in batches of files, each batch one compiler run: a
# file of the window's libraries took about a second before its first line,
# loading the precompiled header and instantiating what it leaves pending,
# and the core's files each parsed the same standard headers.
#
#   quorvane_unity_build(<target>)
function(quorvane_unity_build target)
  if(NOT QUORVANE_UNITY_BUILD)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 10)
endfunction()
