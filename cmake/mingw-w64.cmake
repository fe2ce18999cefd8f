# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 (posix threads)
# and runs what it builds under Wine, with a Wine prefix of the build's own
# and Wine's debug output off.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Qt and QCustomPlot for Windows: the prefix that tools/build-windows-qt
# prints. Qt's tools (moc, rcc, uic) are the host's of the same version.
set(CMAKE_TRY_COMPILE_PLATFORM_VARIABLES QUORVANE_WINDOWS_QT)
if(QUORVANE_WINDOWS_QT)
  list(PREPEND CMAKE_FIND_ROOT_PATH ${QUORVANE_WINDOWS_QT})
  list(PREPEND CMAKE_PREFIX_PATH ${QUORVANE_WINDOWS_QT})
  set(QT_HOST_PATH /usr)
  set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
endif()

# Programs carry their C++ runtime, so Wine needs no path to MinGW's DLLs.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
# A test program, Qt linked in statically, took 5-6 s to link with GNU ld and
# half a second with lld. MinGW's GCC ignores -fuse-ld=lld unless an lld
# named after the target lies beside its ld, so a file of driver settings
# (GCC's -specs) names lld in place of collect2, which passes the same
# arguments on.
find_program(QUORVANE_LLD ld.lld NO_CMAKE_FIND_ROOT_PATH)
if(QUORVANE_LLD)
  string(APPEND CMAKE_EXE_LINKER_FLAGS_INIT " \"-specs=${CMAKE_CURRENT_LIST_DIR}/windows/link-with-lld\"")
endif()

find_program(QUORVANE_WINE64 NAMES wine64 PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(QUORVANE_WINE64)
  set(QUORVANE_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
  set(QUORVANE_WINE ${CMAKE_CURRENT_LIST_DIR}/windows/wine)
  set(CMAKE_CROSSCOMPILING_EMULATOR
    env WINEPREFIX=${QUORVANE_WINE_PREFIX} QUORVANE_WINE64=${QUORVANE_WINE64} ${QUORVANE_WINE})
endif()
