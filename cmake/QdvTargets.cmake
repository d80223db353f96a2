# Helpers that give every target of the project the same shape.

# The Windows tests run under wine64 through the project's Wine environment.
if(WIN32 AND CMAKE_HOST_UNIX)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_SOURCE_DIR}/tools/wine-run)
endif()

# What a Windows user copies: programs, the plug-in folder and the archives.
set(QDV_DIST_DIR ${CMAKE_BINARY_DIR}/dist)
# Host programs of the native build (archive writer, data generator, ...).
set(QDV_BIN_DIR ${CMAKE_BINARY_DIR}/bin)

# Sources of one folder (not recursive), so that parallel work on a folder
# never fights over a list.
function(qdv_glob out dir)
  file(GLOB files CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.c)
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# A shipped program or plug-in: lands in dist/ (plug-ins in dist/plugin/).
function(qdv_dist target)
  cmake_parse_arguments(ARG "" "SUBDIR" "" ${ARGN})
  set(dir ${QDV_DIST_DIR})
  if(ARG_SUBDIR)
    set(dir ${QDV_DIST_DIR}/${ARG_SUBDIR})
  endif()
  set_target_properties(${target} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${dir}
    LIBRARY_OUTPUT_DIRECTORY ${dir})
endfunction()

# A plug-in DLL with plain export names from its .def file (also on i686,
# where stdcall would otherwise decorate them).
function(qdv_plugin target def)
  add_library(${target} SHARED ${ARGN} ${def})
  set_target_properties(${target} PROPERTIES PREFIX "" SUFFIX ".zpx")
  target_link_options(${target} PRIVATE -Wl,--enable-stdcall-fixup -Wl,--kill-at)
endfunction()

# Runs the plug-in conformance harness (tests/plugins/conformance) against a
# plug-in library: the contract every .zpx keeps, with its own revision,
# column count, head size and number of info texts, and sample files (in
# tests/plugins/samples) it must accept or refuse. One line per plug-in; NAME
# and LIBRARY run it once more on a copy set up elsewhere (the test is
# zpx_conformance_<NAME>).
function(qdv_zpx_conformance target)
  cmake_parse_arguments(ARG "" "REVISION;COLUMNS;HEAD;INFOS;NAME;LIBRARY" "ACCEPT;REFUSE" ${ARGN})
  if(NOT ARG_NAME)
    set(ARG_NAME ${target})
  endif()
  if(NOT ARG_LIBRARY)
    set(ARG_LIBRARY $<TARGET_FILE:${target}>)
  endif()
  set(samples ${CMAKE_SOURCE_DIR}/tests/plugins/samples)
  set(args --revision=${ARG_REVISION} --columns=${ARG_COLUMNS} --head=${ARG_HEAD} --infos=${ARG_INFOS})
  foreach(file IN LISTS ARG_ACCEPT)
    list(APPEND args --accept=${samples}/${file})
  endforeach()
  foreach(file IN LISTS ARG_REFUSE)
    list(APPEND args --refuse=${samples}/${file})
  endforeach()
  add_test(NAME zpx_conformance_${ARG_NAME} COMMAND zpx_conformance ${ARG_LIBRARY} ${args})
  set_tests_properties(zpx_conformance_${ARG_NAME} PROPERTIES TIMEOUT 300 LABELS "unit;conformance")
endfunction()

# A GoogleTest program made of every *_test.cpp of a folder, run as one test
# (natively, or under wine64 for the Windows build). SHARDS n runs it as n
# tests instead, name/0 to name/n-1, each a GoogleTest shard of its cases, so
# that ctest spreads a long program over the cores and each shard keeps
# within the time bound. EMULATED_FILTER is a GoogleTest filter for a build
# whose tests run under an emulator (the 32-bit host build under qemu).
function(qdv_test name dir)
  cmake_parse_arguments(ARG "" "SHARDS;EMULATED_FILTER" "LIBS;LABELS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*_test.cpp ${dir}/*_fixture.cpp)
  # A folder whose tests have not landed yet must not break the configure.
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gmock GTest::gtest_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  set(environment "")
  if(ARG_EMULATED_FILTER AND QDV_FLAVOR STREQUAL "native32")
    list(APPEND environment "GTEST_FILTER=${ARG_EMULATED_FILTER}")
  endif()
  if(NOT ARG_SHARDS)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES TIMEOUT 900 LABELS "unit;${ARG_LABELS}" ENVIRONMENT "${environment}")
    return()
  endif()
  math(EXPR last "${ARG_SHARDS} - 1")
  foreach(shard RANGE ${last})
    add_test(NAME ${name}/${shard} COMMAND ${name})
    set(shard_environment ${environment} GTEST_TOTAL_SHARDS=${ARG_SHARDS} GTEST_SHARD_INDEX=${shard})
    set_tests_properties(${name}/${shard} PROPERTIES TIMEOUT 900 LABELS "unit;${ARG_LABELS}"
      ENVIRONMENT "${shard_environment}")
  endforeach()
endfunction()

# A libFuzzer target (fuzz flavor only). The test suite runs each one for a
# fixed number of inputs from its seed corpus; docs/fuzzing.md tells how to run longer.
set(QDV_FUZZ_RUNS 20000 CACHE STRING "Inputs per fuzz target in the test run")
# RUNS gives a slow target fewer inputs.
function(qdv_fuzz name source)
  cmake_parse_arguments(ARG "" "RUNS" "LIBS" ${ARGN})
  if(NOT ARG_RUNS)
    set(ARG_RUNS ${QDV_FUZZ_RUNS})
  endif()
  if(NOT QDV_FLAVOR STREQUAL "fuzz")
    return()
  endif()
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
  set(corpus ${CMAKE_BINARY_DIR}/fuzz/${name}.corpus)
  add_test(NAME ${name}
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=1
      $<TARGET_FILE:${name}> -runs=${ARG_RUNS} -seed=1 -max_len=65536 ${corpus})
  set_tests_properties(${name} PROPERTIES LABELS fuzz TIMEOUT 600
    FIXTURES_REQUIRED ${name}_corpus)
  # Each run starts from the seed files kept in the source tree.
  add_test(NAME ${name}_corpus COMMAND ${CMAKE_COMMAND}
    -E copy_directory ${CMAKE_SOURCE_DIR}/tests/fuzz/corpus/${name} ${corpus})
  set_tests_properties(${name}_corpus PROPERTIES FIXTURES_SETUP ${name}_corpus)
endfunction()
