#!/usr/bin/env bash
# The Windows build (scripts/build-windows) under wine, as a Japanese Windows (ANSI code page 932)
# runs it: the core's unit tests; talvernix-tables.exe over every view of both categories of the
# sample, byte for byte as the Linux exporter prints them; data folders with a Japanese name and
# with characters outside CP932; the data file lock between two processes; and the tables on a
# console in both encodings.
#   tests/tools/windows_tests.sh LINUX_TABLES [WINDOWS_BUILD]
set -uo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
linux_exe=$1
build="${2:-$root/build-windows}"
wine_run="$root/tests/tools/wine_run.sh"
sample="$root/samples/GameData.J23"

scratch=$(mktemp -d /tmp/talvernix-windows-tests.XXXXXX)
export WINEPREFIX="$scratch/prefix" WINEDEBUG=-all LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8
cleanup() {
  "${WINESERVER:-/usr/lib/wine/wineserver}" -k 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT

failed=0
check() {  # NAME COMMAND...: runs the check and says how it went
  local name=$1
  shift
  if "$@"; then
    echo "ok: $name"
  else
    echo "FAILED: $name"
    failed=$((failed + 1))
  fi
}

tables="$build/talvernix-tables.exe"
# The exporter as record_views.sh starts it.
cat >"$scratch/tables-under-wine" <<WRAP
#!/usr/bin/env bash
exec "$wine_run" "$tables" "\$@"
WRAP
chmod +x "$scratch/tables-under-wine"

"$wine_run" wineboot --init >/dev/null 2>&1

core_tests() {
  ctest --test-dir "$build" --output-on-failure --timeout 600 -L core
}

same_views() {
  "$root/tests/tools/record_views.sh" "$linux_exe" "$scratch/linux" "$sample" &&
    "$root/tests/tools/record_views.sh" "$scratch/tables-under-wine" "$scratch/windows" "$sample" &&
    [ "$(ls "$scratch/linux" | wc -l)" -gt 50 ] &&
    diff -r "$scratch/linux" "$scratch/windows"
}

# The sample in a folder of each name prints as it does from the samples folder, and a missing
# file there is named in its message as it is spelled.
named_folders() {
  local expected name
  expected=$("$linux_exe" --view 10 "$sample" | od -c)
  for name in "試合データ" "한국어 Ελληνικά 😀"; do
    mkdir -p "$scratch/$name"
    cp "$sample" "$scratch/$name/GameData.J23"
    [ "$("$wine_run" "$tables" --view 10 "$scratch/$name/GameData.J23" | od -c)" = "$expected" ] ||
      { echo "the tables differ in $name"; return 1; }
    local err
    err=$("$wine_run" "$tables" "$scratch/$name/なし.J23" 2>&1 >/dev/null)
    [[ "$err" == *"$name"*"なし.J23"* ]] || { echo "the message does not name the file: $err"; return 1; }
  done
}

two_processes_lock() {
  local data="$scratch/GameData.J23" first
  cp "$sample" "$data"
  "$wine_run" "$build/tests/lock_holder.exe" "$data" 20 >"$scratch/first" &
  first=$!
  for _ in $(seq 100); do
    grep -q held "$scratch/first" && break
    sleep 0.2
  done
  grep -q held "$scratch/first" || { echo "the first process took no lock"; return 1; }
  # (its lines end in CR LF, as a Windows program's text does)
  [ "$("$wine_run" "$build/tests/lock_holder.exe" "$data" 0 | tr -d '\r')" = busy ] ||
    { echo "a second process took the lock the first holds"; return 1; }
  kill "$first"
  wait "$first" 2>/dev/null
  [ "$("$wine_run" "$build/tests/lock_holder.exe" "$data" 0 | tr -d '\r')" = held ] ||
    { echo "the lock stayed after its process ended"; return 1; }
}

# On a console (a terminal through wine's console) both encodings show the same characters: the
# table as text, whatever its bytes are. The console lays the TABs out as blanks.
on_screen() {
  tr -d '\r' | sed -e 's/\x1b\[[0-9;?]*[a-zA-Z]//g' -e 's/\x1b\][^\x07]*\x07//g' |
    tr -s ' \t' ' ' | sed 's/ $//'
}
console_encodings() {
  local expected encoding shown
  expected=$("$linux_exe" --view 10 --group 1 "$sample" | on_screen)
  for encoding in utf8 cp932; do
    shown=$(script -qec "stty cols 400; '$wine_run' '$tables' --encoding $encoding --view 10 \
      --group 1 '$sample'" /dev/null </dev/null | on_screen)
    [ "$shown" = "$expected" ] || {
      echo "--encoding $encoding on the console:"
      diff <(echo "$expected") <(echo "$shown") | head -20
      return 1
    }
  done
}

check "the core's tests" core_tests
check "every view of the sample as on Linux" same_views
check "data folders named in Japanese and outside CP932" named_folders
check "the data file lock between two processes" two_processes_lock
check "--encoding utf8 and cp932 on the console" console_encodings

passed=$((5 - failed))
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
