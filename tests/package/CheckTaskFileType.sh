#!/usr/bin/env bash
# The task file type as a file manager finds it: the description, compiled
# by update-mime-database into a temporary data folder (which must report
# nothing), names the type of each example task (one of every version of
# the format) by its extension and, without it, by its contents, gives the
# type the program's icon, and leaves other JSON alone; the menu entry opens
# the type.
set -euo pipefail
description=$1
desktop=$2
shift 2

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
mkdir -p "$root/data/mime/packages" "$root/home"
cp "$description" "$root/data/mime/packages/"
# Ours first, then the system's types; GNOME's way of asking (gio) reads
# the shared MIME database, where other ways may read only file(1)'s magic.
export XDG_DATA_DIRS="$root/data:/usr/share" XDG_DATA_HOME="$root/home" XDG_CURRENT_DESKTOP=GNOME
output=$(update-mime-database "$root/data/mime" 2>&1)
[ -z "$output" ] || { echo "update-mime-database: $output"; exit 1; }
grep -qx 'application/x-quorvane-task:quorvane' "$root/data/mime/icons" ||
  { echo "no icon for the type"; cat "$root/data/mime/icons"; exit 1; }

cases=()
for example in "$@"; do
  name=$(basename "$example" .quorvane)
  cp "$example" "$root/$name.quorvane"
  cp "$example" "$root/$name"
  cases+=("$name.quorvane application/x-quorvane-task" "$name application/x-quorvane-task")
done
printf '{"format": "other", "version": 1}\n' >"$root/other.json"
status=0
for case in "${cases[@]}" "other.json application/json"; do
  read -r file expected <<<"$case"
  found=$(xdg-mime query filetype "$root/$file")
  echo "$file: $found"
  [ "$found" = "$expected" ] || { echo "  expected $expected"; status=1; }
done

grep -qx 'MimeType=application/x-quorvane-task;' "$desktop" || { echo "the menu entry does not open the type"; status=1; }
grep -q '^Exec=quorvane %f$' "$desktop" || { echo "the menu entry does not pass the file"; status=1; }
exit $status
