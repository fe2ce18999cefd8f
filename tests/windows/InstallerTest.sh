#!/usr/bin/env bash
# What a Windows user gets from the installer and the zip, under Wine on a
# display, one step per call: InstallerTest.sh STEP. Wine's exit codes say
# little (a failed installer may still end with 0), so each step looks at
# what is left behind: files, the shortcut, the registry, the window.
#
# From the test: WINE (the Wine wrapper), WINEPREFIX (the installer's own
# prefix), QUORVANE_DISPLAY_FILE, SETUP, ZIP, STAGE (the packaged files),
# PROBE (WindowProbe.exe), HELD (HeldOpen.exe), PAGES (InstallerPages.exe),
# EXAMPLE (a task file), WORK (a scratch folder), VERSION.
set -euo pipefail

step=$1
drive_c=$WINEPREFIX/drive_c
shortcut="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Quorvane.lnk"
caption='Многокритериальный выбор на основе аддитивной свертки и нечетких оценок by Zentrolf'

fail() { echo "FAIL: $*" >&2; exit 1; }
DISPLAY=$(cat "$QUORVANE_DISPLAY_FILE")
export DISPLAY
wine() { "$WINE" "$@"; }
# Everything started in the prefix has ended and the registry is on disk.
settle() { WINEPREFIX=$WINEPREFIX /usr/lib/wine/wineserver -w; }

