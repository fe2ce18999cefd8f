#!/usr/bin/env bash
# The program as Windows reads its file: a window program (no console), one
# file that needs no DLL but those Windows has, its icon at every size from
# 16 to 256 pixels, its version information.
# Usage: ProgramFileTest.sh PROGRAM OBJDUMP WRESTOOL ICOTOOL VERSION
set -euo pipefail
program=$1 objdump=$2 wrestool=$3 icotool=$4 version=$5
fail() { echo "FAIL: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

headers=$("$objdump" -p "$program")
grep -Eq '^Subsystem[[:space:]]+00000002[[:space:]]+\(Windows GUI\)' <<<"$headers" || fail "not a window program: $(grep ^Subsystem <<<"$headers")"

# Every DLL it imports is one of Wine's own, which stand for Windows' DLLs,
# or an API set, which Windows resolves to them.
system_dlls=/usr/lib/x86_64-linux-gnu/wine/x86_64-windows
while read -r dll; do
  [ -n "$dll" ] || continue
  [[ ${dll,,} == api-ms-win-* ]] || [ -f "$system_dlls/${dll,,}" ] || fail "imports $dll, which Windows does not have"
  echo "imports $dll"
done < <(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$headers" | sort -u)

# The icon group Explorer shows, written out as an icon file.
"$wrestool" -x -t 14 "$program" >"$work/icon.ico" 2>/dev/null || true
[ -s "$work/icon.ico" ] || fail "no icon resource"
sizes=$("$icotool" -l "$work/icon.ico" | sed -n 's/.*--width=\([0-9]*\).*/\1/p' | sort -n | tr '\n' ' ')
[ "$sizes" = "16 24 32 48 64 128 256 " ] || fail "icon sizes are: $sizes"
echo "icon sizes: $sizes"

"$wrestool" -x --raw -t 16 "$program" >"$work/version" 2>/dev/null || true
texts=$(strings -a -n 3 -el "$work/version" | tr '\n' '|')
for pair in "ProductName|Quorvane|" "ProductVersion|$version|" "FileVersion|$version|" "OriginalFilename|quorvane.exe|" "CompanyName|Quorvane developers|"; do
  [[ $texts == *"|$pair"* ]] || fail "version information lacks $pair: $texts"
done
echo "version information: $texts"
