#!/usr/bin/env bash
# Unpacks the package into a temporary folder (not into the system) and
# starts the executable from there on the offscreen platform: it must come
# up and stay up; it is then ended, as it would run until its window closes.
set -euo pipefail
package=$1
seconds=${2:-3}

root=$(mktemp -d)
program=
cleanup() {
  if [ -n "$program" ] && kill -0 "$program" 2>/dev/null; then
    kill "$program"
    wait "$program" 2>/dev/null || true
  fi
  rm -rf "$root"
}
trap cleanup EXIT

dpkg-deb --extract "$package" "$root"
QT_QPA_PLATFORM=offscreen "$root/usr/bin/quorvane" &
program=$!
sleep "$seconds"
if ! kill -0 "$program" 2>/dev/null; then
  status=0
  wait "$program" || status=$?
  program=
  echo "the packaged program ended within $seconds s with exit status $status"
  exit 1
fi
echo "the packaged program was still running after $seconds s"
