#!/usr/bin/env bash
# Runs a validator and fails when it reports anything at all: it may exit 0
# on warnings and hints, which should not pass either.
set -uo pipefail
output=$("$@" 2>&1)
status=$?
echo "$ $*"
[ -n "$output" ] && echo "$output"
echo "exit status $status"
[ "$status" -eq 0 ] && [ -z "$output" ]
