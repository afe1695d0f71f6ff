# Cross-compiling for 64-bit Windows with Debian's mingw-w64, in its POSIX-threads variant (the
# other one has no std::thread or std::mutex). The programs are linked statically, so they run
# under Wine, or on Windows, without the compiler's DLLs beside them; the tests run under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# Libraries and headers come from the mingw-w64 tree only; the host's /usr/include must never reach
# the cross compiler (cmake/cross_dependencies.cmake takes the one header-only library it needs).
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# Debian's wine64 puts its loader beside wineserver rather than on the PATH. Test discovery and
# ctest run every test program through it.
find_program(GLIMMORA_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(GLIMMORA_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${GLIMMORA_WINE})
endif()
