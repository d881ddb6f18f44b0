#!/usr/bin/env bash
# Prints every view of both categories of each data file through the exporter into OUT, one file
# per file, category and view (standard output, standard error and the exit status), so two
# builds' outputs can be compared with diff -r.
#   tests/tools/record_views.sh TABLES_EXE OUT FILE...
set -euo pipefail
exe=$1 out=$2
shift 2
mkdir -p "$out"
views=$("$exe" --list-views)
for file in "$@"; do
  name=$(basename "$file")
  for category in J1 J2J3; do
    for view in $views; do
      base="$out/$name.$category.$view"
      set +e
      "$exe" --category "$category" --view "$view" "$file" >"$base.out" 2>"$base.err"
      echo $? >"$base.rc"
      set -e
    done
  done
done
