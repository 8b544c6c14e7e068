# Cross-builds for 64-bit Windows with Debian's MinGW-w64 compiler (the POSIX thread model, which
# std::thread and std::mutex need), and runs the built programs under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(BOLTLEN_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${BOLTLEN_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${BOLTLEN_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${BOLTLEN_MINGW_TRIPLET}-windres)

# Headers and libraries come from the MinGW sysroot and the prefixes given in
# CMAKE_PREFIX_PATH (the Windows Qt and libcsv), never from the Linux system; programs the build
# runs (Python, the host Qt tools) come from the Linux system.
set(CMAKE_FIND_ROOT_PATH /usr/${BOLTLEN_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The Windows Qt and the other libraries, built by scripts/windows/build-qt into directories named
# after their versions (Qt and libcsv from Debian's sources, CLI11 and nlohmann-json's headers).
# Qt's own build uses this file too, before those directories exist.
get_filename_component(BOLTLEN_SOURCE_ROOT "${CMAKE_CURRENT_LIST_DIR}/../.." ABSOLUTE)
if(NOT BOLTLEN_WINDOWS_LIBRARIES)
  execute_process(
    COMMAND ${BOLTLEN_SOURCE_ROOT}/scripts/windows/build-qt --print
    OUTPUT_VARIABLE libraries OUTPUT_STRIP_TRAILING_WHITESPACE)
  string(REPLACE "\n" ";" libraries "${libraries}")
  set(BOLTLEN_WINDOWS_LIBRARIES "${libraries}" CACHE STRING
      "Prefixes of the Windows Qt and libraries")
endif()
foreach(prefix IN LISTS BOLTLEN_WINDOWS_LIBRARIES)
  if(EXISTS ${prefix}/.complete)
    list(APPEND CMAKE_FIND_ROOT_PATH ${prefix})
    list(APPEND CMAKE_PREFIX_PATH ${prefix})
  endif()
endforeach()
# Qt's tools (moc, rcc, uic, lrelease) are the machine's own Qt 6.
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)

# Programs the build and the tests run go through Wine, in the project's own Wine prefix.
set(CMAKE_CROSSCOMPILING_EMULATOR ${BOLTLEN_SOURCE_ROOT}/scripts/windows/wine-run)
