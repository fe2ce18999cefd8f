#!/usr/bin/env bash
# The report's type as a reader sees it: a regular and a bold face both
# embedded, the title set bold and the text not. Usage: ReportFontsTest.sh
# PROGRAM EXAMPLE, with LAUNCHER naming what starts PROGRAM where it is not
# run directly (Wine, whose own font engine the Windows build uses).
set -euo pipefail
program=$1 example=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
fail() { echo "FAIL: $*" >&2; exit 1; }

${LAUNCHER:-} "$program" --report "$work/report.pdf" "$example" || fail "no report written"
fonts=$(pdffonts "$work/report.pdf")
echo "$fonts"
# The embedded faces' names, without a subset's prefix.
embedded=$(tail -n +3 <<<"$fonts" | awk '$(NF-4) == "yes" { sub(/^[A-Z]{6}\+/, "", $1); print $1 }')
grep -q 'Bold' <<<"$embedded" || fail "no bold face embedded"
grep -qv 'Bold' <<<"$embedded" || fail "no regular face embedded"
# Which face each line of the first page is set in, as poppler reads it:
# a bold one's text within <b>.
lines=$(pdftohtml -xml -i -stdout -f 1 -l 1 "$work/report.pdf")
grep -qF '><b>Отчет о многокритериальном выборе</b></text>' <<<"$lines" || fail "the title is not set bold"
grep -qF ">Задача: $(basename "$example")</text>" <<<"$lines" ||
  fail "the task's line is not set regular: $(grep -F 'Задача:' <<<"$lines")"
echo "passed"
