#!/usr/bin/env bash
# Prints every view of both categories of the sample season and the generated seasons through
# the exporter and compares the outputs with the checksums recorded in tests/data/views.sha256,
# so a change that alters any table, message or exit status fails.
#   tests/tools/check_views.sh TABLES_EXE            compare
#   tests/tools/check_views.sh TABLES_EXE --record   write the checksums afresh
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
exe=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$here/record_views.sh" "$exe" "$work/out" "$root/samples/GameData.J23" "$root"/tests/data/seasons/*.J23
(cd "$work/out" && LC_ALL=C sha256sum -- *) >"$work/views.sha256"
if [ "${2:-}" = "--record" ]; then
  cp "$work/views.sha256" "$root/tests/data/views.sha256"
  exit 0
fi
if ! diff -u "$root/tests/data/views.sha256" "$work/views.sha256" >"$work/diff"; then
  grep '^[-+][0-9a-f]' "$work/diff" | head -n 40
  echo "the outputs above differ from the recorded ones"
  exit 1
fi
echo "$(wc -l <"$work/views.sha256") outputs as recorded"
