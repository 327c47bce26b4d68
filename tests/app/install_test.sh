#!/bin/sh
# install_test.sh CMAKE BUILD_DIR DESKTOP_FILE_VALIDATE APPSTREAMCLI UPDATE_MIME_DATABASE
# Installs the build into a temporary prefix, checks that everything a
# desktop looks for is there and valid, then runs the installed program with
# a game file on its command line and console commands on standard input.
set -eu
cmake=$1 build=$2 validate=$3 appstream=$4 update_mime=$5

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
home=$work/home
mkdir -p "$home"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

"$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" || { cat "$work/install.log"; fail "install"; }

for file in bin/quarvel bin/quarvel-engine share/quarvel/English.lng share/quarvel/help/contents.html share/quarvel/pieces \
  share/quarvel/texture share/applications/quarvel.desktop share/icons/hicolor/scalable/apps/quarvel.svg \
  share/icons/hicolor/16x16/apps/quarvel.png share/icons/hicolor/48x48/apps/quarvel.png \
  share/icons/hicolor/256x256/apps/quarvel.png share/mime/packages/quarvel.xml \
  share/metainfo/org.quarvel.Chess.metainfo.xml share/man/man6/quarvel.6 share/man/man6/quarvel-engine.6; do
  [ -e "$prefix/$file" ] || fail "$file was not installed"
done

"$validate" "$prefix/share/applications/quarvel.desktop" || fail "desktop entry"
"$appstream" validate --no-net "$prefix/share/metainfo/org.quarvel.Chess.metainfo.xml" >"$work/appstream.log" ||
  { cat "$work/appstream.log"; fail "software-centre description"; }
# The file types are known once the MIME database has read them.
"$update_mime" "$prefix/share/mime" || fail "MIME database"
[ -e "$prefix/share/mime/application/x-quarvel-game.xml" ] || fail "the .zrb type"
grep -q 'pattern="\*.zrb"' "$prefix/share/mime/packages/quarvel.xml" || fail "the .zrb pattern"

# The engine program answers from the installed place.
printf 'perft 2\nquit\n' | "$prefix/bin/quarvel-engine" >"$work/engine.out"
grep -q 400 "$work/engine.out" || fail "quarvel-engine perft 2"

# The installed program opens a game named on the command line and ends on
# the console's quit; the settings it writes land in the user's folders.
game=$work/Opening.pgn
cat >"$game" <<'PGN'
[Event "Install test"]
[White "A"]
[Black "B"]
[Result "*"]

1. e4 e5 2. Nf3 Nc6 *
PGN
# Two players make a move each and offer a draw, which the computer takes.
printf 'new\nforce\ne2e4\nE7E5\ndraw\nquit\n' |
  env HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_STATE_HOME="$home/state" XDG_DATA_HOME="$home/data" \
  timeout 120 "$prefix/bin/quarvel" "$game" >"$work/run.out" 2>"$work/run.err" ||
  { cat "$work/run.out" "$work/run.err"; fail "the installed program did not end on quit"; }
grep -qx "OFFER DRAW" "$work/run.out" || { cat "$work/run.out"; fail "the console's answer to draw"; }
! grep -q "^Error" "$work/run.out" || { cat "$work/run.out"; fail "a console line was refused"; }
settings=$home/config/quarvel/Default.ini
[ -e "$settings" ] || fail "no settings in the user's configuration folder"
grep -q "Opening.pgn" "$settings" || fail "the game file was not opened (not among the recent files)"
[ ! -e "$prefix/share/quarvel/Default.ini" ] || fail "settings written into the installed data"
[ ! -e "$prefix/bin/quarvel.err" ] || fail "error log written beside the installed program"
echo "installed program ran from $prefix"
