# 32-bit host build (native32): the portable code and its tests as i686 Linux
# code, with the floating point of the 32-bit Windows build, so that the
# game logic the Windows build ships runs here as 32-bit code. This kernel
# runs no 32-bit programs: the tests run under user-mode emulation.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_C_COMPILER gcc)
set(CMAKE_CXX_COMPILER g++)
set(CMAKE_LIBRARY_ARCHITECTURE i386-linux-gnu)
# 64-bit file offsets, inode numbers and times, as the Windows build has them:
# without them the host's folder listing fails on 64-bit inode numbers, and
# times after 2038 wrap.
set(QDV_ARCH_FLAGS "-m32 -msse2 -mfpmath=sse -D_FILE_OFFSET_BITS=64 -D_TIME_BITS=64")
set(CMAKE_C_FLAGS_INIT "${QDV_ARCH_FLAGS}")
set(CMAKE_CXX_FLAGS_INIT "${QDV_ARCH_FLAGS}")
# Debian's i386 libraries (multiarch), not the host's.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/i386-linux-gnu/pkgconfig:/usr/share/pkgconfig)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-i386-static)
