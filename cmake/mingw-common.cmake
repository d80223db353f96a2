# Shared part of the two mingw-w64 toolchains. The -posix compilers are used
# because GoogleTest needs std::mutex.
set(CMAKE_C_COMPILER ${QDV_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${QDV_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${QDV_TRIPLE}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${QDV_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_C_FLAGS_INIT "${QDV_ARCH_FLAGS}")
set(CMAKE_CXX_FLAGS_INIT "${QDV_ARCH_FLAGS}")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
