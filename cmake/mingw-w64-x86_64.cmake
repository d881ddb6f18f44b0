# Cross build for Windows x86-64 with Debian's mingw-w64 posix-thread g++
# (g++-mingw-w64-x86-64-posix), whose std::thread the chances' seasons use.
#   cmake -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake ...
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TALVERNIX_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TALVERNIX_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TALVERNIX_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${TALVERNIX_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${TALVERNIX_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Every program runs on its own: no DLL of the compiler's runtime needs to travel with it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
