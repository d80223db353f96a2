# 32-bit Windows build: the target the game ships for. It only compiles here
# (this kernel runs no 32-bit programs). SSE2 scalar maths keeps floating point
# identical to the 64-bit build, so replays agree across both.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(QDV_TRIPLE i686-w64-mingw32)
set(QDV_ARCH_FLAGS "-msse2 -mfpmath=sse")
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)
