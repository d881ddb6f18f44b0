#!/usr/bin/env bash
# Runs a Windows program under Debian's wine64 in a scratch prefix, quietly:
#   tests/tools/wine_run.sh PROGRAM.exe ARGS...
# WINEPREFIX, when set, names the prefix; otherwise one is kept in /tmp for this user.
set -euo pipefail
wine="${WINE64:-/usr/lib/wine/wine64}"
export WINEPREFIX="${WINEPREFIX:-/tmp/talvernix-wine-$(id -u)}"
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
exec "$wine" "$@"
