# zlib, libogg and libvorbis. On the Windows builds zlib is Debian's mingw
# package and ogg/vorbis are built by tools/setup.sh into .cache/deps/<triple>.
# The native builds use the host's -dev packages.

# Windows binaries link everything statically: no zlib1.dll beside them.
if(WIN32)
  set(ZLIB_USE_STATIC_LIBS ON)
endif()
find_package(ZLIB REQUIRED)

if(WIN32)
  set(QDV_DEPS_PREFIX "${CMAKE_SOURCE_DIR}/.cache/deps/${QDV_TRIPLE}" CACHE PATH "ogg/vorbis prefix")
  add_library(qdv_vorbisfile INTERFACE)
  target_include_directories(qdv_vorbisfile SYSTEM INTERFACE ${QDV_DEPS_PREFIX}/include)
  target_link_libraries(qdv_vorbisfile INTERFACE
    ${QDV_DEPS_PREFIX}/lib/libvorbisfile.a
    ${QDV_DEPS_PREFIX}/lib/libvorbis.a
    ${QDV_DEPS_PREFIX}/lib/libogg.a)
  # The encoder, for tests that make their own Ogg files.
  add_library(qdv_vorbisenc INTERFACE)
  target_link_libraries(qdv_vorbisenc INTERFACE ${QDV_DEPS_PREFIX}/lib/libvorbisenc.a qdv_vorbisfile)
else()
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(VORBISFILE REQUIRED IMPORTED_TARGET vorbisfile)
  add_library(qdv_vorbisfile INTERFACE)
  target_link_libraries(qdv_vorbisfile INTERFACE PkgConfig::VORBISFILE)
  pkg_check_modules(VORBISENC REQUIRED IMPORTED_TARGET vorbisenc vorbis ogg)
  add_library(qdv_vorbisenc INTERFACE)
  target_link_libraries(qdv_vorbisenc INTERFACE PkgConfig::VORBISENC qdv_vorbisfile)
endif()

if(QDV_TESTS)
  # Debian's GoogleTest sources, built with whichever compiler this tree uses.
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
endif()
