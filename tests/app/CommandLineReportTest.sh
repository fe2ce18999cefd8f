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
  out=$(tr -d '\r\000' <"$work/out") err=$(tr -d '\r' <"$work/err")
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

# Refusals, each with no display, its line on stderr, nothing on stdout and
# nothing changed in the folder: a command line that does not start the
# window plainly (exit 2), and an output that is the task or no regular file
# (exit 1).
cases=$work/cases
mkdir "$cases"
cp "$example" "$cases/task.quorvane"
ln "$cases/task.quorvane" "$cases/hard.pdf"
ln -s task.quorvane "$cases/link.pdf"
echo "old report" >"$cases/kept.pdf"
special=
if [ -z "${LAUNCHER:-}" ]; then
  special=yes
  mkfifo "$cases/pipe.pdf"
  ln -s pipe.pdf "$cases/pipe-link.pdf"
  # /dev/null's numbers: a device that takes every byte and keeps none.
  mknod "$cases/null.pdf" c 1 3 2>/dev/null || echo "no device made: not root here"
fi
folder() {
  (cd "$cases" && find . -mindepth 1 -printf '%p %y %i %s %T@ %l\n' | sort && find . -type f -exec md5sum {} + | sort)
}
before=$(folder)
refused() {
  local expected=$1 line=$2
  shift 2
  (cd "$cases" && run "$@" && printf '%s\n' "$status" "$out" "$err") >"$work/refused" || true
  status=$(sed -n 1p "$work/refused")
  grep -qF -- "$line" "$work/refused" || fail "$*: no '$line' on stderr: $(cat "$work/refused")"
  [ "$status" = "$expected" ] || fail "$*: exit $status, not $expected: $(cat "$work/refused")"
  [ ! -s "$work/out" ] || fail "$*: stdout holds $(head -c 200 "$work/out")"
  [ "$(folder)" = "$before" ] || fail "$*: the folder changed: $(diff <(echo "$before") <(folder))"
}
refused 2 "bogus" --bogus
refused 2 "bogus" --bogus task.quorvane
refused 2 "'x'" -x
refused 2 "Лишние аргументы: other.quorvane" task.quorvane other.quorvane
refused 2 "Лишние аргументы: other.quorvane" -style fusion task.quorvane other.quorvane
refused 2 "'--report'" task.quorvane --report
refused 2 "--report указан больше одного раза" --report kept.pdf --report new.pdf task.quorvane
refused 2 "Для --report нужно имя файла отчета" --report '' task.quorvane
refused 2 "Для --report нужно имя файла отчета" --report= task.quorvane
refused 1 "task.quorvane»: это файл задачи" --report task.quorvane task.quorvane
refused 1 "task.quorvane»: это файл задачи" --report ./task.quorvane task.quorvane
refused 1 "«hard.pdf»: это файл задачи" --report hard.pdf task.quorvane
refused 1 "«link.pdf»: это файл задачи" --report link.pdf task.quorvane
refused 1 "«link.pdf»: это файл задачи" --report link.pdf "$cases/task.quorvane"
if [ -n "$special" ]; then
  refused 1 "«pipe.pdf»: это не обычный файл" --report pipe.pdf task.quorvane
  refused 1 "«pipe-link.pdf»: это не обычный файл" --report pipe-link.pdf task.quorvane
  [ ! -e "$cases/null.pdf" ] || refused 1 "«null.pdf»: это не обычный файл" --report null.pdf task.quorvane
fi

# The report to standard output: the PDF alone, every byte as written
# (no "\n" turned into "\r\n" on Windows).
pdf_alone() {
  [ "$(head -c 5 "$1")" = "%PDF-" ] && [ "$(tail -c 6 "$1" | tr -d '\r\n')" = "%%EOF" ] ||
    fail "$2: not a PDF alone: $(head -c 40 "$1" | od -c | head -n 2)"
  LC_ALL=C grep -aq $'[^\r]$' "$1" || fail "$2: every line ends in CR"
  pdftotext "$1" - | grep -qF "Лидер: A3." || fail "$2: no leader in the report"
}
run --report - "$example"
[ "$status" -eq 0 ] || fail "'-': exit $status, $err"
pdf_alone "$work/out" "'-'"
if [ -z "${LAUNCHER:-}" ]; then
  # /dev/stdout is standard output as '-' is, written through whatever it
  # is open on: a pipe, or a file, neither replaced nor cut.
  "$program" --report /dev/stdout "$example" 2>"$work/err" | cat >"$work/piped.pdf" ||
    fail "/dev/stdout to a pipe: $(cat "$work/err")"
  pdf_alone "$work/piped.pdf" "/dev/stdout to a pipe"
  echo "before" >"$work/appended.pdf"
  inode=$(stat -c %i "$work/appended.pdf")
  "$program" --report /dev/stdout "$example" >>"$work/appended.pdf" 2>"$work/err" ||
    fail "/dev/stdout to a file: $(cat "$work/err")"
  [ "$(stat -c %i "$work/appended.pdf")" = "$inode" ] || fail "/dev/stdout to a file: the file was replaced"
  [ "$(head -n 1 "$work/appended.pdf")" = "before" ] || fail "/dev/stdout to a file: it was cut"
  tail -n +2 "$work/appended.pdf" >"$work/appended-report.pdf"
  pdf_alone "$work/appended-report.pdf" "/dev/stdout to a file"
  # Never onto the task, nor onto a terminal.
  for output in - /dev/stdout; do
    status=0
    (cd "$cases" && exec "$program" --report "$output" task.quorvane >>task.quorvane) 2>"$work/err" || status=$?
    [ "$status" -eq 1 ] && grep -qF "он направлен в файл задачи «task.quorvane»" "$work/err" ||
      fail "$output to the task: exit $status, $(cat "$work/err")"
  done
  status=0
  script -qec "'$program' --report - '$example'" "$work/terminal" </dev/null >/dev/null || status=$?
  [ "$status" -eq 1 ] && grep -qF "это терминал" "$work/terminal" || fail "'-' onto a terminal: exit $status, $(cat "$work/terminal")"
  [ "$(folder)" = "$before" ] || fail "the folder changed: $(diff <(echo "$before") <(folder))"
else
  # Windows' own way to ask for help.
  run "/?"
  [ "$status" -eq 0 ] && grep -q -- '--report' "$work/out" || fail "/?: $status '$out' '$err'"
  # The console's output code page, as the shell that started the program
  # sees it afterwards: the program started from cmd in a terminal, as a
  # child (Wine gives it cmd's console) and through "start /wait" (it
  # attaches to that console itself).
  if [ -n "${CODE_PAGE_PROBE:-}" ]; then
    windows_path() { printf 'Z:%s' "${1//\//\\}"; }
    exe=$(windows_path "$program") probe="$(windows_path "$CODE_PAGE_PROBE") $(windows_path "$work/pages")"
    line="chcp 437 >nul & $probe & $exe --version & $probe & start /wait $exe --version & $probe"
    line+=" & start /wait $exe --bogus & $probe"
    WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml=;winemenubuilder.exe=d' \
      timeout 120 script -qec "'$QUORVANE_WINE64' cmd /c \"$line\"" /dev/null </dev/null >/dev/null || true
    touch "$work/pages"
    pages=$(tr -d '\r' <"$work/pages" | tr '\n' ' ')
    [ "$pages" = "437 437 437 437 " ] || fail "the console's code page after the program: $pages"
  fi
fi
echo "all passed"
