#!/usr/bin/env bash
# Checks the code format, builds everything and runs every test: the
# portable code natively under ASan/UBSan, then as 32-bit host code under
# qemu-i386-static, the fuzz targets for a fixed number of inputs, the 32-bit
# Windows build (compile only), then the 64-bit Windows tests and end-to-end
# tests under wine64 and Xvfb. Installs what it needs first (tools/setup.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
"$root/tools/setup.sh"

echo "== code format"
"$root/tools/format.sh" --check

echo "== native build and tests (ASan/UBSan)"
"$root/tools/build.sh" native
ctest --test-dir "$root/build/native" --output-on-failure -j "$jobs"

echo "== 32-bit native build and tests under qemu-i386-static"
"$root/tools/build.sh" native32
ctest --test-dir "$root/build/native32" --output-on-failure -j "$jobs"

echo "== fuzz targets"
"$root/tools/build.sh" fuzz
ctest --test-dir "$root/build/fuzz" --output-on-failure -j "$jobs"

echo "== 32-bit Windows build"
"$root/tools/build.sh" win32

echo "== 64-bit Windows build and tests under wine64"
"$root/tools/build.sh" win64
. "$root/tools/wine-env.sh"
qdv_wine_init
qdv_xvfb_start
qdv_wine_session_start
ctest --test-dir "$root/build/win64" --output-on-failure -j "$jobs"
