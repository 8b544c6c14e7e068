# Cross-builds for 64-bit Windows with Debian's MinGW-w64 compiler, and runs the built programs
# under Wine.
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-x86_64-compilers.cmake)

# The Windows Qt and the other libraries, built by scripts/windows/build-qt into directories named
# after their versions (Qt and libcsv from Debian's sources, CLI11 and nlohmann-json's headers).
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
