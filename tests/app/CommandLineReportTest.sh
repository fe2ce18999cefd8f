#!/usr/bin/env bash
# The report from the command line, with no display: its exit codes, what
# it says on stderr, and that a failure writes nothing and leaves an old
# report as it was. Usage: CommandLineReportTest.sh PROGRAM EXAMPLE, with
# LAUNCHER naming what starts PROGRAM where it is not run directly (Wine).
set -euo pipefail
program=$1 example=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
fail() { echo "FAIL: $*" >&2; exit 1; }

# Runs the program; sets status, out and err.
run() {
  status=0
  ${LAUNCHER:-} "$program" "$@" >"$work/out" 2>"$work/err" || status=$?
  # Windows writes its line ends as CR LF.
  out=$(tr -d '\r' <"$work/out") err=$(tr -d '\r' <"$work/err")
}

run --version
[ "$status" -eq 0 ] && [ "$out" = "Quorvane 1.0" ] || fail "--version: $status '$out' '$err'"
run --help
[ "$status" -eq 0 ] && grep -q -- '--report' "$work/out" || fail "--help: $status '$out' '$err'"

# A good task: the report, read back.
run --report "$work/good.pdf" "$example"
[ "$status" -eq 0 ] || fail "good task: exit $status, $err"
text=$(pdftotext "$work/good.pdf" -)
for expected in "Отчет о многокритериальном выборе" "Задача: $(basename "$example")" "Лидер: A3." "Страница 1 из"; do
  grep -qF "$expected" <<<"$text" || fail "good task: no '$expected' in the report"
done
# Every font embedded, and the charts drawn as vectors: no picture at all.
pdffonts "$work/good.pdf" | tail -n +3 | awk '$(NF-4) != "yes" { bad = 1; print } END { exit bad }' ||
  fail "good task: a font is not embedded"
[ "$(pdfimages -list "$work/good.pdf" | tail -n +3 | wc -l)" -eq 0 ] || fail "good task: the report holds pictures"

# Its results table runs from the first page onto the second, which repeats
# its head above the rows it continues with.
page() { pdftotext -layout -f "$1" -l "$1" "$work/good.pdf" -; }
grep -qF "Итоги" <<<"$(page 1)" || fail "good task: the results do not begin on page 1"
second=$(page 2)
grep -qF "Места — по центру тяжести" <<<"$second" || fail "good task: the results table does not run onto page 2"
head -n 5 <<<"$second" | grep -qE "Альтернатива +От +Середина +До +Центр тяжести +Место" ||
  fail "good task: page 2 does not begin with the results table's head: $(head -n 5 <<<"$second")"

# Failures keep an old report as it was.
echo "old report" >"$work/kept.pdf"
kept() { [ "$(cat "$work/kept.pdf")" = "old report" ] || fail "$1: the old report was changed"; }

echo "not a task" >"$work/bad.quorvane"
run --report "$work/kept.pdf" "$work/bad.quorvane"
[ "$status" -eq 1 ] || fail "bad file: exit $status"
grep -qF "не является задачей" "$work/err" || fail "bad file: stderr '$err'"
kept "bad file"

# A rating that is no grade number: "Расчет" fails.
row='["x", "1", "1", "1", "1", "1"]'
one='["1", "1", "1", "1", "1", "1"]'
cat >"$work/failing.quorvane" <<TASK
{"format": "quorvane-task", "version": 1, "decimalSeparator": ".", "middleColumn": false,
 "counts": {"grades": "1", "alternatives": "1", "criteria": "1"},
 "scale": [["0", "1", ""], ["", "", ""], ["", "", ""], ["", "", ""], ["", "", ""], ["", "", ""]],
 "importance": $one, "ratings": [$row, $one, $one, $one, $one, $one]}
TASK
run --report "$work/kept.pdf" "$work/failing.quorvane"
[ "$status" -eq 1 ] || fail "failing calculation: exit $status, $err"
# The line the box says in the window, and the message only in it.
grep -qxF "Отчет не составлен: 'x' is not a valid integer value." <<<"$err" &&
  [ "$(grep -c "is not a valid" <<<"$err")" -eq 1 ] || fail "failing calculation: stderr '$err'"
kept "failing calculation"

# A group that cannot be worked out: the second expert's weight is no
# number, though the shown expert's "Расчет" computes.
experts='{"name": "Эксперт 1", "weight": "1", "importance": '"$one"', "ratings": ['"$one, $one, $one, $one, $one, $one"']},
           {"name": "Анна", "weight": "abc", "importance": '"$one"', "ratings": ['"$one, $one, $one, $one, $one, $one"']}'
cat >"$work/group.quorvane" <<TASK
{"format": "quorvane-task", "version": 2, "decimalSeparator": ".", "middleColumn": false,
 "counts": {"grades": "1", "alternatives": "1", "criteria": "1"},
 "scale": [["0", "1", ""], ["", "", ""], ["", "", ""], ["", "", ""], ["", "", ""], ["", "", ""]],
 "group": {"shown": 0, "experts": [$experts]}}
TASK
run --report "$work/kept.pdf" "$work/group.quorvane"
[ "$status" -eq 1 ] || fail "failing group: exit $status, $err"
grep -qE "^Отчет не составлен: Эксперт «Анна».*abc" <<<"$err" || fail "failing group: stderr '$err'"
kept "failing group"

mkdir "$work/folder"
run --report "$work/folder" "$example"
[ "$status" -eq 1 ] && grep -qF "Не удалось сохранить отчет" "$work/err" || fail "a folder's name: exit $status, '$err'"

# A write that fails part way, as on a full disk: a file size limit, its
# signal ignored so that the write itself fails.
if [ -z "${LAUNCHER:-}" ]; then
  status=0
  (trap '' XFSZ; ulimit -f 16; exec "$program" --report "$work/kept.pdf" "$example") 2>"$work/err" || status=$?
  [ "$status" -eq 1 ] && grep -qF "Не удалось сохранить отчет" "$work/err" || fail "a full disk: exit $status, $(cat "$work/err")"
  kept "a full disk"
fi

run --report "$work/none.pdf"
[ "$status" -eq 2 ] || fail "no task: exit $status"
# A write that fails part way, as on a full disk: a file size limit, its
# signal ignored so that the write itself fails.
if [ -z "${LAUNCHER:-}" ]; then
  status=0
  (trap '' XFSZ; ulimit -f 16; exec "$program" --report "$work/kept.pdf" "$example") 2>"$work/err" || status=$?
  [ "$status" -eq 1 ] && grep -qF "Не удалось сохранить отчет" "$work/err" || fail "a full disk: exit $status, $(cat "$work/err")"
  kept "a full disk"
fi

run --report "$work/none.pdf" "$example" "$example"
[ "$status" -eq 2 ] || fail "two tasks: exit $status"
[ ! -e "$work/none.pdf" ] || fail "bad arguments wrote a report"
echo "all passed"