# The values of a key of HKLM, read from the registry file, as NAME=VALUE
# lines (the default value named @).
values() {
  KEY="[${1//\\/\\\\}]" awk '
    BEGIN { key = ENVIRON["KEY"] }
    index($0, key " ") == 1 || $0 == key { inside = 1; next }
    /^\[/ { inside = 0 }
    inside && /^("|@=)/ {
      sub(/^"/, "")
      if (sub(/^@="/, "@=") || sub(/"="/, "=")) { sub(/"$/, ""); gsub(/\\"/, "\""); gsub(/\\\\/, "\\") } else sub(/"=/, "=")
      print
    }
  ' "$WINEPREFIX/system.reg"
}
entry() { values 'Software\Microsoft\Windows\CurrentVersion\Uninstall\Quorvane'; }
value() { entry | sed -n "s/^$1=//p"; }
default() { values "$1" | sed -n 's/^@=//p'; }
entries() { grep -c '^"DisplayName"="Quorvane"$' "$WINEPREFIX/system.reg" || true; }

# Whether the program's window shows within a minute. Wine makes and drops
# windows of its own meanwhile, and other tests' windows come and go on the
# display: a search that fails while one goes is tried again.
window_shown() {
  for _ in $(seq 120); do
    xdotool search --onlyvisible --name 'by Zentrolf$' >/dev/null 2>&1 && return 0
    sleep 0.5
  done
  return 1
}

# The files the user gets, from the installer beside its uninstaller and in
# the zip's one folder: those the build stages, no more and no fewer.
packaged=(LICENSE-FreeFont.txt LICENSE-Liberation.txt LICENSE.txt README.txt quorvane.exe)
# The paths of everything in FOLDER, sorted, one a line.
files_in() { (cd "$1" && find . -mindepth 1 -printf '%P\n' | LC_ALL=C sort); }
names() { printf '%s\n' "$@" | LC_ALL=C sort; }
# FOLDER holds the packaged files as staged, and EXTRA; nothing else.
check_packaged() {  # FOLDER [EXTRA...]
  [ "$(files_in "$STAGE")" = "$(names "${packaged[@]}")" ] || fail "the build stages: $(files_in "$STAGE" | paste -sd ' ')"
  [ "$(files_in "$1")" = "$(names "${packaged[@]}" "${@:2}")" ] || fail "$1 holds: $(files_in "$1" | paste -sd ' ')"
  for file in "${packaged[@]}"; do
    cmp -s "$1/$file" "$STAGE/$file" || fail "$1/$file differs from the packaged one"
  done
}

check_installed() {  # FOLDER (Windows path under C:)
  local folder=$drive_c/${1#C:\\}
  folder=${folder//\\//}
  check_packaged "$folder" uninstall.exe
  [ -f "$shortcut" ] || fail "no Start-menu shortcut at $shortcut"
  # The shortcut's target path is kept in it as text.
  strings -a "$shortcut" | grep -qiF "${1#C:}\\quorvane.exe" ||
    strings -a -el "$shortcut" | grep -qiF "${1#C:}\\quorvane.exe" || fail "the shortcut does not point at $1\\quorvane.exe"
  [ "$(value InstallLocation)" = "$1" ] || fail "InstallLocation is '$(value InstallLocation)', not '$1'"
  # Task files open with the installed program and show its icon.
  [ "$(default 'Software\Classes\.quorvane')" = Quorvane.Task ] || fail ".quorvane is not the program's type"
  [ "$(default 'Software\Classes\Quorvane.Task\shell\open\command')" = "\"$1\\quorvane.exe\" \"%1\"" ] ||
    fail "the open command is '$(default 'Software\Classes\Quorvane.Task\shell\open\command')'"
  [ "$(default 'Software\Classes\Quorvane.Task\DefaultIcon')" = "$1\\quorvane.exe,0" ] || fail "the type's icon"
  [ "$(entries)" = 1 ] || fail "$(entries) uninstall entries named Quorvane"
}

# Starts PROGRAM (a Windows path) through the probe, which waits for its
# window, reports it and closes it.
check_window() {
  local report
  report=$(wine "$PROBE" "$1" | tr -d '\r') || fail "the probe failed: $report"
  echo "$report"
  grep -qxF "caption: $caption" <<<"$report" || fail "no window with the program's caption"
  grep -qx 'outer: 806 x 511' <<<"$report" || fail "the window's outer size is not 806 x 511"
  grep -qx 'exit code: 0' <<<"$report" || fail "the program did not end with exit code 0"
}

# Installs again through the installer's pages, every default taken, the
# last page's "Запустить Quorvane" included; Wine's trace of the calls to
# CreateProcessWithTokenW goes to $WORK/trace. With `shell`, a window stands
# in for Explorer's as the shell's window.
finish_page_run() {  # [shell]
  # The program started stays open: whatever happens, it ends with the test.
  trap 'WINEPREFIX=$WINEPREFIX /usr/lib/wine/wineserver -k 2>/dev/null || true' EXIT
  local report
  report=$(QUORVANE_WINEDEBUG=-all,fixme+advapi "$WINE" "$PAGES" "$(wine winepath -w "$SETUP" | tr -d '\r')" "$@" \
    2>"$WORK/trace" | tr -d '\r') || fail "going through the installer's pages failed: $report"
  echo "$report"
  grep -qx 'button: &Готово' <<<"$report" || fail "the installer did not reach its last page"
  grep -qx 'run box: checked' <<<"$report" || fail "the last page's box to start the program is not checked"
  grep -qx 'exit code: 0' <<<"$report" || fail "the installer did not end with exit code 0"
  window_shown || fail "the last page started no program"
  # The registry reaches its file only once the program has ended.
  check_packaged "$drive_c/Program Files/Quorvane" uninstall.exe
}
# The trace's lines of a call that gave a token to start the installed
# program.
started_with_token() {
  grep -E 'CreateProcessWithTokenW [0-9A-F]*[1-9A-F][0-9A-F]* ' "$WORK/trace" |
    grep -F 'L"\"C:\\Program Files\\Quorvane\\quorvane.exe\""'
}

case $step in
prefix)
  rm -rf "$WINEPREFIX" "$WORK"
  mkdir -p "$WORK"
  wine wineboot --init
  settle
  [ -d "$drive_c/windows/system32" ] || fail "no Wine prefix made at $WINEPREFIX"
  ;;
install)
  [ ! -e "$drive_c/Program Files/Quorvane" ] || fail "installed before the installer ran"
  wine "$SETUP" /S
  settle
  check_installed 'C:\Program Files\Quorvane'
  ;;
entry)
  entry
  [ "$(value DisplayName)" = Quorvane ] || fail "DisplayName"
  [ "$(value DisplayVersion)" = "$VERSION" ] || fail "DisplayVersion"
  [ "$(value Publisher)" = 'Quorvane developers' ] || fail "Publisher"
  [ "$(value DisplayIcon)" = 'C:\Program Files\Quorvane\quorvane.exe,0' ] || fail "DisplayIcon"
  [ "$(value UninstallString)" = '"C:\Program Files\Quorvane\uninstall.exe"' ] || fail "UninstallString"
  [ "$(value QuietUninstallString)" = '"C:\Program Files\Quorvane\uninstall.exe" /S' ] || fail "QuietUninstallString"
  # In KiB, as Windows reads it: the installed files, some tens of MiB.
  size=$(value EstimatedSize)
  [[ $size =~ ^dword:[0-9a-f]{8}$ ]] || fail "EstimatedSize is '$size', not a DWORD"
  size=$((16#${size#dword:}))
  files=$(du -sk --apparent-size "$drive_c/Program Files/Quorvane" | cut -f1)
  [ $((size - files)) -le 8 ] && [ $((files - size)) -le 8 ] || fail "EstimatedSize $size KiB, the files take $files KiB"
  ;;
run)
  check_window 'C:\Program Files\Quorvane\quorvane.exe'
  ;;
run-from-finish-page)
  # Where no shell runs (Wine has no shell window of its own) the program is
  # started as the installer runs.
  finish_page_run
  ! started_with_token >/dev/null || fail "a token was given without a shell to take it from"
  ;;
run-from-finish-page-as-user)
  # Windows' shell window is Explorer's, which runs as the user who signed
  # in: the program gets a copy of that process's token, not the elevated
  # installer's, so that it takes files dropped from Explorer. Wine runs
  # every program elevated, and its CreateProcessWithTokenW starts the
  # program with the caller's token whatever it is given, saying so in its
  # trace: what shows here is the token handed over for the program.
  finish_page_run shell
  started_with_token || fail "the program was not started with a token: $(cat "$WORK/trace")"
  ;;
open-task)
  # As a double click in Explorer opens it: through the file type.
  trap 'WINEPREFIX=$WINEPREFIX /usr/lib/wine/wineserver -k 2>/dev/null || true' EXIT
  wine start /unix "$EXAMPLE" &
  window_shown || fail "no window opened for the task file"
  # Wine keeps a program's Windows command line as its own.
  pgrep -af 'quorvane\.exe' | grep -qF "$(basename "$EXAMPLE")" || fail "the program was not given the file: $(pgrep -af 'quorvane\.exe')"
  ;;
