#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks the desktop integration: the desktop
# entry passes desktop-file-validate and names the installed program, the icon is there, and the
# data file type claims *.J23 and *.j23.
#   tests/tools/check_desktop.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
entry="$prefix/share/applications/talvernix.desktop"
desktop-file-validate "$entry"
grep -qx "Exec=\"$prefix/Talvernix\" %f" "$entry" || { echo "Exec does not name the installed program"; exit 1; }
test -s "$prefix/share/icons/hicolor/scalable/apps/talvernix.svg"
update-mime-database "$prefix/share/mime" >/dev/null 2>&1
for glob in '*.J23' '*.j23'; do
  grep -qxF "application/x-talvernix-gamedata:$glob" "$prefix/share/mime/globs" ||
    { echo "no MIME type for $glob"; exit 1; }
done
echo "desktop entry, icon and MIME type installed and valid"
