# Compiler settings shared by every target of the project (third-party code
# added before this file keeps its own).

# Replays must come out the same on every build: no fused multiply-add.
add_compile_options(-ffp-contract=off -Wall -Wextra)

if(QDV_FLAVOR STREQUAL "fuzz")
  # clang only knows UTF-8 as execution character set; the readers fuzzed
  # here hold no Japanese text.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -g)
  add_link_options(-fsanitize=address,undefined)
else()
  # Japanese literals reach Win32 (and the tests) as CP932 bytes.
  add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-fexec-charset=CP932>)
endif()

if(QDV_FLAVOR STREQUAL "native")
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

if(WIN32)
  add_compile_definitions(NOMINMAX _WIN32_WINNT=0x0601 WINVER=0x0601)
endif()
