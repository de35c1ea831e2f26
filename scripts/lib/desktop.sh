# Shared by scripts/test and scripts/demo: a virtual X display and a Wine prefix
# with a 1280x1024 virtual desktop, so that z-order and the foreground window
# behave as on Windows and hiding a window does not stall.

# build_dir must be set by the caller.

xvfb_pid=""

start_display() {
  local n
  for n in $(seq 90 140); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
      Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
      xvfb_pid=$!
      export DISPLAY=":$n"
      for _ in $(seq 50); do
        xdpyinfo >/dev/null 2>&1 && return 0
        sleep 0.1
      done
      kill "$xvfb_pid" 2>/dev/null || true
    fi
  done
  echo "no free X display" >&2
  return 1
}

export_wine_env() {
  export WINEPREFIX="$build_dir/wineprefix"
  export WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
}

prepare_wine() {
  export_wine_env
  if [ ! -f "$WINEPREFIX/.quorvane-ready" ]; then
    rm -rf "$WINEPREFIX"
    DISPLAY= wineboot -i >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1280x1024 /f >/dev/null 2>&1
    wineserver -w
    touch "$WINEPREFIX/.quorvane-ready"
  fi
  # One server for the whole run; warmed so that helper processes it starts
  # do not inherit our output pipes.
  wineserver -p
  wine cmd /c exit </dev/null >/dev/null 2>&1 || true
  # The virtual desktop's own process, started here without our output: started on
  # demand by a test, it would inherit that test's output pipe, and ctest would wait
  # for the desktop to close before it counted any test running beside it as done.
  wine explorer.exe /desktop=Default,1280x1024 </dev/null >/dev/null 2>&1 &
  local _
  for _ in $(seq 50); do
    xwininfo -root -tree 2>/dev/null | grep -q "Default - Wine desktop" && return 0
    sleep 0.1
  done
}

stop_desktop() {
  if [ -n "${WINEPREFIX:-}" ]; then wineserver -k 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
}
