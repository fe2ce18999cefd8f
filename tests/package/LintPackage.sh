#!/usr/bin/env bash
# Debian's own package checker: no error, no warning and no informational
# tag on the package.
set -euo pipefail
package=$1
echo "$ lintian --fail-on error,warning,info --display-info $(basename "$package")"
lintian --fail-on error,warning,info --display-info "$package"
echo "no tags"
