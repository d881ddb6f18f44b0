#!/usr/bin/env bash
# End-to-end run of the real program under Xvfb: first start without data or settings, quit and
# start again with a results page address, open the page (a stand-in browser records the
# address), paste a browser's clipboard, copy a table, capture the window and quit.
#
# usage: paste_flow.sh TALVERNIX_EXE TALVERNIX_TABLES_EXE TEST_DATA_DIR
# Exit 0 passed, 1 failed, 77 skipped (no X server can be started).
set -u

exe=$1
tables=$2
data=$3
web_address='https://results.example.test/2026/match-list'

fail() {
  echo "FAIL: $*" >&2
  if [[ -n $our_display ]] && command -v import >/dev/null; then
    import -display "$DISPLAY" -window root "$work/failure.png" 2>/dev/null &&
      cp "$work/failure.png" "${TMPDIR:-/tmp}/paste_flow_failure.png" &&
      echo "screenshot: ${TMPDIR:-/tmp}/paste_flow_failure.png" >&2
  fi
  for log in app.log xvfb.log; do
    [[ -s $work/$log ]] && { echo "--- $log" >&2; tail -n 20 "$work/$log" >&2; }
  done
  exit 1
}

# Runs a command until it succeeds, for at most $1 tenths of a second.
poll() {
  local tenths=$1
  shift
  for ((i = 0; i < tenths; i++)); do
    "$@" 2>/dev/null && return 0
    sleep 0.1
  done
  return 1
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
our_display=
for tool in xdotool xclip identify import cmp; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/setup installs it)"
done

