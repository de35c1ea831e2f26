# Shared by scripts/ctest, scripts/demo and scripts/screenshots: desktops, each a
# virtual X display and a Wine prefix with a 1280x1024 virtual desktop, so that
# z-order and the foreground window behave as on Windows and hiding a window does
# not stall.

# build_dir must be set by the caller.

xvfb_pids=()
wine_prefixes=()

# A display of our own: Xvfb picks a free number itself and reports it once it takes
# connections, so that suites started at the same moment never share one.
start_display() {
  local numfile n _
  numfile=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$numfile" >/dev/null 2>&1 &
  xvfb_pids+=($!)
  for _ in $(seq 100); do
    n=$(tr -dc 0-9 <"$numfile")
    if [ -n "$n" ]; then
      rm -f "$numfile"
      export DISPLAY=":$n"
      return 0
    fi
    sleep 0.1
  done
  rm -f "$numfile"
  echo "no X display" >&2
  return 1
}

export_wine_env() {
  export WINEPREFIX="$build_dir/wineprefix"
  export WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
}

prepare_wine() {
  export_wine_env
  wine_prefixes+=("$WINEPREFIX")
  if [ ! -f "$WINEPREFIX/.quorvane-ready" ]; then
    rm -rf "$WINEPREFIX"
    DISPLAY= wineboot -i >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1280x1024 /f >/dev/null 2>&1
    wineserver -w
    touch "$WINEPREFIX/.quorvane-ready"
  fi
  start_wine
}

# Desktop <n> beside the main one: a display of its own, in QUORVANE_DISPLAY_<n>, and a
# copy of the main prefix, named for <n>, with a server of its own: the pair the build's
# wine-run picks for a test whose QUORVANE_DESKTOP is <n>. Called after prepare_wine;
# leaves DISPLAY and WINEPREFIX on the main desktop.
add_desktop() {
  local display=$DISPLAY main=$WINEPREFIX
  start_display
  export "QUORVANE_DISPLAY_$1=$DISPLAY"
  WINEPREFIX=$main$1
  wine_prefixes+=("$WINEPREFIX")
  if [ ! -f "$WINEPREFIX/.quorvane-ready" ]; then
    # Copied aside first: a copy cut short must not pass for ready.
    rm -rf "$WINEPREFIX" "$WINEPREFIX.part"
    cp -a "$main" "$WINEPREFIX.part"
    mv "$WINEPREFIX.part" "$WINEPREFIX"
  fi
  start_wine
  export DISPLAY=$display WINEPREFIX=$main
}

# The server of WINEPREFIX and its virtual desktop on DISPLAY.
start_wine() {
  # One server for the whole run; warmed so that helper processes it starts
  # do not inherit our output pipes.
  wineserver -p
  wine cmd /c exit </dev/null >/dev/null 2>&1 || true
  # The virtual desktop's own process, started here without our output: started on
  # demand by a test, it would inherit that test's output pipe, and ctest would wait
  # for the desktop to close before it counted any test running beside it as done.
  wine explorer.exe /desktop=Default,1280x1024 </dev/null >/dev/null 2>&1 &
  # A test that starts before the desktop shows may find no desktop to make its windows on: a
  # busy machine takes many seconds to bring it up.
  local _
  for _ in $(seq 600); do
    xwininfo -root -tree 2>/dev/null | grep -q "Default - Wine desktop" && return 0
    sleep 0.1
  done
  echo "no Wine desktop on $DISPLAY for $WINEPREFIX" >&2
  return 1
}

stop_desktop() {
  local prefix pid
  for prefix in "${wine_prefixes[@]}"; do WINEPREFIX=$prefix wineserver -k 2>/dev/null || true; done
  for pid in "${xvfb_pids[@]}"; do kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; done
}
