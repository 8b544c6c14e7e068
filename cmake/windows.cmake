# The Windows build: the programs, the DLLs they load and the tests in one folder, bin/, laid out
# as they are installed, so that everything runs from the build tree (under Wine for the tests).
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# The MinGW compiler's C++ runtime, which the programs and Qt's DLLs load, and libcsv.
set(BOLTLEN_RUNTIME_DLLS)
foreach(dll IN ITEMS libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
  get_filename_component(path "${path}" REALPATH)
  if(NOT EXISTS "${path}")
    message(FATAL_ERROR "The compiler's ${dll} is missing")
  endif()
  list(APPEND BOLTLEN_RUNTIME_DLLS ${path})
endforeach()
find_library(CSV_LIBRARY csv REQUIRED)
get_filename_component(csv_prefix "${CSV_LIBRARY}" DIRECTORY)
get_filename_component(csv_dll "${csv_prefix}/../bin/libcsv.dll" ABSOLUTE)
list(APPEND BOLTLEN_RUNTIME_DLLS ${csv_dll})
get_filename_component(BOLTLEN_CSV_LICENSE "${csv_prefix}/../share/licenses/libcsv/copyright"
                       ABSOLUTE)
file(COPY ${BOLTLEN_RUNTIME_DLLS} DESTINATION ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
