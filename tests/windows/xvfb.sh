#!/usr/bin/env bash
# A virtual display for the tests that need real windows:
#   xvfb.sh start FOLDER   starts Xvfb on a free display and writes its name
#                          (":N") into FOLDER/display;
#   xvfb.sh stop FOLDER    ends the Xvfb that start left running.
set -euo pipefail
folder=$2
case $1 in
start)
  mkdir -p "$folder"
  rm -f "$folder/display" "$folder/number"
  # Detached, and with no descriptor of CTest's: the test ends at once.
  setsid Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp \
    3>"$folder/number" </dev/null >"$folder/xvfb.log" 2>&1 &
  echo $! >"$folder/pid"
  for _ in $(seq 100); do
    if [ -s "$folder/number" ]; then
      echo ":$(tr -d '\n' <"$folder/number")" >"$folder/display"
      echo "Xvfb on $(cat "$folder/display")"
      exit 0
    fi
    kill -0 "$(cat "$folder/pid")" 2>/dev/null || break
    sleep 0.1
  done
  cat "$folder/xvfb.log" >&2
  echo "Xvfb did not start" >&2
  exit 1
  ;;
stop)
  [ -f "$folder/pid" ] && kill "$(cat "$folder/pid")" 2>/dev/null || true
  rm -f "$folder/pid" "$folder/display" "$folder/number"
  ;;
esac