xvfb_pid=
app_pid=
clip_pid=
cleanup() {
  [[ -n $clip_pid ]] && kill "$clip_pid" 2>/dev/null
  [[ -n $app_pid ]] && kill "$app_pid" 2>/dev/null
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# --- An X server of our own on a free display number.
if ! command -v Xvfb >/dev/null; then
  echo "SKIP: Xvfb is not installed, no X server can be started" >&2
  exit 77
fi
exec 3>"$work/display"
# -noreset: by default the server resets whenever its last client leaves, and a client that
# connects during the reset is turned away.
Xvfb -displayfd 3 -screen 0 1920x1200x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
if ! poll 100 test -s "$work/display"; then
  echo "SKIP: Xvfb did not start: $(tail -3 "$work/xvfb.log")" >&2
  exit 77
fi
our_display=":$(head -1 "$work/display")"
export DISPLAY=$our_display
poll 100 xdotool getdisplaygeometry >/dev/null || fail "Xvfb on $DISPLAY takes no connection"
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR=$work/runtime
export LC_ALL=C.UTF-8
mkdir -m 700 "$XDG_RUNTIME_DIR"

# --- A stand-in browser: Qt's desktop services hand web addresses to xdg-open on Linux.
mkdir "$work/bin"
cat >"$work/bin/xdg-open" <<EOF
#!/bin/sh
printf '%s\n' "\$1" >>"$work/opened.txt"
EOF
chmod +x "$work/bin/xdg-open"
export PATH="$work/bin:$PATH"
export BROWSER="$work/bin/xdg-open"
unset DEFAULT_BROWSER

# --- The program in an empty folder.
app=$work/app
mkdir "$app"
cp "$exe" "$app/Talvernix"

main_window() {
  xdotool search --onlyvisible --name '^Talvernix   ' 2>/dev/null | head -1
}
settings_box() {
  xdotool search --onlyvisible --name 'Talvernix\.ini$' 2>/dev/null | head -1
}
shown() {
  [[ -n $("$1") ]]
}
launch_app() {
  (cd "$app" && exec ./Talvernix) >>"$work/app.log" 2>&1 &
  app_pid=$!
}
window_or_end() {
  shown main_window || ended "$app_pid"
}
wait_main_window() {
  poll 200 window_or_end
  # The X server turning the program away is no fault of the program's: one more start.
  if ! shown main_window && ended "$app_pid" && grep -q 'could not connect to display' "$work/app.log"; then
    echo "the program could not connect to $DISPLAY; starting it again" >>"$work/app.log"
    launch_app
    poll 200 window_or_end
  fi
  shown main_window || fail "the main window did not appear"
  win=$(main_window)
}
focus() {
  xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"
}
ended() {
  local state
  state=$(ps -o stat= -p "$1") || return 0
  [[ $state == Z* ]]
}
quit_app() {
  focus "$win"
  xdotool key --clearmodifiers ctrl+q
  poll 100 ended "$app_pid" || fail "Ctrl+Q did not end the program"
  wait "$app_pid"
  app_pid=
}
settings_value() {
  tr -d '\r' <"$app/Talvernix.ini" | sed -n "s/^$1=//p"
}

# First run: no settings and no data. The window comes up without a box and the settings file
# is written with the design values at once.
launch_app
wait_main_window
! shown settings_box || fail "a message box on the first run"
[[ -f $app/Talvernix.ini ]] || fail "the first start wrote no settings file"
[[ ! -e $app/GameData.J23 ]] || fail "a data file appeared on the first run"
quit_app
[[ -f $app/Talvernix.ini ]] || fail "Ctrl+Q wrote no settings file"
[[ $(wc -l <"$app/Talvernix.ini") -eq 14 ]] || fail "the settings file has not 14 lines"
grep -q $'^Web=\r$' "$app/Talvernix.ini" || fail "the first settings file has a page address"

# Second run with the page address.
sed -i "s|^Web=.*|Web=$web_address\r|" "$app/Talvernix.ini"
launch_app
wait_main_window
! shown settings_box || fail "OPEN不可 on a second run"
eval "$(xdotool getwindowgeometry --shell "$win")"
win_x=$X
win_y=$Y

# The clipboard as a browser gives it (UTF-8), owned by xclip.
xclip -selection clipboard -t UTF8_STRING -i "$data/e2e_clipboard.txt" &
clip_pid=$!
poll 50 bash -c "xclip -selection clipboard -o -t UTF8_STRING | cmp -s - '$data/e2e_clipboard.txt'" ||
  fail "the test clipboard was not set"

# File > Webサイトを開く（&W): the stand-in browser gets the address, the paste button the focus.
focus "$win"
xdotool key --clearmodifiers alt+f
sleep 0.3
xdotool key --clearmodifiers w
poll 100 grep -qxF "$web_address" "$work/opened.txt" ||
  fail "the browser was not given $web_address"

# 貼付け with Enter.
focus "$win"
xdotool key --clearmodifiers Return
poll 100 cmp -s "$app/GameData.J23" "$data/e2e_expected.J23" ||
  fail "GameData.J23 is not the normalised CP932 text ($(cmp "$app/GameData.J23" "$data/e2e_expected.J23" 2>&1))"

# Click a cell of the first group grid (EAST-A), then 表のCOPY from its pop-up menu (the item
# before the last, 表を画像で保存…). The grid's first rows lie a little below the tool strip and the group header.
menu_bar=$(($(xdotool getwindowgeometry --shell "$win" | sed -n 's/^HEIGHT=//p') - 1046))
cell_x=$((win_x + 320))
cell_y=$((win_y + menu_bar + 69 + 90))
xdotool mousemove "$cell_x" "$cell_y" click 1
sleep 0.3
xdotool click 3
sleep 0.5
xdotool key --clearmodifiers Up Up Return
"$tables" --view 10 --group 1 "$app/GameData.J23" >"$work/expected_table.txt" 2>"$work/tables.log" ||
  fail "talvernix-tables failed"
[[ -s $work/expected_table.txt ]] || fail "talvernix-tables printed nothing"
copied() {
  xclip -selection clipboard -o -t UTF8_STRING >"$work/copied.txt" &&
    cmp -s "$work/copied.txt" "$work/expected_table.txt"
}
poll 100 copied || {
  diff <(tr -d '\r' <"$work/expected_table.txt") <(tr -d '\r' <"$work/copied.txt") | head -20 >&2
  fail "the copied table differs from talvernix-tables --view 10 --group 1"
}

# 表示 (&G) > 画面キャプチャJPG.OUT: the fourth item, after the separator.
focus "$win"
xdotool key --clearmodifiers alt+g
sleep 0.3
xdotool key --clearmodifiers Down Down Down Return
poll 150 bash -c "compgen -G '$app/Form*.jpg' >/dev/null" || fail "no capture Form*.jpg"
jpeg=$(compgen -G "$app/Form*.jpg" | head -1)
[[ $(basename "$jpeg") =~ ^Form[0-9]{8}_[0-9]{1,5}\.jpg$ ]] || fail "capture name $(basename "$jpeg")"
poll 50 identify "$jpeg" >/dev/null || fail "the capture is no readable JPEG"
[[ $(identify -format '%m' "$jpeg") == JPEG ]] || fail "the capture is no JPEG"
jpeg_size=$(identify -format '%w %h' "$jpeg")

quit_app
# Settings of this run: the address kept, all groups, J2･J3, 4 x 1, the window's outer size
# as large as the picture.
[[ $(wc -l <"$app/Talvernix.ini") -eq 14 ]] || fail "the settings file has not 14 lines"
[[ $(grep -c $'\r$' "$app/Talvernix.ini") -eq 14 ]] || fail "settings lines do not end in CR LF"
[[ $(settings_value Web) == "$web_address" ]] || fail "Web= is $(settings_value Web)"
for key in P001 P002 P003 P004 Categ RB1; do
  [[ $(settings_value $key) == 1 ]] || fail "$key= is $(settings_value $key)"
done
[[ $(settings_value RB2) == 0 ]] || fail "RB2= is $(settings_value RB2)"
# The capture is the window under the picture's band (52 px).
[[ "$(settings_value WID) $(($(settings_value HI) + 52))" == "$jpeg_size" ]] ||
  fail "capture $jpeg_size, window $(settings_value WID) x $(settings_value HI)"

echo "paste_flow: passed"
exit 0
