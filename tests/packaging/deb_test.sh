#!/usr/bin/env bash
# The Debian package as a user gets it: CPack builds it from the build tree,
# dpkg-deb unpacks it into a temporary root, and then
#   - its control fields declare what the programs need,
#   - the tree holds each file where the desktop and the programs look for it,
#     and nothing else (no test program, tool or header slips in),
#   - the menu entries and metainfo pass their validators,
#   - each program, started from that root with an empty working folder on a
#     private Xvfb, paints its first frame, its window carries its icon and
#     the class its menu entry names, and it ends cleanly on SIGTERM.
#
#   deb_test.sh <build folder> [--lintian]
# With --lintian, lintian checks the package too: every error or warning it
# reports fails the test (the package's own overrides, each explained in
# packaging/debian/lintian-overrides, are honoured as lintian does).
set -uo pipefail

build=$1
run_lintian=${2:-}

work=$(mktemp -d /tmp/cardgames-deb.XXXXXX)
xvfb_pid=
game_pid=
cleanup() {
  [[ -n $game_pid ]] && kill "$game_pid" 2>/dev/null
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# ---- build and unpack ------------------------------------------------------
if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/cpack" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log"; echo "FAIL: cpack"; exit 1
fi
debs=("$work"/cpack/*.deb)
[[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || { ls "$work/cpack"; echo "FAIL: not one .deb"; exit 1; }
deb=${debs[0]}
root=$work/root
dpkg-deb -x "$deb" "$root" || { echo "FAIL: dpkg-deb -x"; exit 1; }
echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes"

# ---- control fields ----------------------------------------------------------
field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Package) == cardgames ]] || fail "Package is '$(field Package)'"
[[ $(field Section) == games ]] || fail "Section is '$(field Section)'"
depends=$(field Depends)
# Each library the programs link, found by dpkg-shlibdeps.
for lib in libqt6widgets6 libqt6gui6 libqt6core6 libqt6svg6 libsdl2-mixer-2.0-0 libc6 libstdc++6; do
  [[ $depends == *"$lib"* ]] || fail "Depends lacks $lib: $depends"
done
[[ $(field Recommends) == *soundfont* ]] || fail "no sound font recommended"

# ---- the installed tree --------------------------------------------------------
packs=$(cd "$root" && find . -path '*/dealora/packs' -type d | sed 's|^\./||')
[[ -n $packs ]] || fail "no dealora/packs folder"
expected=(
  usr/bin/dealora usr/bin/gridora
  "$packs/deckpack1.so"
  usr/share/applications/io.github.cardgames.dealora.desktop
  usr/share/applications/io.github.cardgames.gridora.desktop
  usr/share/metainfo/io.github.cardgames.dealora.metainfo.xml
  usr/share/metainfo/io.github.cardgames.gridora.metainfo.xml
  usr/share/man/man6/dealora.6.gz usr/share/man/man6/gridora.6.gz
  usr/share/doc/cardgames/copyright usr/share/doc/cardgames/NOTICE usr/share/doc/cardgames/changelog.gz
)
for program in dealora gridora; do
  expected+=(usr/share/$program/temp.mid usr/share/icons/hicolor/scalable/apps/$program.svg)
  for size in 16 22 24 32 48 64 128 256; do
    expected+=(usr/share/icons/hicolor/${size}x${size}/apps/$program.png)
  done
  # The help document and the tune, file for file as they lie beside the
  # program in the build tree.
  if ! diff -r "$build/bin/help" "$root/usr/share/$program/help" >/dev/null; then
    fail "usr/share/$program/help differs from the build tree's help"
  fi
  cmp -s "$build/bin/temp.mid" "$root/usr/share/$program/temp.mid" || fail "usr/share/$program/temp.mid differs from the build tree's"
done
for file in "${expected[@]}"; do
  [[ -f $root/$file && -s $root/$file ]] || fail "missing or empty: $file"
done
for program in dealora gridora; do
  [[ -x $root/usr/bin/$program ]] || fail "usr/bin/$program is not executable"
  for size in 16 22 24 32 48 64 128 256; do
    png=$root/usr/share/icons/hicolor/${size}x${size}/apps/$program.png
    [[ $(file -b "$png") == "PNG image data, $size x $size, "* ]] || fail "$png: $(file -b "$png")"
  done
done
# Nothing outside the places above (a test program or a tool installed by a
# stray rule would show here).
while IFS= read -r file; do
  case $file in
    usr/bin/dealora|usr/bin/gridora|"$packs"/deckpack*.so) ;;
    usr/share/dealora/*|usr/share/gridora/*) ;;
    usr/share/applications/io.github.cardgames.*.desktop) ;;
    usr/share/metainfo/io.github.cardgames.*.metainfo.xml) ;;
    usr/share/icons/hicolor/*/apps/dealora.*|usr/share/icons/hicolor/*/apps/gridora.*) ;;
    usr/share/man/man6/*.6.gz|usr/share/doc/cardgames/*) ;;
    usr/share/lintian/overrides/cardgames) ;;
    *) fail "unexpected file in the package: $file" ;;
  esac
done < <(cd "$root" && find . -type f | sed 's|^\./||' | sort)

# ---- validators ----------------------------------------------------------------
for desktop in "$root"/usr/share/applications/*.desktop; do
  out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate $(basename "$desktop"): $out"
  [[ -z $out ]] || fail "desktop-file-validate $(basename "$desktop"): $out"
  exec_name=$(sed -n 's/^Exec=//p' "$desktop")
  [[ -x $root/usr/bin/$exec_name ]] || fail "$(basename "$desktop") starts '$exec_name', not installed"
  icon=$(sed -n 's/^Icon=//p' "$desktop")
  [[ -f $root/usr/share/icons/hicolor/scalable/apps/$icon.svg ]] || fail "$(basename "$desktop"): no icon '$icon'"
done
# The metainfo with what it names in the tree: each launchable desktop file
# and its icon.
out=$(appstreamcli validate-tree --no-net --pedantic "$root" 2>&1) || fail "appstreamcli validate-tree: $out"

# ---- each program from the unpacked root -------------------------------------------
# A private X server on a free display; Xvfb writes its number once it listens.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
[[ -s $work/display ]] || { cat "$work/xvfb.log"; echo "FAIL: Xvfb did not start"; exit 1; }
display=:$(head -n1 "$work/display")

# The first line matching $2 in file $1 within $3 seconds.
wait_for_line() {
  local tries=$(($3 * 10))
  while ((tries-- > 0)); do
    grep -q "$2" "$1" 2>/dev/null && return 0
    [[ -n $game_pid ]] && ! kill -0 "$game_pid" 2>/dev/null && return 1
    sleep 0.1
  done
  return 1
}

for program in dealora gridora; do
  home=$work/home-$program
  mkdir -p "$home/elsewhere" "$home/runtime" && chmod 0700 "$home/runtime"
  # An empty working folder: nothing may be found there or beside it.
  (cd "$home/elsewhere" && exec env -i PATH=/usr/bin:/bin HOME="$home" DISPLAY="$display" \
     QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$home/runtime" XDG_CONFIG_HOME="$home/config" \
     XDG_STATE_HOME="$home/state" SDL_AUDIODRIVER=dummy CARDGAMES_REPORT_FIRST_FRAME=1 CARDGAMES_REPORT_FILES=1 \
     "$root/usr/bin/$program" >"$work/$program.out" 2>"$work/$program.err") &
  game_pid=$!
  if ! wait_for_line "$work/$program.out" first-frame 60; then
    fail "$program from the package painted no frame"; cat "$work/$program.err"
    kill "$game_pid" 2>/dev/null; wait "$game_pid" 2>/dev/null; game_pid=; continue
  fi
  echo "$program: first frame painted from $root/usr/bin"
  windows=$(DISPLAY=$display xdotool search --pid "$game_pid" 2>/dev/null)
  has_icon=0 class_ok=0
  wm_class=$(sed -n 's/^StartupWMClass=//p' "$root/usr/share/applications/io.github.cardgames.$program.desktop")
  for w in $windows; do
    # xprop names each size of _NET_WM_ICON as "Icon (N x N):". Qt hands the
    # X server the sizes up to 128; it leaves the 256 one out.
    sizes=$(DISPLAY=$display xprop -id "$w" _NET_WM_ICON 2>/dev/null | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')
    [[ $sizes == *"Icon (16 x 16)"*"Icon (128 x 128)"* ]] && has_icon=1
    DISPLAY=$display xprop -id "$w" WM_CLASS 2>/dev/null | grep -q "\"$wm_class\"" && class_ok=1
  done
  ((has_icon)) || fail "$program: no window carries _NET_WM_ICON from 16 to 128 pixels"
  ((class_ok)) || fail "$program: no window of class '$wm_class' (StartupWMClass of its menu entry)"
  # Where the program found its files: all in the unpacked root.
  real_root=$(realpath "$root")
  found_help=$(sed -n 's/^help: //p' "$work/$program.out")
  found_music=$(sed -n 's/^music: //p' "$work/$program.out")
  [[ $found_help == "$real_root/usr/share/$program/help/index.html" ]] \
    || fail "$program found its help at '$found_help'"
  [[ $found_music == "$real_root/usr/share/$program/temp.mid" ]] \
    || fail "$program found temp.mid at '$found_music'"
  if [[ $program == dealora ]]; then
    found_packs=$(sed -n 's/^packs: //p' "$work/$program.out")
    [[ $found_packs == "$real_root"/usr/lib/*dealora/packs/deckpack1.so ]] \
      || fail "dealora found its packs at '$found_packs'"
  fi
  # The help document from the unpacked root: F1 opens it in a window of the
  # game, titled by the document.
  help_title=$(sed -n 's:.*<title>\(.*\)</title>.*:\1:p' "$root/usr/share/$program/help/index.html" | head -n1)
  main_window=$(DISPLAY=$display xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | head -n1)
  DISPLAY=$display xdotool key --window "$main_window" F1 2>/dev/null
  help_shown=0
  for _ in $(seq 100); do
    for w in $(DISPLAY=$display xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null); do
      [[ $(DISPLAY=$display xdotool getwindowname "$w" 2>/dev/null) == "$help_title" ]] && help_shown=1
    done
    ((help_shown)) && break
    sleep 0.1
  done
  ((help_shown)) || fail "$program: F1 showed no window titled '$help_title' (help not found in the package?)"
  kill -TERM "$game_pid"
  status=0
  for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$game_pid" 2>/dev/null; then
    fail "$program still running 10 s after SIGTERM"; kill -KILL "$game_pid"
  fi
  wait "$game_pid"; status=$?
  game_pid=
  ((status == 0)) || { fail "$program ended with status $status"; cat "$work/$program.err"; }
  # Nothing written into the working folder; dealora's run log in its state
  # folder.
  leftovers=$(ls -A "$home/elsewhere")
  [[ -z $leftovers ]] || fail "$program wrote into the working folder: $leftovers"
  if [[ $program == dealora && ! -s $home/state/dealora/stat.log ]]; then
    fail "dealora: no stat.log in \$XDG_STATE_HOME/dealora"
  fi
done

# ---- lintian -----------------------------------------------------------------------
if [[ $run_lintian == --lintian ]]; then
  lintian --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1
  cat "$work/lintian.log"
  while IFS= read -r line; do
    fail "lintian: $line"
  done < <(grep -E '^[EW]: ' "$work/lintian.log" || true)
fi

if ((failures > 0)); then
  echo "$failures check(s) failed"
  exit 1
fi
echo "all checks passed"
