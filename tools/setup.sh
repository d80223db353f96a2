#!/usr/bin/env bash
# Makes a fresh Debian machine ready to build and test the project, and does
# next to nothing when all is already there:
#  - Debian packages (mingw-w64 for both targets, Wine without wine32, Xvfb,
#    the 32-bit host compiler, i386 libraries and qemu for the native32 build, ...);
#  - the ja_JP.UTF-8 locale;
#  - libogg and libvorbis built for both mingw targets from Debian's source
#    packages into .cache/deps/<triple>;
#  - the project's Wine prefix (tools/wine-env.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cache="$root/.cache"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo
export DEBIAN_FRONTEND=noninteractive

packages=(
  cmake ninja-build make g++ clang libclang-rt-14-dev clang-format pkg-config dpkg-dev python3
  mingw-w64 gcc-mingw-w64-x86-64-posix g++-mingw-w64-x86-64-posix
  gcc-mingw-w64-i686-posix g++-mingw-w64-i686-posix libz-mingw-w64-dev
  wine wine64 xvfb xdotool x11-utils x11-apps locales fonts-ipafont-gothic
  googletest zlib1g-dev libpng-dev libfreetype-dev libvorbis-dev vorbis-tools
  g++-multilib qemu-user-static zlib1g-dev:i386 libvorbis-dev:i386
)

# A name without architecture answers one line per installed architecture.
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${db:Status-Status}\n' "$p" 2>/dev/null | grep -qx installed || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  # The i386 libraries come from Debian's own multiarch archive.
  dpkg --print-foreign-architectures | grep -qx i386 || $sudo dpkg --add-architecture i386
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
# 32-bit Wine cannot run on this kernel; never let it in.
if dpkg-query -W -f='${db:Status-Status}' wine32 2>/dev/null | grep -qx installed; then
  echo "setup: wine32 is installed; remove it (this machine runs no 32-bit programs)" >&2
  exit 1
fi

if ! locale -a | grep -qx 'ja_JP.utf8'; then
  echo "setup: generating ja_JP.UTF-8"
  $sudo sed -i 's/^# *ja_JP.UTF-8 UTF-8/ja_JP.UTF-8 UTF-8/' /etc/locale.gen
  grep -q '^ja_JP.UTF-8 UTF-8' /etc/locale.gen || echo 'ja_JP.UTF-8 UTF-8' | $sudo tee -a /etc/locale.gen >/dev/null
  $sudo locale-gen >/dev/null
fi

# libogg and libvorbis for mingw, from Debian's source packages.
enable_deb_src() {
  apt-get source --print-uris libogg >/dev/null 2>&1 && return 0
  echo "setup: enabling source packages of the configured apt sources"
  local f
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -e "$f" ] || continue
    grep -q '^Types:.*deb-src' "$f" && continue
    $sudo sed -i 's/^Types: deb$/Types: deb deb-src/' "$f"
  done
  if [ -f /etc/apt/sources.list ]; then
    grep -E '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' \
      | $sudo tee /etc/apt/sources.list.d/qdv-deb-src.list >/dev/null
  fi
  $sudo apt-get update -qq
}

build_dep() { # name triple configure-args...
  local name=$1 triple=$2; shift 2
  local prefix="$cache/deps/$triple"
  local src
  src=$(find "$cache/src" -mindepth 1 -maxdepth 1 -type d -name "$name-*" | head -1)
  local work="$cache/build/$name-$triple"
  rm -rf "$work" && mkdir -p "$work"
  (cd "$work" && PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig" "$src/configure" --host="$triple" --prefix="$prefix" \
      --disable-shared --enable-static --disable-dependency-tracking \
      CC="$triple-gcc-posix" CFLAGS="-O2 -ffp-contract=off $([ "$triple" = i686-w64-mingw32 ] && echo '-msse2 -mfpmath=sse')" \
      "$@" >configure.log 2>&1 \
    && make -j"$(nproc)" >make.log 2>&1 && make install >install.log 2>&1) \
    || { echo "setup: building $name for $triple failed; see $work" >&2; exit 1; }
}

for triple in x86_64-w64-mingw32 i686-w64-mingw32; do
  stamp="$cache/deps/$triple/.ready"
  [ -f "$stamp" ] && continue
  enable_deb_src
  mkdir -p "$cache/src"
  for name in libogg libvorbis; do
    ls -d "$cache/src/$name"-*/ >/dev/null 2>&1 && continue
    if ! (cd "$cache/src" && apt-get source -qq "$name") >"$cache/src/$name.log" 2>&1; then
      echo "setup: apt-get source $name failed:" >&2
      cat "$cache/src/$name.log" >&2
      exit 1
    fi
  done
  echo "setup: building libogg and libvorbis for $triple"
  build_dep libogg "$triple"
  build_dep libvorbis "$triple" --disable-docs --disable-examples --disable-oggtest \
    OGG_CFLAGS="-I$cache/deps/$triple/include" OGG_LIBS="-L$cache/deps/$triple/lib -logg"
  touch "$stamp"
done

. "$root/tools/wine-env.sh"
if ! qdv_wine_prefix_ready; then
  echo "setup: making the Wine prefix"
  qdv_wine_init
fi
