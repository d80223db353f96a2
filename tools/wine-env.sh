# Sourced by every script that runs a Windows program of this project under
# wine64: a prefix of our own, the Japanese locale (ANSI code page 932), IPA
# Gothic for the MS Gothic faces, an ALSA null device so that DirectSound opens
# without a sound card, and no Wine debug noise.
qdv_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export WINEPREFIX="$qdv_root/.cache/wine"
export WINEARCH=win64
export WINEDEBUG=-all
# No Mono or Gecko installers: the programs need neither.
export WINEDLLOVERRIDES="mscoree,mshtml="
export LANG=ja_JP.UTF-8
export LC_ALL=ja_JP.UTF-8
export ALSA_CONFIG_PATH="$qdv_root/.cache/asound.conf"

# The stamp names the prefix's make-up; a new one makes older prefixes again.
qdv_wine_stamp="$WINEPREFIX/.qdv-ready-3"
qdv_wine_prefix_ready() { [ -f "$qdv_wine_stamp" ]; }

# Makes the prefix once; later calls return at once.
qdv_wine_init() {
  qdv_wine_prefix_ready && return 0
  mkdir -p "$qdv_root/.cache"
  (
    # Any failed step leaves the prefix unmarked, to be made again next time.
    set -e
    flock 9
    qdv_wine_prefix_ready && exit 0
    printf '%s\n' '</usr/share/alsa/alsa.conf>' 'pcm.!default { type null }' \
      > "$ALSA_CONFIG_PATH"
    rm -rf "$WINEPREFIX"
    DISPLAY= wineboot -i >/dev/null 2>&1
    local key='HKCU\Software\Wine\Fonts\Replacements'
    wine reg add "$key" /v "ＭＳ ゴシック" /t REG_SZ /d "IPAGothic" /f >/dev/null 2>&1
    wine reg add "$key" /v "ＭＳ Ｐゴシック" /t REG_SZ /d "IPAPGothic" /f >/dev/null 2>&1
    # Without a window manager Wine waits 2 s for every managed window it
    # hides; the viewer and its tests open and close many dialogs. (The game's
    # end-to-end test measures its window as a managed one.)
    local program
    for program in plugin_win32_tests.exe viewer_win32_tests.exe viewer_window_tests.exe ZORVE.exe; do
      wine reg add "HKCU\\Software\\Wine\\AppDefaults\\$program\\X11 Driver" \
        /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
    done
    wineserver -w
    touch "$qdv_wine_stamp"
  ) 9>"$qdv_root/.cache/wine.lock"
}

# Keeps one wineserver and Wine's own service processes running for a whole
# test run. They are started here with their output on /dev/null: started by
# a test instead, they would inherit its pipes and ctest would wait for them.
qdv_wine_session_start() {
  wineserver -p
  wine cmd /c exit </dev/null >/dev/null 2>&1
}

# Starts Xvfb on a free display and exports DISPLAY; the server ends with the
# calling shell. Xvfb picks the display itself (-displayfd), so that sessions
# started side by side never race for one. The server never resets
# (-noreset): by default it resets whenever its last client leaves, and a
# program that connects in that moment loses its connection (Wine then ends
# it), which happened between two programs of one end-to-end session.
qdv_xvfb_start() {
  local ready
  ready=$(mktemp)
  Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>"$ready" >/dev/null 2>&1 &
  qdv_xvfb_pid=$!
  trap 'kill $qdv_xvfb_pid 2>/dev/null; wineserver -k 2>/dev/null' EXIT
  for _ in $(seq 100); do
    if grep -qx '[0-9]\+' "$ready"; then
      export DISPLAY=":$(cat "$ready")"
      rm -f "$ready"
      return 0
    fi
    kill -0 "$qdv_xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  rm -f "$ready"
  echo "Xvfb did not start" >&2
  return 1
}

# Makes $1 a Wine prefix of its own, copied from the project's, and points
# WINEPREFIX at it: each prefix has a wineserver of its own, so that programs
# started in it share no windows, focus or processes with any other. The
# files over 64 KB (the program files under drive_c, the bulk of it, which
# nothing writes) are hard links to the project prefix's, where both lie on
# one file system; the rest (the registry, the settings) are copies. The
# temporary folders start empty, and a registry save in progress (reg*.tmp,
# which the wineserver renames over a .reg file; those are copied last) is
# left out: programs running in the project prefix make and delete such
# files while it is copied. A server still running in an earlier prefix
# there is ended first.
qdv_wine_own_prefix() {
  local prefix=$1
  qdv_wine_init
  if [ -d "$prefix" ]; then WINEPREFIX="$prefix" wineserver -k 2>/dev/null || true; fi
  rm -rf "$prefix"
  mkdir -p "$prefix"
  local files
  files=$(mktemp)
  (
    cd "$WINEPREFIX"
    local -a lasting=(. '(' -ipath './drive_c/users/*/temp/*' -o -ipath './drive_c/windows/temp/*' -o -name 'reg*.tmp' ')' -prune -o)
    find "${lasting[@]}" -type d -print0 | (cd "$prefix" && xargs -0 mkdir -p)
    find "${lasting[@]}" ! -type d -print0 >"$files"
    xargs -0 cp -al --parents -t "$prefix" <"$files" 2>/dev/null ||
      xargs -0 cp -a --parents -t "$prefix" <"$files"
  )
  rm -f "$files"
  find "$prefix" -type f ! -size +64k -exec sh -c 'for f; do cp -p "$f" "$f.own" && mv -f "$f.own" "$f"; done' sh {} +
  cp -p --remove-destination "$WINEPREFIX"/*.reg "$prefix"/
  export WINEPREFIX="$prefix"
}
