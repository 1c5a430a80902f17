# Shared by test and run scripts: a Wine prefix made from a template, and an X display.
# Source it from the repository root, then call kit_wine_arch win64|win32; that sets
# WINEARCH, KIT_WINE and KIT_WINESERVER, the loader and the server called by their paths:
# Debian's wine wrapper picks the 32-bit loader whenever it is installed, even where the
# kernel cannot run it.

export WINEDEBUG=-all
KIT_BUILD=${KIT_BUILD:-$PWD/build}

# kit_wine_arch win64|win32: the loader and the prefix template of one build.
kit_wine_arch() {
  export WINEARCH=$1
  case $1 in
    win64) KIT_WINE=/usr/lib/wine/wine64 KIT_WINESERVER=/usr/lib/wine/wineserver64 ;;
    win32) KIT_WINE=/usr/lib/wine/wine KIT_WINESERVER=/usr/lib/wine/wineserver ;;
    *) echo "kit_wine_arch: win64 or win32, not '$1'" >&2; return 1 ;;
  esac
  export WINELOADER=$KIT_WINE
  KIT_WINE_TEMPLATE=$KIT_BUILD/wine-template-$1
}

# The template is made once, serially, and reused by every later run.
kit_wine_template() {
  [ -f "$KIT_WINE_TEMPLATE/.ready" ] && return 0
  echo "wine: creating the $WINEARCH prefix template (once)"
  rm -rf "$KIT_WINE_TEMPLATE"
  WINEPREFIX=$KIT_WINE_TEMPLATE WINEDLLOVERRIDES="mscoree,mshtml=" "$KIT_WINE" wineboot --init
  WINEPREFIX=$KIT_WINE_TEMPLATE "$KIT_WINESERVER" -w
  # A crashing test program must fail its test, not wait on a dialog.
  WINEPREFIX=$KIT_WINE_TEMPLATE "$KIT_WINE" reg add 'HKCU\Software\Wine\WineDbg' \
    /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null
  WINEPREFIX=$KIT_WINE_TEMPLATE "$KIT_WINESERVER" -w
  touch "$KIT_WINE_TEMPLATE/.ready"
}

# kit_wine_prefix DIR: a fresh prefix at DIR copied from the template.
kit_wine_prefix() {
  kit_wine_template
  rm -rf "$1"
  cp -a "$KIT_WINE_TEMPLATE" "$1"
  export WINEPREFIX=$1
  # One server for the whole run keeps each program's start quick. Its background
  # processes start with the first program: start them here, away from the output pipes
  # that ctest waits on.
  "$KIT_WINESERVER" -p
  "$KIT_WINE" cmd.exe /c exit </dev/null >/dev/null 2>&1
}

# kit_display [force|two|left]: use $DISPLAY when there is one (unless forced), otherwise
# start Xvfb with openbox, so that focus and activation behave as on Windows. "two" gives two
# monitors, 1024 x 768 and 800 x 600: Wine sees them through Xinerama once RandR is off, both
# at the desktop's origin. "left" gives the same two with the 800 x 600 one on the left of
# the primary (Wine sees it at -800,0): Xvfb places every screen at the origin, so a nested
# Xephyr, whose -origin places each screen in Xinerama, runs inside an Xvfb that holds both
# of its windows. Wine takes Xinerama's first screen as the primary and moves it to 0,0.
KIT_XVFB_PID=""
KIT_XEPHYR_PID=""
KIT_WM_PID=""
kit_free_display() {
  local n=$1
  while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
  echo "$n"
}
kit_wait_display() {
  local deadline=$((SECONDS + 20))
  until [ -e "/tmp/.X11-unix/X$1" ]; do
    [ $SECONDS -lt $deadline ] || { echo "$2 did not start" >&2; return 1; }
    sleep 0.1
  done
}
kit_display() {
  if [ -n "${DISPLAY:-}" ] && [ -z "${1:-}" ]; then return 0; fi
  local screens=(-screen 0 1280x1024x24)
  case ${1:-} in
    two) screens=(-extension RANDR +xinerama -screen 0 1024x768x24 -screen 1 800x600x24) ;;
    left) screens=(-screen 0 1824x768x24) ;;
  esac
  local n
  n=$(kit_free_display 99)
  Xvfb ":$n" "${screens[@]}" -nolisten tcp >/dev/null 2>&1 &
  KIT_XVFB_PID=$!
  kit_wait_display "$n" Xvfb || return 1
  if [ "${1:-}" = left ]; then
    local host=$n
    n=$(kit_free_display $((host + 1)))
    DISPLAY=":$host" Xephyr ":$n" -extension RANDR +xinerama -no-host-grab -nolisten tcp \
      -origin 800,0 -screen 1024x768+800+0 -origin 0,0 -screen 800x600+0+0 >/dev/null 2>&1 &
    KIT_XEPHYR_PID=$!
    kit_wait_display "$n" Xephyr || return 1
  fi
  export DISPLAY=":$n"
  openbox >/dev/null 2>&1 &
  KIT_WM_PID=$!
}

kit_cleanup() {
  [ -n "${WINEPREFIX:-}" ] && "$KIT_WINESERVER" -k 2>/dev/null || true
  [ -n "$KIT_WM_PID" ] && kill "$KIT_WM_PID" 2>/dev/null || true
  [ -n "$KIT_XEPHYR_PID" ] && kill "$KIT_XEPHYR_PID" 2>/dev/null || true
  [ -n "$KIT_XVFB_PID" ] && kill "$KIT_XVFB_PID" 2>/dev/null || true
  KIT_WM_PID="" KIT_XEPHYR_PID="" KIT_XVFB_PID=""
}
