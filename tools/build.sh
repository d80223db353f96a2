#!/usr/bin/env bash
# Configures and builds one flavour of the tree:
#   native    host g++ with ASan/UBSan: portable code, its tests, host tools
#   native32  host g++ -m32: portable code and its tests (qemu-i386-static)
#   fuzz      clang libFuzzer targets
#   win64     x86_64 mingw-w64: programs, plug-ins, game data, tests (wine64)
#   win32     i686 mingw-w64: programs and plug-ins (compiled only)
# Further arguments are build targets (default: all). QDV_JOBS caps the
# parallel jobs (default: one per core).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
flavor=${1:?usage: tools/build.sh native|native32|fuzz|win64|win32 [targets...]}
shift
dir="$root/build/$flavor"
args=(-G Ninja -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo)
case "$flavor" in
  native) args+=(-DQDV_FLAVOR=native -DCMAKE_C_COMPILER=gcc -DCMAKE_CXX_COMPILER=g++) ;;
  native32) args+=(-DQDV_FLAVOR=native32
                   -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-i686-linux-gnu.cmake") ;;
  fuzz)   args+=(-DQDV_FLAVOR=fuzz -DQDV_TESTS=OFF -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++) ;;
  win64)  args+=(-DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-x86_64-w64-mingw32.cmake"
                 -DQDV_HOST_TOOLS_DIR="$root/build/native/bin") ;;
  win32)  args+=(-DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-i686-w64-mingw32.cmake" -DQDV_TESTS=OFF) ;;
  *) echo "unknown flavour $flavor" >&2; exit 2 ;;
esac
# Configured every time, so that changed options reach an existing cache
# (quick when nothing changed). The toolchain file only counts the first time.
configure=()
for arg in "${args[@]}"; do
  [[ -f "$dir/CMakeCache.txt" && $arg == -DCMAKE_TOOLCHAIN_FILE=* ]] || configure+=("$arg")
done
cmake "${configure[@]}" >/dev/null
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build "$dir" -j "${QDV_JOBS:-$(nproc)}" "${targets[@]}"