reinstall-running)
  # The installed program is open while the same version is installed again
  # into its folder: the installer closes it and replaces it in place.
  wine 'C:\Program Files\Quorvane\quorvane.exe' &
  program=$!
  # Whatever happens, nothing of it outlives the test.
  trap 'WINEPREFIX=$WINEPREFIX /usr/lib/wine/wineserver -k 2>/dev/null || true' EXIT
  window_shown || fail "the program's window did not appear on the display"
  # Marked, so that its replacement shows.
  printf x >>"$drive_c/Program Files/Quorvane/quorvane.exe"
  wine "$SETUP" /S
  status=0
  timeout 30 tail --pid=$program -f /dev/null || fail "the program is still running after the install"
  wait $program || status=$?
  [ $status -eq 0 ] || fail "the program, asked to close, ended with $status"
  settle
  check_installed 'C:\Program Files\Quorvane'
  cmp -s "$drive_c/Program Files/Quorvane/quorvane.exe" "$STAGE/quorvane.exe" || fail "the program was not replaced"
  ;;
refused-close)
  # A program that stays open when asked to close, as after "Отмена" in its
  # question about unsaved changes: the installer asks once, not again
  # every moment, gives up after its ten seconds with exit code 3 and
  # replaces nothing.
  installed="$drive_c/Program Files/Quorvane/quorvane.exe"
  printf x >>"$installed"
  cp "$installed" "$WORK/marked.exe"
  trap 'WINEPREFIX=$WINEPREFIX /usr/lib/wine/wineserver -k 2>/dev/null || true' EXIT
  start=$(date +%s)
  report=$(wine "$HELD" "$caption" "$(wine winepath -w "$SETUP" | tr -d '\r')" /S | tr -d '\r') ||
    fail "the stand-in failed: $report"
  took=$(($(date +%s) - start))
  echo "$report (in $took s)"
  grep -qx 'exit code: 3' <<<"$report" || fail "the installer did not stop with exit code 3"
  grep -qx 'close requests: 1' <<<"$report" || fail "the installer did not ask the window to close exactly once"
  [ "$took" -ge 10 ] || fail "the installer gave up after $took s, not ten"
  cmp -s "$installed" "$WORK/marked.exe" || fail "the installer replaced the program it could not close"
  cp "$STAGE/quorvane.exe" "$installed"
  ;;
reinstall-elsewhere)
  wine "$SETUP" /S '/D=C:\Apps\Quorvane'
  settle
  check_installed 'C:\Apps\Quorvane'
  [ ! -e "$drive_c/Program Files/Quorvane" ] || fail "the earlier installation is still in Program Files"
  ;;
uninstall)
  # As Windows runs it: the command the entry gives.
  command=$(value QuietUninstallString)
  [ "$command" = '"C:\Apps\Quorvane\uninstall.exe" /S' ] || fail "QuietUninstallString is '$command'"
  wine 'C:\Apps\Quorvane\uninstall.exe' /S
  settle
  [ ! -e "$drive_c/Apps/Quorvane" ] || fail "files are left: $(find "$drive_c/Apps/Quorvane")"
  [ ! -e "$shortcut" ] || fail "the shortcut is left"
  [ -z "$(values 'Software\Classes\.quorvane')" ] && [ -z "$(values 'Software\Classes\Quorvane.Task')" ] ||
    fail "the task file type is left"
  ! grep -q 'Quorvane\.Task' "$WINEPREFIX/system.reg" || fail "the task file type is left: $(grep 'Quorvane\.Task' "$WINEPREFIX/system.reg")"
  [ -z "$(entry)" ] && [ "$(entries)" = 0 ] || fail "the uninstall key is left"
  ;;
zip)
  rm -rf "$WORK/zip" && mkdir -p "$WORK/zip"
  (cd "$WORK/zip" && cmake -E tar xf "$ZIP")
  [ "$(ls -A "$WORK/zip")" = "quorvane-$VERSION-win64" ] || fail "the zip holds: $(files_in "$WORK/zip" | paste -sd ' ')"
  check_packaged "$WORK/zip/quorvane-$VERSION-win64"
  check_window "Z:${WORK//\//\\}\\zip\\quorvane-$VERSION-win64\\quorvane.exe"
  ;;
*)
  fail "unknown step $step"
  ;;
esac
echo "$step: passed"
