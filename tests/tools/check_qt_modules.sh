#!/usr/bin/env bash
# The window links Qt Widgets, Gui and Core only: the charts are drawn by the core, so neither
# Qt Charts nor Qt OpenGL may come back into the program's libraries.
#   tests/tools/check_qt_modules.sh PROGRAM
set -euo pipefail
libraries=$(ldd "$1")
if grep -iE 'libQt6(Charts|OpenGL)' <<<"$libraries"; then
  echo "the program links Qt Charts or Qt OpenGL"
  exit 1
fi
grep -q libQt6Widgets <<<"$libraries" || { echo "ldd shows no Qt libraries: $libraries"; exit 1; }
echo "no Qt Charts, no Qt OpenGL"
