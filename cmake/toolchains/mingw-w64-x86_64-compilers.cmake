# The compilers of the Windows build: Debian's MinGW-w64 for 64-bit Windows, in the POSIX thread
# model that std::thread and std::mutex need. It stands alone, so the Windows Qt's build keeps a
# copy of it beside its objects and goes on from any checkout.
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

